#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

// The key-value settings store. Values live in memory and reach disk only on flush(), as
// one property list under the writable path, replaced atomically; each flush keeps the file it
// replaces as a copy beside it. The file is read on first use, from the writable path in force
// then. A damaged file costs at most the last change: its copy is read instead, and its bytes are
// moved aside (or, when it cannot even be opened, left alone and not written over in that run).
class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    // A text with a zero byte cannot be stored: refused with a log line, the old value stays.
    void setStringForKey(const std::string& key, const std::string& value);

    // Short spellings of the integer accessors.
    int getIntForKey(const std::string& key, int defaultValue = 0) {
        return getIntegerForKey(key, defaultValue);
    }
    void setIntForKey(const std::string& key, int value) { setIntegerForKey(key, value); }

    // False (and logged) when the file could not be written, or may not be this run; the old file
    // then stays whole.
    // While a FlushBatch lives it writes nothing and answers true: the batch writes once at its end.
    bool flush();

    // Holds flushes back while it lives; the last batch to end writes the file once if a flush was
    // asked for. So values flushed meanwhile reach the disk together or not at all, with one sync.
    class FlushBatch {
    public:
        FlushBatch();
        ~FlushBatch();
        FlushBatch(const FlushBatch&) = delete;
        FlushBatch& operator=(const FlushBatch&) = delete;
    };

    // Drops what was not flushed and reads the file again, as a restart would.
    void reloadFromDisk();

    // The store's file under the current writable path, and the copy of the one before it.
    static std::string getFilePath();
    static std::string getPreviousFilePath();
    static const char* kFileName;

private:
    UserDefault() = default;
    // What a start found in one of the store's files.
    enum class Found { VALUES, MISSING, SET_ASIDE, KEPT };

    void ensureLoaded();
    Found readFile(const std::string& path);
    const Value& lookup(const std::string& key);
    void store(const std::string& key, Value value);
    bool writeFile();
    void endBatch();

    bool _loaded = false;
    // A damaged file that could not be set aside is not written over in this run.
    bool _keepFile = false;
    ValueMap _values;
    int _batches = 0;
    bool _flushHeld = false;
};

}  // namespace engine
