#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace scenefile {

extern const std::string strEmpty;

// The shared table of scene texts in the language chosen for the run.
class ScnLocalizationManager : public engine::Ref {
public:
    static ScnLocalizationManager* sharedManager();

    void loadStringFile(const char* file);
    // The key's text, or the empty text when the table has no such key.
    const std::string& localizedStringForKey(const char* key) const;

private:
    ScnLocalizationManager();
    std::map<std::string, std::string> _translations;
};

}  // namespace scenefile
