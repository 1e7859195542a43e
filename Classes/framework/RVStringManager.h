#pragma once

#include <string>

// Number-to-text formatting and the device language.
class RVStringManager {
public:
    static RVStringManager* getInstance();

    std::string convertIntToChar(int value) const;
    // General notation, at most six significant digits, no trailing zeros.
    std::string convertFloatToChar(float value) const;
    // No translation catalogue is loaded, so a text is its own translation.
    std::string getLocalizedString(const std::string& text) const;
    // 40 lower-case hex digits of the SHA-1 of the text followed by the password word.
    std::string buildPassword(const std::string& text) const;

    int getLanguage() const { return language; }

    // Where the password word comes from at run time; the default is used when it is unset.
    static const char* const kPasswordWordVariable;

private:
    RVStringManager();
    static std::string passwordWord();

    int language;
};
