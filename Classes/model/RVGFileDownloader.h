#pragma once

#include <jansson.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

// Fetches a newer game configuration from the backend, once per launch. Holds no data: the
// answer handlers keep what they need, so the downloader may be gone before they run.
class RVGFileDownloader {
public:
    static constexpr const char* kVersionKey = "game_configuration_version";
    static constexpr const char* kCacheFileName = "cache";

    using Block = std::function<void(bool success, const std::vector<unsigned char>& data)>;

    // Sends the configuration query and returns at once.
    void updateServerVersionIfNecessary();
    // Sends the same query and prints the last record's file name; compares nothing.
    void checkServerVersion();
    // Fetches url and calls block once with the result; name is unused.
    void downloadFileFromUrlWithBlock(const std::string& name, const std::string& url, Block block);

    // Maps, lists and texts of a JSON value; null and a missing value give an empty value.
    static engine::Value GetObjectFromJson(const json_t* value);
};

std::string convert(const std::vector<char>& data);
