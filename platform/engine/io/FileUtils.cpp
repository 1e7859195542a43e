/*
 * Finds resource files by name, reads them, and writes files by renaming a finished temporary over
 * the target. Lookups go through resolve(), which applies the file-name dictionary, then the
 * search paths and resolution folders, and remembers the outcome of a search, misses included.
 * Changes to those settings, and successful writes and removals, empty that cache and take a new
 * generation number. One mutex guards the settings and the cache; it is not held while file
 * contents are read or written. The write functions take full paths and do no lookup.
 */
#include "engine/io/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

#include "PlatformInstances.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty path stays empty, because adding a slash would turn it into the file system's root.
std::string withSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Compares whole components: "a/../b" and ".." match, while "a..b" and "..a/b" do not.
bool hasParentComponent(const std::string& name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

// stat follows links, so a link to a regular file counts, while a folder or a dangling link does
// not.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Ends in a slash either way, so a file name can be appended directly; "./" stands in when the
// working directory cannot be read.
std::string defaultWritablePath() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? std::string("./") : withSlash(cwd.string());
}

// Reads a property list whose top value must have the given type.
Value readPropertyList(const char* data, size_t size, const std::string& what, Value::Type type) {
    // No data, as after a failed read, gives an empty Value before the parser runs, so it is not
    // reported a second time as malformed.
    if (size == 0) return Value();
    Value v;
    std::string error;
    ENGINE_FAIL_IF(!parsePropertyList(data, size, v, error), Value(),
                   "FileUtils::readPropertyList: malformed property list %s: %s", what.c_str(),
                   error.c_str());
    ENGINE_FAIL_IF(v.getType() != type, Value(),
                   "FileUtils::readPropertyList: property list %s does not hold %s", what.c_str(),
                   type == Value::Type::MAP ? "a dictionary" : "an array");
    return v;
}

// Reads from fd until its end, expecting about `size` bytes; the fault, or null.
const char* readToEnd(int fd, size_t size, std::vector<unsigned char>& data) {
    try {
        // One spare byte lets the read that finds the end land in this buffer, so a file that did
        // not change is read without growing it again.
        data.resize(size + 1);
        // For an unchanged file of 100 bytes the buffer holds 101. Once 100 are read, the next
        // read asks for 1 byte, gets 0 and ends the loop, and the buffer is cut back to 100.
        size_t used = 0;
        for (;;) {
            // A full buffer has to grow before the read: asking for 0 bytes would return 0 and
            // pass for the end of the file.
            if (used == data.size()) data.resize(used + 4096);  // the file has grown since fstat
            ssize_t n = ::read(fd, data.data() + used, data.size() - used);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::strerror(errno);
            if (n == 0) break;
            used += static_cast<size_t>(n);
        }
        data.resize(used);
        return nullptr;
    } catch (const std::bad_alloc&) {
        return "too large to read";
    }
}

// write may take fewer bytes than asked, so the loop goes on from where the last call stopped. On
// false, errno still holds the reason for the caller. A size of 0 succeeds without a call.
bool writeAll(int fd, const unsigned char* p, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// mkstemp replaces the six X's. removeStaleTemporaries recognises leftovers by this infix and the
// pattern's length, so the names made here and the names matched there change together.
const char* const kTemporaryInfix = ".tmp-";
const char* const kTemporaryPattern = "XXXXXX";

// Moves the target to `previous` (when there is one) and the written temporary over the target; the
// copy goes back when the second rename fails. Something in the way of the copy costs this write its
// copy, not the write: nothing would ever clear it.
bool renameKeepingPrevious(const char* tmp, const std::string& fullPath, const std::string* previous) {
    bool kept = false;
    if (previous) {
        // ENOENT means that there is no old file to keep, as on a first write, so it is not
        // logged.
        if (::rename(fullPath.c_str(), previous->c_str()) == 0)
            kept = true;
        else if (errno != ENOENT)
            log("FileUtils: could not keep %s as %s: %s; replacing it without a copy", fullPath.c_str(),
                previous->c_str(), std::strerror(errno));
    }
    if (::rename(tmp, fullPath.c_str()) == 0) return true;
    // Saved because the rename that puts the copy back may overwrite errno, and the caller reports
    // the reason of the rename that failed.
    int err = errno;
    if (kept) ::rename(previous->c_str(), fullPath.c_str());
    errno = err;
    return false;
}

// Writes a temporary file beside the target, syncs it unless asked not to and renames it over the
// target, keeping the replaced file as `previous` when given; the step that failed, with its reason.
WriteStep writeThroughTemporary(const void* data, size_t size, const std::string& fullPath, WriteSync sync,
                                const std::string* previous, std::string& reason) {
    // The temporary goes in the target's own folder because rename cannot move a file to another
    // file system.
    std::string pattern = fullPath + kTemporaryInfix + kTemporaryPattern;
    // mkstemp writes the chosen name into its argument, so it needs a writable buffer ending in a
    // null character.
    std::vector<char> tmp(pattern.begin(), pattern.end());
    tmp.push_back('\0');
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        reason = std::strerror(errno);
        return WriteStep::OPEN;
    }
    // Keep the old file's permissions; a new file gets the usual rw-r--r--.
    struct stat st;
    ::fchmod(fd, ::stat(fullPath.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
    // The sync comes before the rename, so that the target's name is not given to contents that
    // have yet to reach the disk. WriteSync::COPY skips it.
    bool written = writeAll(fd, static_cast<const unsigned char*>(data), size) &&
                   (sync == WriteSync::COPY || ::fsync(fd) == 0);
    // Taken before close, which may change errno.
    int err = errno;
    // close can report a write error of its own. It is used when the steps before it succeeded;
    // otherwise the earlier reason stands.
    if (::close(fd) != 0 && written) {
        written = false;
        err = errno;
    }
    WriteStep failed = WriteStep::NONE;
    if (!written) {
        failed = WriteStep::WRITE;
    } else if (!renameKeepingPrevious(tmp.data(), fullPath, previous)) {
        failed = WriteStep::RENAME;
        err = errno;
    }
    // The reason comes from err, since unlink may have changed errno by then.
    if (failed != WriteStep::NONE) {
        ::unlink(tmp.data());
        reason = std::strerror(err);
    }
    return failed;
}

// writeFileAtomically and writeFileKeepingPrevious both end here, so success empties the lookup
// cache and failure is logged in one place. The purge locks the instance's mutex, which is not
// recursive, so a caller must not hold it.
WriteStep checkedWrite(const void* data, size_t size, const std::string& fullPath, WriteSync sync,
                       const std::string* previous) {
    WriteStep failed = WriteStep::NONE;
    std::string reason;
    // Such a path names no file, so it fails as OPEN before a temporary is created.
    if (fullPath.empty() || fullPath.back() == '/') {
        failed = WriteStep::OPEN;
        reason = "not a file path";
    } else {
        failed = writeThroughTemporary(data, size, fullPath, sync, previous, reason);
    }
    if (failed == WriteStep::NONE)
        FileUtils::getInstance()->purgeCachedEntries();  // a name that was missing may now be found
    else
        log("FileUtils::writeFileAtomically: could not write %s: %s", fullPath.c_str(), reason.c_str());
    return failed;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    return sharedInstance<PlatformInstances, FileUtils>([] { return new FileUtils(); });
}

// Generations count across instances, so that a cache kept past a reset still sees a change.
std::atomic<unsigned> FileUtils::s_generations{0};

// The single empty resolution folder lets files be found directly in a search path before an order
// is set.
FileUtils::FileUtils()
    : _resolutions{""}, _writablePath(defaultWritablePath()), _generation(++s_generations) {}

// Called with _mutex held. The number changes even when the cache was empty, because others may
// have kept results made under the old settings.
void FileUtils::purgeLocked() {
    _lookupCache.clear();
    _generation = ++s_generations;
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(_mutex);
    purgeLocked();
}

// Code that keeps lookup results can store this number beside them and drop them once it differs.
unsigned FileUtils::getLookupGeneration() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _generation;
}

// With an empty root, relative search paths are taken from the working directory.
void FileUtils::setResourceRoot(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    _resourceRoot = withSlash(path);
    purgeLocked();
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _resourceRoot;
}

// The first of equal paths keeps its place: {"a", "b", "a"} becomes {"a", "b"}. Paths are compared
// as given, so "a" and "a/" count as two.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.clear();
    for (const auto& p : paths)
        if (!contains(_searchPaths, p)) _searchPaths.push_back(p);
    purgeLocked();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

// A path that is already listed keeps its place, even when front is true.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (contains(_searchPaths, path)) return;
    _searchPaths.insert(front ? _searchPaths.begin() : _searchPaths.end(), path);
    purgeLocked();
}

// Folders are stored with a slash, and the empty one is added last if it is absent, so that files
// outside a resolution folder can still be found: {"hd", "sd"} becomes {"hd/", "sd/", ""}.
void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& order) {
    std::lock_guard<std::mutex> lock(_mutex);
    _resolutions.clear();
    for (const auto& r : order) {
        std::string dir = withSlash(r);
        if (!contains(_resolutions, dir)) _resolutions.push_back(dir);
    }
    if (!contains(_resolutions, "")) _resolutions.push_back("");
    purgeLocked();
}

std::vector<std::string> FileUtils::getSearchResolutionsOrder() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _resolutions;
}

// Adding "hd" at the back of the initial order gives {"", "hd/"}, so a plain file is then found
// before its "hd" form; front reverses that.
void FileUtils::addSearchResolutionsOrder(const std::string& order, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::string dir = withSlash(order);
    if (contains(_resolutions, dir)) return;
    _resolutions.insert(front ? _resolutions.begin() : _resolutions.end(), dir);
    purgeLocked();
}

void FileUtils::setFilenameLookupDictionary(const ValueMap& lookup) {
    std::lock_guard<std::mutex> lock(_mutex);
    _filenameLookup = lookup;
    purgeLocked();
}

void FileUtils::loadFilenameLookupDictionaryFromFile(const std::string& filename) {
    // The dictionary file is itself looked up through the dictionary in force until now. The mutex
    // must be free here, since both this lookup and the setter lock it.
    ValueMap dict = getValueMapFromFile(filename);
    const Value& version = valueAt(valueAt(dict, "metadata").asValueMap(), "version");
    if (dict.empty() || version.asInt() != 1) {
        log("FileUtils::loadFilenameLookupDictionaryFromFile: no file-name lookup in '%s' (version %s)",
            filename.c_str(), version.asString().c_str());
        // A failed load clears the old dictionary instead of leaving it in force.
        setFilenameLookupDictionary({});
        return;
    }
    setFilenameLookupDictionary(valueAt(dict, "filenames").asValueMap());
}

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

// The cache is keyed by the requested name, not by the name the dictionary maps it to. An empty
// result means that the name was empty, refused or not found.
std::string FileUtils::resolve(const std::string& requested) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto cached = _lookupCache.find(requested);
    if (cached != _lookupCache.end()) return cached->second;
    auto mapped = _filenameLookup.find(requested);
    const std::string& filename = mapped != _filenameLookup.end() ? mapped->second.asString() : requested;
    if (filename.empty()) return "";
    // An absolute path is returned without a check that the file exists, and is not cached.
    if (isAbsolutePath(filename)) return filename;
    ENGINE_FAIL_IF(hasParentComponent(filename), "",
                   "FileUtils::resolve: refused '%s': a resource name may not contain '..'",
                   filename.c_str());
    // A miss is stored as an empty string, so a file that appears by other means than this class
    // is not noticed until the next purge.
    return _lookupCache.emplace(requested, search(filename)).first->second;
}

// Called with _mutex held.
std::string FileUtils::search(const std::string& filename) const {
    // A resolution folder goes between the name's own folders and its file name.
    std::string dir = directoryOf(filename);
    // For "sprites/hero.png", dir is "sprites/" and file is "hero.png". With base "/res/" and
    // resolution "hd/" the candidate is "/res/sprites/hd/hero.png".
    std::string file = filename.substr(dir.size());
    bool rootSearched = false;
    // Shared with the lambda, which leaves the matching path here when it returns true.
    std::string candidate;
    auto found = [&](const std::string& base) {
        for (const auto& res : _resolutions) {
            candidate.assign(base).append(dir).append(res).append(file);
            if (isRegularFile(candidate)) return true;
        }
        return false;
    };
    // Search paths come before resolutions: a plain file in an earlier path wins over an "hd/" one
    // in a later path.
    for (const auto& p : _searchPaths) {
        std::string base = isAbsolutePath(p) ? withSlash(p) : _resourceRoot + withSlash(p);
        // An empty search path stands for the resource root. Noting that here keeps the root from
        // being searched again below.
        rootSearched = rootSearched || base == _resourceRoot;
        if (found(base)) return candidate;
    }
    if (!rootSearched && found(_resourceRoot)) return candidate;
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const { return resolve(filename); }

// The file is tested again because resolve() does not check absolute paths, and a cached path may
// have been deleted since.
bool FileUtils::isFileExist(const std::string& filename) const { return isRegularFile(resolve(filename)); }

// An empty result can mean a missing, unreadable or empty file; readRegularFile can tell them
// apart through its fault argument.
std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string path = resolve(filename);
    return path.empty() ? std::vector<unsigned char>() : readRegularFile(path);
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    auto data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

Value FileUtils::readPropertyListFile(const std::string& filename, Value::Type type) const {
    auto data = getDataFromFile(filename);
    return readPropertyList(reinterpret_cast<const char*>(data.data()), data.size(), "'" + filename + "'",
                            type);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    return std::move(readPropertyListFile(filename, Value::Type::MAP).asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    return std::move(readPropertyListFile(filename, Value::Type::VECTOR).asValueVector());
}

ValueMap FileUtils::getValueMapFromData(const char* data, size_t size) const {
    // Null data is treated as size 0, whatever size says, and so gives the empty result.
    Value v = readPropertyList(data, data ? size : 0, "in memory", Value::Type::MAP);
    return std::move(v.asValueMap());
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::error_code ec;
    // Made absolute so that a later change of the working directory does not move it. An empty
    // path, or one that cannot be converted, selects the default instead.
    fs::path absolute = path.empty() ? fs::path() : fs::absolute(path, ec);
    _writablePath = path.empty() || ec ? defaultWritablePath() : withSlash(absolute.string());
    purgeLocked();
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _writablePath;
}

// The path is used as given: neither the search paths nor the writable path is put before it.
bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const {
    return writeFileAtomically(data.data(), data.size(), fullPath);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeFileAtomically(text.data(), text.size(), fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    ENGINE_FAIL_IF(::unlink(fullPath.c_str()) != 0, false, "FileUtils::removeFile: could not remove %s: %s",
                   fullPath.c_str(), std::strerror(errno));
    // A cached answer may still name the removed file.
    FileUtils::getInstance()->purgeCachedEntries();
    return true;
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
    std::error_code ec;
    fs::create_directories(fullPath, ec);
    FileUtils::getInstance()->purgeCachedEntries();
    // What counts is whether the folder exists afterwards, so one that was already there is a
    // success, and the error from creating it is not consulted.
    ENGINE_FAIL_IF(!fs::is_directory(fullPath, ec), false,
                   "FileUtils::createDirectory: could not create folder %s", fullPath.c_str());
    return true;
}

// Keeps the slash, so that the folder and the rest of the path join back into the original:
// "a/b.png" gives "a/", and "b.png" gives an empty string.
std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::vector<unsigned char> readRegularFile(const std::string& fullPath, ReadFault* fault) {
    ReadFault ignored;
    ReadFault& why = fault ? *fault : ignored;
    why = ReadFault::NONE;
    // Non-blocking, so that opening a pipe cannot wait for a writer; regular files ignore it.
    int fd = fullPath.empty() ? -1 : ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // The test for an empty path comes first because nothing was opened then and errno holds
        // an old value. A missing file is recorded without a log line; other failures are logged
        // too.
        why = fullPath.empty() || errno == ENOENT ? ReadFault::MISSING : ReadFault::NOT_OPENED;
        if (why == ReadFault::NOT_OPENED)
            log("FileUtils::readRegularFile: could not open %s: %s", fullPath.c_str(), std::strerror(errno));
        return {};
    }
    std::vector<unsigned char> data;
    struct stat st;
    const char* reason = nullptr;
    // Checked on the open descriptor and not on the path, so the file that is tested is the one
    // that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        reason = "not a regular file";
    else
        reason = readToEnd(fd, static_cast<size_t>(st.st_size), data);
    ::close(fd);
    if (!reason) return data;
    why = ReadFault::NOT_READ;
    log("FileUtils::readRegularFile: could not read %s: %s", fullPath.c_str(), reason);
    return {};
}

bool writeFileAtomically(const void* data, size_t size, const std::string& fullPath, WriteStep* failedStep,
                         WriteSync sync) {
    WriteStep failed = checkedWrite(data, size, fullPath, sync, nullptr);
    // Set on success as well, to NONE, so the caller need not initialise it.
    if (failedStep) *failedStep = failed;
    return failed == WriteStep::NONE;
}

// Uses DURABLE, so the new contents are synced before the old file is moved. A file already at
// previousPath is replaced by that move.
bool writeFileKeepingPrevious(const void* data, size_t size, const std::string& fullPath,
                              const std::string& previousPath) {
    return checkedWrite(data, size, fullPath, WriteSync::DURABLE, &previousPath) == WriteStep::NONE;
}

// Must not run while a write to the same target is under way, because that write's temporary
// matches too.
void removeStaleTemporaries(const std::string& fullPath) {
    std::string folder = directoryOf(fullPath);
    std::string prefix = fullPath.substr(folder.size()) + kTemporaryInfix;
    // For "save.dat" the prefix "save.dat.tmp-" has 13 characters, so names of exactly 19 are
    // taken; longer or shorter names with the same beginning are left alone.
    const size_t nameSize = prefix.size() + std::strlen(kTemporaryPattern);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strlen(name) != nameSize || std::strncmp(name, prefix.c_str(), prefix.size()) != 0) continue;
        std::string stale = folder + name;
        if (::unlink(stale.c_str()) == 0)
            log("FileUtils: removed %s, left by a write that did not end", stale.c_str());
    }
    ::closedir(dir);
}

}  // namespace engine
