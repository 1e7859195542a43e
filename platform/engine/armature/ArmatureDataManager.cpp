/*
 * Turns exported animation JSON into ArmatureData records and hands out pointers to them by
 * armature name. addArmatureFileInfo passes the file's text to parse and merges the result only
 * when the whole file was accepted. parse works down through parseArmature and parseAnimation,
 * which just answer false, so the message with file and armature index comes from parse. A file
 * must be registered before getArmatureData can find its armatures.
 */
#include "engine/armature/ArmatureDataManager.h"

#include <jansson.h>

#include <memory>

#include "PlatformInstances.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

// A loop shorter than this could not take a frame's time off in whole laps.
constexpr float kShortestLoop = 0.001f;  // seconds

struct JsonDeleter {
    void operator()(json_t* json) const { json_decref(json); }
};

// Jansson's lookup gives null for a missing key and its type checks reject null, so absent and
// mistyped fields fail alike. Only loop may be absent, which means false. A duration of 0 passes
// here; parse rejects it if the animation loops.
bool parseAnimation(const json_t* item, ArmatureAnimationData& out) {
    const json_t* name = json_object_get(item, "name");
    const json_t* duration = json_object_get(item, "duration");
    const json_t* loop = json_object_get(item, "loop");
    if (!json_is_string(name) || !json_is_number(duration) || json_number_value(duration) < 0) return false;
    if (loop && !json_is_boolean(loop)) return false;
    out.name = json_string_value(name);
    out.duration = static_cast<float>(json_number_value(duration));
    out.loop = loop && json_is_true(loop);
    return true;
}

bool parseArmature(const json_t* item, ArmatureData& out) {
    const json_t* name = json_object_get(item, "name");
    const json_t* animations = json_object_get(item, "animations");
    if (!json_is_string(name) || !json_is_array(animations)) return false;
    out.name = json_string_value(name);
    size_t i;
    const json_t* animation;
    json_array_foreach(animations, i, animation) {
        ArmatureAnimationData data;
        if (!parseAnimation(animation, data)) return false;
        out.animations.push_back(data);
    }
    return true;
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    return sharedInstance<PlatformInstances, ArmatureDataManager>([] { return new ArmatureDataManager(); });
}

bool ArmatureDataManager::parse(const std::string& file, const std::string& text,
                                std::vector<ArmatureData>& out) const {
    json_error_t error;
    // json_loadb returns a new reference, which JsonDeleter drops on every return. The values
    // looked up below are borrowed from doc and must not outlive it.
    std::unique_ptr<json_t, JsonDeleter> doc(json_loadb(text.data(), text.size(), 0, &error));
    ENGINE_FAIL_IF(!doc, false, "ArmatureDataManager::addArmatureFileInfo: %s: line %d: %s", file.c_str(),
                   error.line, error.text);
    const json_t* armatures = json_object_get(doc.get(), "armatures");
    ENGINE_FAIL_IF(!json_is_array(armatures), false,
                   "ArmatureDataManager::addArmatureFileInfo: %s has no armature list", file.c_str());
    size_t i;
    const json_t* item;
    json_array_foreach(armatures, i, item) {
        ArmatureData data;
        ENGINE_FAIL_IF(!parseArmature(item, data), false,
                       "ArmatureDataManager::addArmatureFileInfo: %s: armature %zu is malformed",
                       file.c_str(), i);
        // Only loops need the minimum: 0 s without loop is accepted, while a loop of 0.0005 s
        // rejects the whole file.
        for (const auto& animation : data.animations)
            ENGINE_FAIL_IF(
                animation.loop && animation.duration < kShortestLoop, false,
                "ArmatureDataManager::addArmatureFileInfo: %s: animation '%s' of %s loops over %g s, "
                "too short to advance",
                file.c_str(), animation.name.c_str(), data.name.c_str(),
                static_cast<double>(animation.duration));
        out.push_back(std::move(data));
    }
    return true;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    if (isFileRegistered(file)) return true;
    FileUtils* files = FileUtils::getInstance();
    ENGINE_FAIL_IF(!files->isFileExist(file), false,
                   "ArmatureDataManager::addArmatureFileInfo: no animation file '%s'", file.c_str());
    // Filled apart from _armatures, so a file that fails at its third armature registers nothing
    // of the first two.
    std::vector<ArmatureData> read;
    if (!parse(file, files->getStringFromFile(file), read)) return false;
    for (auto& data : read) {
        // A playing armature points into its data: the first registration stands.
        if (_armatures.count(data.name)) {
            log("ArmatureDataManager::addArmatureFileInfo: %s: armature '%s' is already registered",
                file.c_str(), data.name.c_str());
            continue;
        }
        // The key needs its own copy because data, name included, is moved into the map.
        std::string name = data.name;
        _armatures.emplace(std::move(name), std::move(data));
    }
    // Recorded only after success, so a file that failed is read again on the next call.
    _files.insert(file);
    return true;
}

// The pointer stays good as more files are registered, since std::map does not move its elements
// on insert.
const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = _armatures.find(name);
    return it == _armatures.end() ? nullptr : &it->second;
}

}  // namespace engine
