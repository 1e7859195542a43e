#pragma once

#include <string>

namespace engine {

enum class LanguageType {
    ENGLISH = 0,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
    NORWEGIAN,
    POLISH,
    TURKISH,
    UKRAINIAN,
    ROMANIAN,
    BULGARIAN,
};

// Base of the game's application object: the host makes one and calls the three hooks.
class Application {
public:
    Application();
    virtual ~Application();
    // The object made last and not yet destroyed, or null.
    static Application* getInstance();

    virtual bool launch() { return true; }
    virtual void enterBackground() {}
    virtual void enterForeground() {}

    // The device language; the host and tests set it by its two-letter code.
    static LanguageType getCurrentLanguage();
    static const char* getCurrentLanguageCode();
    static void setCurrentLanguageCode(const std::string& code);

    // Quits the game: ends the director, then sets the process exit status. The process is not
    // killed here: the host ends its frame loop and returns the status, and tests read it.
    static void exitProcess(int status);
    static bool hasExitStatus();
    static int getExitStatus();
};

class Device {
public:
    static int getDPI();
    static void setDPI(int dpi);
};

}  // namespace engine
