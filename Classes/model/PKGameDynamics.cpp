#include "model/PKGameDynamics.h"

#include <fstream>

#include "GameInstances.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "model/RVGFileDownloader.h"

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
        const bool copied = restorePackagedCopy();
        engine::log("-- done --");
        return copied ? loadDynamicsFile(path) : loadPackagedFile();
    }
    engine::ValueMap root = loadDynamicsFile(path);
    if (hasLevels(root)) return root;

    // A broken stored copy would leave the game without levels until the next download.
    engine::log("Stored configuration has no 'levels' array: restoring the packaged one");
    return restorePackagedCopy() ? loadDynamicsFile(path) : loadPackagedFile();
}

engine::ValueMap PKGameDynamics::loadPackagedFile() {
    // A full or read-only data folder must not cost the run its levels.
    engine::log("No stored copy could be made: reading the packaged configuration");
    return loadDynamicsFile(engine::FileUtils::getInstance()->fullPathForFilename(kConfigurationFile));
}

bool PKGameDynamics::restorePackagedCopy() {
    if (!writeDynamicsFileToInternalStorage(kConfigurationFile)) return false;
    // The version of a download no longer describes the stored copy; kept, it would stop that
    // version from ever being fetched again.
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (settings->getIntegerForKey(RVGFileDownloader::kVersionKey, 0) != 0) {
        settings->setIntegerForKey(RVGFileDownloader::kVersionKey, 0);
        settings->flush();
    }
    return true;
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
    // A download exists nowhere else once its answer is gone: it must reach the disk.
    return writeToInternalStorage(data, path, engine::WriteSync::DURABLE);
}

bool PKGameDynamics::writeToInternalStorage(const std::vector<unsigned char>& data, const std::string& path,
                                            engine::WriteSync sync) {
    // The settings' checked write: the old file or the new one is there, whole.
    engine::WriteStep failed = engine::WriteStep::NONE;
    bool ok = engine::writeFileAtomically(data.data(), data.size(), path, &failed, sync);
    ENGINE_FAIL_IF(failed == engine::WriteStep::OPEN, false, "Could not open file");
    engine::log("File opened");
    engine::log("Writing %ld bytes", static_cast<long>(data.size()));
    if (failed != engine::WriteStep::WRITE) {
        engine::log("File written");
        engine::log("File closed");
    }
    if (!ok) engine::log("Could not write file %s", path.c_str());
    return ok;
}

bool PKGameDynamics::updateInnerConfigurationFile(const std::string& resourceName) {
    return storeUnlessEmpty(engine::FileUtils::getInstance()->getDataFromFile(resourceName), resourceName);
}

bool PKGameDynamics::storeUnlessEmpty(const std::vector<unsigned char>& data,
                                      const std::string& resourceName) {
    // An empty copy would stop every later launch from restoring the packaged file.
    ENGINE_FAIL_IF(data.empty(), false, "Packaged %s is empty or missing: not copied", resourceName.c_str());
    // The package still holds it, and loadDynamics makes the copy again when it finds it missing,
    // empty or without levels after a power cut: no need to wait for the disk.
    return writeToInternalStorage(data, buildDefaultInnerConfigurationPath(), engine::WriteSync::COPY);
}

bool PKGameDynamics::existsDefaultConfigurationFileInInternalStorage() {
    return fileExistsInInternalStorage(buildDefaultInnerConfigurationPath());
}
