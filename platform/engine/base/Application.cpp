/*
 * Holds process-wide facts about the app and its device: the current application object, language
 * code, screen density and exit status. All but the application pointer live in one DeviceState,
 * made on first use, which the static methods read and write. The language and density setters
 * ignore bad values and keep the previous one.
 */
#include "engine/base/Application.h"

#include <cctype>

#include "PlatformInstances.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int kDefaultDPI = 320;

struct LanguageName {
    const char* code;
    LanguageType type;
};
const LanguageName kLanguages[] = {
    {"en", LanguageType::ENGLISH},   {"zh", LanguageType::CHINESE},   {"fr", LanguageType::FRENCH},
    {"it", LanguageType::ITALIAN},   {"de", LanguageType::GERMAN},    {"es", LanguageType::SPANISH},
    {"nl", LanguageType::DUTCH},     {"ru", LanguageType::RUSSIAN},   {"ko", LanguageType::KOREAN},
    {"ja", LanguageType::JAPANESE},  {"hu", LanguageType::HUNGARIAN}, {"pt", LanguageType::PORTUGUESE},
    {"ar", LanguageType::ARABIC},    {"nb", LanguageType::NORWEGIAN}, {"pl", LanguageType::POLISH},
    {"tr", LanguageType::TURKISH},   {"uk", LanguageType::UKRAINIAN}, {"ro", LanguageType::ROMANIAN},
    {"bg", LanguageType::BULGARIAN},
};

}  // namespace

struct DeviceState {
    std::string languageCode = "en";
    int dpi = kDefaultDPI;
    bool exited = false;
    int exitStatus = 0;
};

namespace {

DeviceState& state() {
    return *sharedInstance<PlatformInstances, DeviceState>([] { return new DeviceState(); });
}

// Not owned. After making A and then B, destroying A leaves B current, while destroying B leaves
// null.
Application* s_application = nullptr;

}  // namespace

Application::Application() { s_application = this; }

Application::~Application() {
    if (s_application == this) s_application = nullptr;
}

Application* Application::getInstance() { return s_application; }

// The stored code is in lower case, so a plain comparison is enough. A code outside the table,
// such as sv, reads as ENGLISH here while getCurrentLanguageCode still returns it.
LanguageType Application::getCurrentLanguage() {
    for (const auto& l : kLanguages)
        if (state().languageCode == l.code) return l.type;
    return LanguageType::ENGLISH;
}

// Points into the stored string, so copy the text if it must outlast the next
// setCurrentLanguageCode.
const char* Application::getCurrentLanguageCode() { return state().languageCode.c_str(); }

void Application::setCurrentLanguageCode(const std::string& code) {
    // The length test comes first and guards the two index reads. The casts matter because isalpha
    // is undefined for negative char values.
    ENGINE_FAIL_IF(code.size() != 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
                       !std::isalpha(static_cast<unsigned char>(code[1])),
                   , "Application::setCurrentLanguageCode: ignoring language code '%s'", code.c_str());
    std::string lower;
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    state().languageCode = lower;
}

void Application::exitProcess(int status) {
    log("Application::exitProcess: status %d", status);
    // This only queues a request: the scenes are still up when exitProcess returns and are removed
    // by a later Director::mainLoop.
    Director::getInstance()->end();
    state().exited = true;
    state().exitStatus = status;
}

bool Application::hasExitStatus() { return state().exited; }

int Application::getExitStatus() { return state().exitStatus; }

int Device::getDPI() { return state().dpi; }

void Device::setDPI(int dpi) {
    ENGINE_FAIL_IF(dpi <= 0, , "Device::setDPI: ignoring density %d", dpi);
    state().dpi = dpi;
}

}  // namespace engine
