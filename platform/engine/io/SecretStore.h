#pragma once

#include <map>
#include <string>

namespace engine {

// Small secrets (session tokens, account ids) kept apart from the shared settings file, in a
// file of their own under the writable path that only the owner can read. Values are never
// logged. Every change is written at once.
class SecretStore {
public:
    static SecretStore* getInstance();
    static const char* kFileName;

    // "" when absent.
    std::string getString(const std::string& key);
    // False (and logged, without the value) when the file could not be written.
    bool setString(const std::string& key, const std::string& value);
    bool remove(const std::string& key);

    static std::string getFilePath();
    // Drops the in-memory copy; the next read loads the file again (a restart, for tests).
    void reloadFromDisk() { _loaded = false; }

private:
    SecretStore() = default;
    void ensureLoaded();
    bool save();

    bool _loaded = false;
    std::map<std::string, std::string> _values;
};

}  // namespace engine
