#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

// The key-value settings store. Values live in memory and reach disk only on flush(), as
// one property list under the writable path, replaced atomically. The file is read on
// first use, from the writable path in force then.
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
    void setStringForKey(const std::string& key, const std::string& value);

    // Short spellings of the integer accessors.
    int getIntForKey(const std::string& key, int defaultValue = 0) {
        return getIntegerForKey(key, defaultValue);
    }
    void setIntForKey(const std::string& key, int value) { setIntegerForKey(key, value); }

    // False (and logged) when the file could not be written; the old file then stays whole.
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

    // The store's file under the current writable path.
    static std::string getFilePath();
    static const char* kFileName;

private:
    UserDefault() = default;
    void ensureLoaded();
    const Value& lookup(const std::string& key);
    void store(const std::string& key, Value value);
    bool writeFile();
    void endBatch();

    bool _loaded = false;
    ValueMap _values;
    int _batches = 0;
    bool _flushHeld = false;
};

}  // namespace engine
