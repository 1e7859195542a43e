#include "model/RVGFileDownloader.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <functional>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "model/PKBackendSettings.h"
#include "model/PKGameDynamics.h"
#include "model/PKModelGameController.h"
#include "model/PKPlistToModelConverter.h"

namespace {

const char* const kQueryPath = "/1/classes/Level";

// The last record of the query's answer, or an empty value when the answer has another shape.
engine::ValueMap lastRecord(const std::vector<char>& body) {
    std::string text = convert(body);
    json_error_t error;
    json_t* root = json_loadb(text.data(), text.size(), 0, &error);
    engine::Value tree = RVGFileDownloader::GetObjectFromJson(root);
    json_decref(root);
    if (tree.getType() != engine::Value::Type::MAP) return {};
    const engine::Value& results = engine::valueAt(tree.asValueMap(), "results");
    if (results.getType() != engine::Value::Type::VECTOR || results.asValueVector().empty()) return {};
    const engine::Value& last = results.asValueVector().back();
    if (last.getType() != engine::Value::Type::MAP) return {};
    return last.asValueMap();
}

// Base-10 signed 32-bit number after optional white space and one sign, up to the first
// non-digit. False when there is no digit or the number does not fit.
bool readVersion(const std::string& text, int& version) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    size_t digits = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (digits == 0) return false;
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return false;
    version = static_cast<int>(value);
    return true;
}

bool hasMaps(const engine::ValueMap& config, const char* key, size_t atLeast) {
    const engine::Value& list = engine::valueAt(config, key);
    if (list.getType() != engine::Value::Type::VECTOR || list.asValueVector().size() < atLeast) return false;
    for (const auto& entry : list.asValueVector())
        if (entry.getType() != engine::Value::Type::MAP) return false;
    return true;
}

const int kMostPathsPerStage = 1000;

// Every price is there and can be paid, and no stage asks for more paths than a board can hold.
bool hasPayablePricesAndBoundedStages(const engine::ValueMap& config) {
    for (const auto& entry : engine::valueAt(config, "accelerators").asValueVector())
        if (PKPlistToModelConverter::gatherIntForKey(entry.asValueMap(), "price") < 0) return false;
    for (const auto& entry : engine::valueAt(config, "levels").asValueVector()) {
        const engine::ValueMap& level = entry.asValueMap();
        if (PKPlistToModelConverter::gatherIntForKey(level, "price") < 0) return false;
        for (const auto& phase : engine::valueAt(level, "phases").asValueVector()) {
            // Cooking stages draw no paths and carry no count.
            const engine::ValueMap& stage = phase.asValueMap();
            if (stage.find("n_paths") == stage.end()) continue;
            int paths = PKPlistToModelConverter::gatherIntForKey(stage, "n_paths");
            if (paths < 0 || paths > kMostPathsPerStage) return false;
        }
    }
    return true;
}

// What the model and the catalogue need before a download may replace the stored file.
bool isUsableConfiguration(const std::vector<unsigned char>& data) {
    if (data.empty()) return false;
    engine::ValueMap config = engine::FileUtils::getInstance()->getValueMapFromData(
        reinterpret_cast<const char*>(data.data()), data.size());
    return hasMaps(config, "levels", 3) && hasMaps(config, "accelerators", 2) &&
           hasPayablePricesAndBoundedStages(config);
}

void storeConfiguration(int version, bool success, const std::vector<unsigned char>& data) {
    ENGINE_FAIL_IF(!success, , "Error updating configuration file");
    if (!isUsableConfiguration(data)) {
        engine::log("Downloaded configuration is not usable");
        engine::log("Error updating configuration file");
        return;
    }
    PKGameDynamics* dynamics = PKGameDynamics::getInstance();
    ENGINE_FAIL_IF(
        !dynamics->writeDataToInternalStorage(data, dynamics->buildDefaultInnerConfigurationPath()), ,
        "Error updating configuration file");
    PKModelGameController::getInstance()->initialize();
    auto* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(RVGFileDownloader::kVersionKey, version);
    settings->flush();
    engine::log("Updated configuration file");
}

// Writes the body to the cache file, with the stored configuration's checked write, and hands
// back what the file then holds.
bool writeCache(const std::vector<char>& body, std::vector<unsigned char>& stored) {
    std::string path =
        engine::FileUtils::getInstance()->getWritablePath() + RVGFileDownloader::kCacheFileName;
    if (!PKGameDynamics::getInstance()->writeDataToInternalStorage({body.begin(), body.end()}, path))
        return false;
    stored = engine::FileUtils::getInstance()->getDataFromFile(path);
    return true;
}

// The start of a downloaded body and its length: a whole file in one line floods the log.
void logBufferStart(const std::vector<char>& body) {
    const size_t kShownBytes = 256;
    const bool cut = body.size() > kShownBytes;
    engine::log("buffer = %.*s%s (%zu bytes)", static_cast<int>(cut ? kShownBytes : body.size()),
                body.empty() ? "" : body.data(), cut ? "..." : "", body.size());
}

engine::HttpRequest* makeQuery(const PKBackendSettings& settings) {
    auto* request = new engine::HttpRequest();
    request->setHeaders({"X-Parse-Application-Id: " + settings.applicationId,
                         "X-Parse-REST-API-Key: " + settings.restKey, "Content-Type: application/json"});
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(PKBackendSettings::join(settings.restBaseUrl, kQueryPath));
    request->setRequestData("{}", 2);
    return request;
}

// False, with one log line, when the settings do not name the whole backend or would send
// the keys in the clear.
bool loadSettings(PKBackendSettings& settings) {
    settings = PKBackendSettings::load();
    ENGINE_FAIL_IF(!settings.isComplete(), false,
                   "Configuration refresh skipped: backend settings are missing");
    ENGINE_FAIL_IF(!settings.keepsKeysPrivate(), false,
                   "Configuration refresh skipped: the backend REST URL must use HTTPS");
    return true;
}

// onRecord gets the last record of a successful answer; a missing answer is logged, a failed
// one dropped.
void sendQuery(const PKBackendSettings& settings, std::function<void(const engine::ValueMap&)> onRecord) {
    engine::HttpRequest* request = makeQuery(settings);
    request->setResponseCallback([onRecord](engine::HttpClient*, engine::HttpResponse* response) {
        ENGINE_FAIL_IF(!response, , "ERROR");
        if (!response->isSucceed()) return;
        onRecord(lastRecord(response->getResponseData()));
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

}  // namespace

std::string convert(const std::vector<char>& data) { return std::string(data.begin(), data.end()); }

void RVGFileDownloader::updateServerVersionIfNecessary() {
    PKBackendSettings settings;
    if (!loadSettings(settings)) return;
    sendQuery(settings, [fileBase = settings.configurationBaseUrl](const engine::ValueMap& record) {
        int version = 0;
        const engine::Value& fileName = engine::valueAt(record, "fileName");
        if (fileName.getType() != engine::Value::Type::STRING ||
            !readVersion(engine::valueAt(record, "version").asString(), version)) {
            engine::log("Unusable answer to the configuration query");
            return;
        }
        if (engine::UserDefault::getInstance()->getIntegerForKey(kVersionKey, 0) >= version) return;
        engine::log("LA VERSION DE GAME CONFIG ESTA OBSOLETA");
        std::string url = PKBackendSettings::join(fileBase, "/" + fileName.asString());
        RVGFileDownloader().downloadFileFromUrlWithBlock(
            fileName.asString(), url, [version](bool success, const std::vector<unsigned char>& data) {
                storeConfiguration(version, success, data);
            });
    });
}

void RVGFileDownloader::checkServerVersion() {
    PKBackendSettings settings;
    if (!loadSettings(settings)) return;
    sendQuery(settings, [](const engine::ValueMap& record) {
        std::fputs(engine::valueAt(record, "fileName").asString().c_str(), stdout);
    });
}

void RVGFileDownloader::downloadFileFromUrlWithBlock(const std::string&, const std::string& url,
                                                     Block block) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setResponseCallback([block](engine::HttpClient*, engine::HttpResponse* response) {
        if (!response || !response->isSucceed()) {
            block(false, {});
            return;
        }
        const std::vector<char>& body = response->getResponseData();
        logBufferStart(body);
        std::vector<unsigned char> stored;
        if (!writeCache(body, stored)) {
            block(false, {});
            return;
        }
        block(true, stored);
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

engine::Value RVGFileDownloader::GetObjectFromJson(const json_t* value) {
    if (!value) return engine::Value();
    switch (json_typeof(value)) {
        case JSON_OBJECT: {
            engine::ValueMap map;
            const char* key;
            json_t* element;
            json_object_foreach(const_cast<json_t*>(value), key, element) {
                map[key] = GetObjectFromJson(element);
            }
            return engine::Value(std::move(map));
        }
        case JSON_ARRAY: {
            engine::ValueVector list;
            for (size_t i = 0; i < json_array_size(value); ++i)
                list.push_back(GetObjectFromJson(json_array_get(value, i)));
            return engine::Value(std::move(list));
        }
        case JSON_STRING:
            return engine::Value(std::string(json_string_value(value), json_string_length(value)));
        case JSON_INTEGER:
            return engine::Value(std::to_string(static_cast<long long>(json_integer_value(value))));
        case JSON_REAL: {
            char text[64];
            std::snprintf(text, sizeof text, "%g", json_real_value(value));
            return engine::Value(std::string(text));
        }
        case JSON_TRUE:
            return engine::Value(std::string("1"));
        case JSON_FALSE:
            return engine::Value(std::string("0"));
        case JSON_NULL:
            break;
    }
    return engine::Value();
}
