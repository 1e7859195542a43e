#include "engine/io/SecretStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "PlatformInstances.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

const char* SecretStore::kFileName = "secrets.dat";

namespace {

// Hex keeps any byte of a key or value from breaking the line format.
std::string toHex(const std::string& s) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool fromHex(const std::string& hex, std::string* out) {
    if (hex.size() % 2) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    out->clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        *out += char(hi << 4 | lo);
    }
    return true;
}

}  // namespace

SecretStore* SecretStore::getInstance() {
    return sharedInstance<PlatformInstances, SecretStore>([] { return new SecretStore(); });
}

std::string SecretStore::getFilePath() { return FileUtils::getInstance()->getWritablePath() + kFileName; }

void SecretStore::ensureLoaded() {
    if (_loaded) return;
    _loaded = true;
    _values.clear();
    std::string path = getFilePath();
    removeStaleTemporaries(path);
    if (!FileUtils::getInstance()->isFileExist(path)) return;
    std::istringstream in(FileUtils::getInstance()->getStringFromFile(path));
    std::string line;
    while (std::getline(in, line)) {
        size_t space = line.find(' ');
        std::string key, value;
        if (space == std::string::npos || !fromHex(line.substr(0, space), &key) ||
            !fromHex(line.substr(space + 1), &value)) {
            log("SecretStore::ensureLoaded: skipped a damaged line in %s", kFileName);
            continue;
        }
        _values[key] = value;
    }
}

std::string SecretStore::getString(const std::string& key) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

bool SecretStore::setString(const std::string& key, const std::string& value) {
    ensureLoaded();
    _values[key] = value;
    return save();
}

bool SecretStore::remove(const std::string& key) {
    ensureLoaded();
    if (!_values.erase(key)) return true;
    return save();
}

bool SecretStore::save() {
    std::string path = getFilePath();
    // The atomic write keeps the mode of the file it replaces, so the file is made (or put
    // back) owner-only first.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    std::string text;
    for (const auto& kv : _values) text += toHex(kv.first) + " " + toHex(kv.second) + "\n";
    ENGINE_FAIL_IF(!writeFileAtomically(text.data(), text.size(), path), false,
                   "SecretStore::save: could not store a value in %s", kFileName);
    return true;
}

}  // namespace engine
