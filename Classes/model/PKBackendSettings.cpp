/*
 * Loads the backend settings and checks where the keys may be sent. kEntries drives load: for each
 * field a non-empty environment variable wins over the stored value.
 */
#include "model/PKBackendSettings.h"

#include <algorithm>
#include <cctype>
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
    {"share_link_base_url", "VUDI_SHARE_LINK_URL", &PKBackendSettings::shareLinkBaseUrl},
    {"share_file_base_url", "VUDI_SHARE_FILE_URL", &PKBackendSettings::shareFileBaseUrl},
};
std::string lowered(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isLoopbackAuthority(const std::string& authority) {
    // A user part would let "127.0.0.1:1@host" name another host.
    if (authority.find('@') != std::string::npos) return false;
    std::string host = authority;
    // Brackets keep the colons of an IPv6 address from being taken for the port: "[::1]:8080"
    // gives "[::1]". With no closing bracket, npos + 1 wraps to 0 and the empty host is refused.
    if (!host.empty() && host[0] == '[')
        host = host.substr(0, host.find(']') + 1);
    else
        host = host.substr(0, host.find(':'));
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}
}  // namespace

bool PKBackendSettings::keepsKeysPrivate() const {
    const std::string url = lowered(restBaseUrl);
    if (url.rfind("https://", 0) == 0) return url.size() > 8;
    if (url.rfind("http://", 0) != 0) return false;
    const std::string rest = url.substr(7);
    return isLoopbackAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

PKBackendSettings PKBackendSettings::load() {
    PKBackendSettings settings;
    auto* files = engine::FileUtils::getInstance();
    std::string path = files->getWritablePath() + kFileName;
    engine::ValueMap stored;
    // With no file the map stays empty, and the environment alone can fill the settings.
    if (files->isFileExist(path)) stored = files->getValueMapFromFile(path);
    for (const Entry& e : kEntries) {
        settings.*e.field = engine::valueAt(stored, e.key).asString();
        const char* fromEnvironment = std::getenv(e.environment);
        if (fromEnvironment && *fromEnvironment) settings.*e.field = fromEnvironment;
    }
    return settings;
}

// All trailing slashes go: "a//" and "/b" give "a/b".
std::string PKBackendSettings::join(const std::string& base, const std::string& path) {
    std::string url = base;
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + path;
}
