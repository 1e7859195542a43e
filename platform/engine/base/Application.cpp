#include "engine/base/Application.h"

#include <cctype>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/ResetHooks.h"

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

struct DeviceState {
    std::string languageCode = "en";
    int dpi = kDefaultDPI;
    bool exited = false;
    int exitStatus = 0;
};

DeviceState& state() {
    static DeviceState* s =
        lastingInstance(new DeviceState(), "Device", [](DeviceState* d) { *d = DeviceState(); });
    return *s;
}

Application* s_application = nullptr;

}  // namespace

Application::Application() { s_application = this; }

Application::~Application() {
    if (s_application == this) s_application = nullptr;
}

Application* Application::getInstance() { return s_application; }

LanguageType Application::getCurrentLanguage() {
    for (const auto& l : kLanguages)
        if (state().languageCode == l.code) return l.type;
    return LanguageType::ENGLISH;
}

const char* Application::getCurrentLanguageCode() { return state().languageCode.c_str(); }

void Application::setCurrentLanguageCode(const std::string& code) {
    if (code.size() != 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
        !std::isalpha(static_cast<unsigned char>(code[1]))) {
        log("Application: ignoring language code '%s'", code.c_str());
        return;
    }
    std::string lower;
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    state().languageCode = lower;
}

void Application::exitProcess(int status) {
    log("Application: exit with status %d", status);
    Director::getInstance()->end();
    state().exited = true;
    state().exitStatus = status;
}

bool Application::hasExitStatus() { return state().exited; }

int Application::getExitStatus() { return state().exitStatus; }

int Device::getDPI() { return state().dpi; }

void Device::setDPI(int dpi) {
    if (dpi <= 0) {
        log("Device: ignoring density %d", dpi);
        return;
    }
    state().dpi = dpi;
}

}  // namespace engine
