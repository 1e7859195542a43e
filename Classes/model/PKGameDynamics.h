#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"

// Keeps the game configuration in the writable folder, copied from the package on first load.
class PKGameDynamics {
public:
    static PKGameDynamics* getInstance();

    // Makes sure a usable writable copy exists, then reads it.
    engine::ValueMap loadDynamics();

    bool fileExistsInInternalStorage(const std::string& path);
    std::string buildDefaultInnerConfigurationPath();
    // Copies the packaged resource over the writable copy; an empty resource is never copied.
    bool writeDynamicsFileToInternalStorage(const std::string& resourceName);
    engine::ValueMap loadDynamicsFile(const std::string& path);
    // Writes through a synced temporary file renamed over path, so a failed write or a power cut
    // leaves the old file.
    bool writeDataToInternalStorage(const std::vector<unsigned char>& data, const std::string& path);
    bool updateInnerConfigurationFile(const std::string& resourceName);
    bool existsDefaultConfigurationFileInInternalStorage();

private:
    PKGameDynamics() = default;
    // Copies the packaged file over the stored one and forgets the version of any download.
    bool restorePackagedCopy();
    // For a run whose writable copy cannot be made.
    engine::ValueMap loadPackagedFile();
    bool writeToInternalStorage(const std::vector<unsigned char>& data, const std::string& path,
                                engine::WriteSync sync);
    bool storeUnlessEmpty(const std::vector<unsigned char>& data, const std::string& resourceName);
};
