#include "engine/io/UserDefault.h"

#include <vector>

#include "PlatformInstances.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace engine {

const char* UserDefault::kFileName = "UserDefault.xml";

UserDefault* UserDefault::getInstance() {
    return sharedInstance<PlatformInstances, UserDefault>([] { return new UserDefault(); });
}

std::string UserDefault::getFilePath() { return FileUtils::getInstance()->getWritablePath() + kFileName; }

void UserDefault::ensureLoaded() {
    if (_loaded) return;
    _loaded = true;
    _values.clear();
    std::string path = getFilePath();
    // A first start has no settings yet; anything but a readable file is logged and read as none.
    std::vector<unsigned char> data = readRegularFile(path);
    if (data.empty()) return;
    Value v;
    std::string error;
    if (!parsePropertyList(reinterpret_cast<const char*>(data.data()), data.size(), v, error) ||
        v.getType() != Value::Type::MAP) {
        log("UserDefault::ensureLoaded: ignoring unreadable settings file %s: %s", path.c_str(),
            error.empty() ? "not a dictionary" : error.c_str());
        return;
    }
    _values = std::move(v.asValueMap());
}

void UserDefault::reloadFromDisk() {
    _loaded = false;
    _flushHeld = false;
    ensureLoaded();
}

void UserDefault::store(const std::string& key, Value value) {
    ensureLoaded();
    _values[key] = std::move(value);
}

const Value& UserDefault::lookup(const std::string& key) {
    ensureLoaded();
    return valueAt(_values, key);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value& v = lookup(key);
    return v.isNull() ? defaultValue : v.asBool();
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value& v = lookup(key);
    return v.isNull() ? defaultValue : v.asInt();
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const Value& v = lookup(key);
    return v.isNull() ? defaultValue : v.asFloat();
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const Value& v = lookup(key);
    return v.isNull() ? defaultValue : v.asDouble();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value& v = lookup(key);
    return v.isNull() ? defaultValue : v.asString();
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, Value(value)); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, Value(value)); }

void UserDefault::setFloatForKey(const std::string& key, float value) { store(key, Value(value)); }

void UserDefault::setDoubleForKey(const std::string& key, double value) { store(key, Value(value)); }

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, Value(value));
}

bool UserDefault::flush() {
    ensureLoaded();
    if (_batches > 0) {
        _flushHeld = true;
        return true;
    }
    return writeFile();
}

bool UserDefault::writeFile() {
    std::string text = writePropertyList(Value(_values));
    ENGINE_FAIL_IF(!writeFileAtomically(text.data(), text.size(), getFilePath()), false,
                   "UserDefault::flush: settings not saved");
    return true;
}

void UserDefault::endBatch() {
    // A batch that outlived a rebuilt store has nothing to end in the new one.
    if (_batches == 0 || --_batches > 0 || !_flushHeld) return;
    _flushHeld = false;
    writeFile();
}

UserDefault::FlushBatch::FlushBatch() { ++UserDefault::getInstance()->_batches; }

UserDefault::FlushBatch::~FlushBatch() { UserDefault::getInstance()->endBatch(); }

}  // namespace engine
