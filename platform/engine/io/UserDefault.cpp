#include "engine/io/UserDefault.h"

#include <sys/stat.h>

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

std::string UserDefault::getPreviousFilePath() { return getFilePath() + ".previous"; }

namespace {

// Moves a damaged file to a free name that says what it is, so that nothing is written over it.
std::string setAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    struct stat st;
    for (int n = 2; ::lstat(aside.c_str(), &st) == 0; ++n) aside = path + ".unreadable-" + std::to_string(n);
    return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
}

}  // namespace

void UserDefault::ensureLoaded() {
    if (_loaded) return;
    _loaded = true;
    _keepFile = false;
    _values.clear();
    const std::string path = getFilePath();
    removeStaleTemporaries(path);
    Found found = readFile(path);
    if (found == Found::VALUES) return;
    _keepFile = found == Found::KEPT;
    // Missing or damaged: the copy the last flush kept holds all but the last change.
    const std::string previous = getPreviousFilePath();
    found = readFile(previous);
    if (found == Found::VALUES) log("UserDefault: read the previous settings %s", previous.c_str());
    if (found == Found::KEPT) _keepFile = true;
}

UserDefault::Found UserDefault::readFile(const std::string& path) {
    ReadFault fault = ReadFault::NONE;
    std::vector<unsigned char> data = readRegularFile(path, &fault);
    if (fault == ReadFault::MISSING) return Found::MISSING;
    ENGINE_FAIL_IF(fault == ReadFault::NOT_OPENED, Found::KEPT,
                   "UserDefault: %s cannot be opened: it is not written over in this run", path.c_str());
    Value v;
    std::string error;  // every failed parse names its fault
    if (fault == ReadFault::NOT_READ)
        error = "could not be read";
    else if (parsePropertyList(reinterpret_cast<const char*>(data.data()), data.size(), v, error) &&
             v.getType() != Value::Type::MAP)
        error = "not a dictionary";
    if (error.empty()) {
        _values = std::move(v.asValueMap());
        return Found::VALUES;
    }
    const std::string aside = setAside(path);
    ENGINE_FAIL_IF(aside.empty(), Found::KEPT,
                   "UserDefault: unreadable settings file %s (%s) could not be moved aside: it is not "
                   "written over in this run",
                   path.c_str(), error.c_str());
    log("UserDefault: unreadable settings file %s (%s) moved aside as %s", path.c_str(), error.c_str(),
        aside.c_str());
    return Found::SET_ASIDE;
}

void UserDefault::reloadFromDisk() {
    _loaded = false;
    _flushHeld = false;
    ensureLoaded();
}

void UserDefault::store(const std::string& key, Value value) {
    // XML has no way to carry a zero byte: written, it would make the whole file unreadable.
    ENGINE_FAIL_IF(key.find('\0') != std::string::npos, ,
                   "UserDefault: refused the key '%s': a stored text cannot hold a zero byte", key.c_str());
    ENGINE_FAIL_IF(value.getType() == Value::Type::STRING && value.asString().find('\0') != std::string::npos,
                   , "UserDefault: refused the text for '%s': a stored text cannot hold a zero byte",
                   key.c_str());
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
    ENGINE_FAIL_IF(_keepFile, false,
                   "UserDefault::flush: settings not saved: %s is kept as it is in this run",
                   getFilePath().c_str());
    std::string text = writePropertyList(Value(_values));
    ENGINE_FAIL_IF(!writeFileKeepingPrevious(text.data(), text.size(), getFilePath(), getPreviousFilePath()),
                   false, "UserDefault::flush: settings not saved");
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
