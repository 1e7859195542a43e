#include "model/PKGameDynamics.h"

#include <cstdio>
#include <fstream>

#include "GameInstances.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace {

const char* const kConfigurationFile = "game_configuration.plist";

bool hasLevels(const engine::ValueMap& root) {
    auto it = root.find("levels");
    return it != root.end() && it->second.getType() == engine::Value::Type::VECTOR;
}

}  // namespace

PKGameDynamics* PKGameDynamics::getInstance() {
    return engine::sharedInstance<GameInstances, PKGameDynamics>([] { return new PKGameDynamics(); });
}

engine::ValueMap PKGameDynamics::loadDynamics() {
    const std::string path = buildDefaultInnerConfigurationPath();
    if (!fileExistsInInternalStorage(path)) {
        engine::log("-- Writing internal storage file from 'Resources' folder --");
        writeDynamicsFileToInternalStorage(kConfigurationFile);
        engine::log("-- done --");
        return loadDynamicsFile(path);
    }
    engine::ValueMap root = loadDynamicsFile(path);
    if (hasLevels(root)) return root;

    // A broken stored copy would leave the game without levels until the next download.
    engine::log("Stored configuration has no 'levels' array: restoring the packaged one");
    if (!writeDynamicsFileToInternalStorage(kConfigurationFile)) return root;
    return loadDynamicsFile(path);
}

bool PKGameDynamics::fileExistsInInternalStorage(const std::string& path) {
    std::ifstream in(path, std::ios::in);
    bool readable = !in.fail() && !in.bad();
    in.close();
    return readable;
}

std::string PKGameDynamics::buildDefaultInnerConfigurationPath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kConfigurationFile;
}

bool PKGameDynamics::writeDynamicsFileToInternalStorage(const std::string& resourceName) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::log("Complete file path: %s", resourceName.c_str());
    std::string fullPath = files->fullPathForFilename(resourceName);
    engine::log("Full path: %s", fullPath.c_str());
    std::string innerPath = buildDefaultInnerConfigurationPath();
    engine::log("Inner storage path: %s", innerPath.c_str());
    return storeUnlessEmpty(files->getDataFromFile(fullPath), resourceName);
}

engine::ValueMap PKGameDynamics::loadDynamicsFile(const std::string& path) {
    engine::log("Loading %s", path.c_str());
    return engine::FileUtils::getInstance()->getValueMapFromFile(path);
}

bool PKGameDynamics::writeDataToInternalStorage(const std::vector<unsigned char>& data,
                                                const std::string& path) {
    std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "w+");
    ENGINE_FAIL_IF(!file, false, "Could not open file");
    engine::log("File opened");
    engine::log("Writing %ld bytes", static_cast<long>(data.size()));
    size_t written = data.empty() ? 0 : std::fwrite(data.data(), 1, data.size(), file);
    bool ok = written == data.size();
    if (ok) engine::log("File written");
    // A full disk may only show when the buffers are flushed at close.
    ok = std::fclose(file) == 0 && ok;
    if (ok) engine::log("File closed");
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        engine::log("Could not write file %s", path.c_str());
        std::remove(temporary.c_str());
    }
    return ok;
}

bool PKGameDynamics::updateInnerConfigurationFile(const std::string& resourceName) {
    return storeUnlessEmpty(engine::FileUtils::getInstance()->getDataFromFile(resourceName), resourceName);
}

bool PKGameDynamics::storeUnlessEmpty(const std::vector<unsigned char>& data,
                                      const std::string& resourceName) {
    // An empty copy would stop every later launch from restoring the packaged file.
    ENGINE_FAIL_IF(data.empty(), false, "Packaged %s is empty or missing: not copied", resourceName.c_str());
    return writeDataToInternalStorage(data, buildDefaultInnerConfigurationPath());
}

bool PKGameDynamics::existsDefaultConfigurationFileInInternalStorage() {
    return fileExistsInInternalStorage(buildDefaultInnerConfigurationPath());
}
