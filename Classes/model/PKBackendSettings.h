#pragma once

#include <string>

// Where the configuration refresh reaches the backend. Read at run time from a settings file in
// the writable folder, each entry overridable from the environment; the code holds no value.
struct PKBackendSettings {
    static constexpr const char* kFileName = "backend_settings.plist";

    std::string restBaseUrl;           // "rest_base_url" or VUDI_BACKEND_REST_URL
    std::string applicationId;         // "application_id" or VUDI_BACKEND_APPLICATION_ID
    std::string restKey;               // "rest_key" or VUDI_BACKEND_REST_KEY
    std::string configurationBaseUrl;  // "configuration_base_url" or VUDI_BACKEND_CONFIGURATION_URL
    // Where the share dialog's links point; not needed for the refresh.
    std::string shareLinkBaseUrl;  // "share_link_base_url" or VUDI_SHARE_LINK_URL
    std::string shareFileBaseUrl;  // "share_file_base_url" or VUDI_SHARE_FILE_URL

    bool isComplete() const {
        return !restBaseUrl.empty() && !applicationId.empty() && !restKey.empty() &&
               !configurationBaseUrl.empty();
    }

    // The query carries the keys, so it goes over HTTPS only, or in plain HTTP to this machine
    // (a local test backend).
    bool keepsKeysPrivate() const;

    static PKBackendSettings load();
    // base with no trailing "/" followed by path (which starts with "/").
    static std::string join(const std::string& base, const std::string& path);
};
