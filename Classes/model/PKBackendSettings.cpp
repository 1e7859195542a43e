#include "model/PKBackendSettings.h"

#include <cstdlib>

#include "engine/io/FileUtils.h"

namespace {
struct Entry {
    const char* key;
    const char* environment;
    std::string PKBackendSettings::*field;
};

const Entry kEntries[] = {
    {"rest_base_url", "VUDI_BACKEND_REST_URL", &PKBackendSettings::restBaseUrl},
    {"application_id", "VUDI_BACKEND_APPLICATION_ID", &PKBackendSettings::applicationId},
    {"rest_key", "VUDI_BACKEND_REST_KEY", &PKBackendSettings::restKey},
    {"configuration_base_url", "VUDI_BACKEND_CONFIGURATION_URL", &PKBackendSettings::configurationBaseUrl},
};
}  // namespace

PKBackendSettings PKBackendSettings::load() {
    PKBackendSettings settings;
    auto* files = engine::FileUtils::getInstance();
    std::string path = files->getWritablePath() + kFileName;
    engine::ValueMap stored;
    if (files->isFileExist(path)) stored = files->getValueMapFromFile(path);
    for (const Entry& e : kEntries) {
        settings.*e.field = engine::valueAt(stored, e.key).asString();
        const char* fromEnvironment = std::getenv(e.environment);
        if (fromEnvironment && *fromEnvironment) settings.*e.field = fromEnvironment;
    }
    return settings;
}

std::string PKBackendSettings::join(const std::string& base, const std::string& path) {
    std::string url = base;
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + path;
}
