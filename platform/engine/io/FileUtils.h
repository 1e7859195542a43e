#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// Resource lookup and file access. Relative names resolve through the search paths (each
// relative search path under the resource root), then the resource root itself; within
// each, every search resolution folder is tried in order.
class FileUtils {
public:
    static FileUtils* getInstance();

    // The application package; relative search paths live under it.
    void setResourceRoot(const std::string& path);
    std::string getResourceRoot() const;

    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;
    // An already listed path is not added twice.
    void addSearchPath(const std::string& path, bool front = false);

    // Sub-folders tried, in order, inside every search path; "" (the path itself) is always
    // in the list and starts as its only entry.
    void setSearchResolutionsOrder(const std::vector<std::string>& order);
    std::vector<std::string> getSearchResolutionsOrder() const;
    void addSearchResolutionsOrder(const std::string& order, bool front = false);

    // Names the lookup lists are replaced by their mapped name before the search. The file is
    // a property list: "metadata" {"version": 1} and "filenames" {name: replacement}.
    void setFilenameLookupDictionary(const ValueMap& lookup);
    void loadFilenameLookupDictionaryFromFile(const std::string& filename);

    // First existing file for the name; "" when none. Absolute names are returned as they
    // are. A relative name with a ".." component is refused (logged), so a name read from
    // data cannot reach outside the package.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const;

    // Whole-file reads; empty on any failure.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;

    // XML property lists. A missing or empty file gives an empty result silently; a
    // malformed one gives an empty result and one log line.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    ValueMap getValueMapFromData(const char* data, size_t size) const;

    // Where the game may write; always ends with "/".
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    // Write a temporary file beside the target and rename it over the target, so a crash
    // leaves either the old or the new file. False (and logged) on any failure.
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    // Creates missing parents too; true when the folder exists afterwards.
    bool createDirectory(const std::string& fullPath) const;

    // Forgets every remembered lookup. Every change of the lists above and every write through
    // this class does it; code that changes files by other means calls it.
    void purgeCachedEntries();
    // Moves on with every purge, so caches built on lookups can tell they are stale.
    unsigned getLookupGeneration() const;

private:
    FileUtils();
    // Called with _mutex held.
    void purgeLocked();
    std::string resolve(const std::string& filename) const;
    std::string search(const std::string& filename) const;
    // A property list file whose top value has the given type; empty when it has not.
    Value readPropertyListFile(const std::string& filename, Value::Type type) const;

    mutable std::mutex _mutex;  // the texture loader resolves names on its worker thread
    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    std::vector<std::string> _resolutions;
    ValueMap _filenameLookup;
    std::string _writablePath;
    // Requested name -> full path, or "" when no file has that name.
    mutable std::unordered_map<std::string, std::string> _lookupCache;
    unsigned _generation;
    static std::atomic<unsigned> s_generations;
};

// The folder part of a path, ending with "/"; empty for a bare file name.
std::string directoryOf(const std::string& path);

// Why a whole-file read gave nothing: no such file; a file that could not be opened (no right to
// read it, a broken link); one that was opened but not read whole (a folder, a device, a read error).
enum class ReadFault { NONE, MISSING, NOT_OPENED, NOT_READ };

// The whole content of a regular file. Never throws: a missing file answers empty silently,
// anything else that cannot be read empty with a log line; `fault` says which.
std::vector<unsigned char> readRegularFile(const std::string& fullPath, ReadFault* fault = nullptr);

// Where a checked write stopped: the temporary file could not be made, written and synced, or
// renamed over the target.
enum class WriteStep { NONE, OPEN, WRITE, RENAME };

// Whether a checked write waits for the disk before its rename. A COPY (of a file that can be
// made again) skips the wait: after a power cut it may be missing, empty or unreadable, never
// part old and part new, so only a reader that checks it and makes it again may use it.
enum class WriteSync { DURABLE, COPY };

// The shared checked write (temporary file beside the target, write, sync, rename), also used by
// the settings store. Logs its own failure line; `failedStep` says where it stopped.
bool writeFileAtomically(const void* data, size_t size, const std::string& fullPath,
                         WriteStep* failedStep = nullptr, WriteSync sync = WriteSync::DURABLE);

// The durable checked write that also keeps the file it replaces, renamed to `previousPath`, so
// a file damaged later can be read from its copy. The copy is renamed, never rewritten: a crash
// between the two renames leaves the copy and no file.
bool writeFileKeepingPrevious(const void* data, size_t size, const std::string& fullPath,
                              const std::string& previousPath);

// Removes what checked writes to fullPath left behind when the process was killed during one.
void removeStaleTemporaries(const std::string& fullPath);

}  // namespace engine
