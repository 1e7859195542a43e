/*
 * Formats numbers through a string stream, hashes a text joined with a configurable word, and
 * keeps the language code read once when the shared instance is made.
 */
#include "framework/RVStringManager.h"

#include <openssl/sha.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "GameInstances.h"
#include "engine/base/Application.h"

const char* const RVStringManager::kPasswordWordVariable = "VUDI_PASSWORD_WORD";

namespace {
// The shipped value of the setting.
const char* const kDefaultPasswordWord = "pomkinvelmoravud";
}  // namespace

RVStringManager* RVStringManager::getInstance() {
    return engine::sharedInstance<GameInstances, RVStringManager>([] { return new RVStringManager(); });
}

RVStringManager::RVStringManager() : language(int(engine::Application::getCurrentLanguage())) {}

namespace {
// Uses the stream's default format, so 0.5f becomes "0.5" and 1234567.0f becomes "1.23457e+06".
template <typename Number>
std::string streamed(Number value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

std::string RVStringManager::convertIntToChar(int value) const { return streamed(value); }

std::string RVStringManager::convertFloatToChar(float value) const { return streamed(value); }

std::string RVStringManager::getLocalizedString(const std::string& text) const { return text; }

std::string RVStringManager::passwordWord() {
    const char* word = std::getenv(kPasswordWordVariable);
    // A variable that is set but empty counts as unset. It is read on each call, so a change
    // affects the next password built.
    return word && *word ? word : kDefaultPasswordWord;
}

std::string RVStringManager::buildPassword(const std::string& text) const {
    std::string joined = text + passwordWord();
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest);
    std::string out;
    char pair[3];
    for (unsigned char b : digest) {
        // Zero padding keeps two digits per byte, 10 becoming "0a"; the third char of the buffer
        // holds the terminator.
        std::snprintf(pair, sizeof pair, "%02x", b);
        out += pair;
    }
    return out;
}
