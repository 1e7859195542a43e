/*
 * Fills a table of texts by key from a translation file, for one language, and answers lookups
 * from it. The constructor loads the default file, and a later loadStringFile() replaces the whole
 * table instead of merging into it.
 */
#include "scenefile/ScnLocalizationManager.h"

#include "GameInstances.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"

namespace scenefile {

// Lookups that miss return a reference to this object, so it must outlive the call; a local string
// would dangle.
const std::string strEmpty;

ScnLocalizationManager* ScnLocalizationManager::sharedManager() {
    return engine::sharedInstance<GameInstances, ScnLocalizationManager>(
        [] { return new ScnLocalizationManager(); });
}

ScnLocalizationManager::ScnLocalizationManager() { loadStringFile("Strings.scnLang"); }

void ScnLocalizationManager::loadStringFile(const char* file) {
    // Without a readable file every text is empty, told in one line (the reader's or ours).
    _translations.clear();
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename(file ? file : "");
    ENGINE_FAIL_IF(path.empty(), , "Cannot find the scene-text translations '%s'", file ? file : "");
    engine::ValueMap root = engine::FileUtils::getInstance()->getValueMapFromFile(path);
    if (root.empty()) return;
    const engine::Value& fileType = engine::valueAt(root, "fileType");
    ENGINE_ASSERT(
        fileType.getType() == engine::Value::Type::STRING && fileType.asString() == "SceneEditorTranslations",
        "Invalid file format for SceneEditor localizations");
    const engine::Value& version = engine::valueAt(root, "fileVersion");
    ENGINE_ASSERT(!version.isNull() && version.asInt() == 1,
                  "Translation file version is incompatible with this reader");

    std::string language = "en";
    const char* device = engine::Application::getCurrentLanguageCode();
    // Only an exact match with the device's code replaces "en": a device set to "de" with "en" and
    // "fr" active stays with "en".
    for (const auto& active : engine::valueAt(root, "activeLanguages").asValueVector())
        if (device && active.asString() == device) language = device;

    _translations.clear();
    if (language.empty()) return;
    for (const auto& entry : engine::valueAt(root, "translations").asValueVector()) {
        const auto& e = entry.asValueMap();
        // When a key occurs twice, the later entry wins.
        _translations[engine::valueAt(e, "key").asString()] =
            engine::valueAt(engine::valueAt(e, "translations").asValueMap(), language).asString();
    }
}

// A null key is looked up as the empty key. A reference to a found text is valid only until the
// next loadStringFile(), which clears the table.
const std::string& ScnLocalizationManager::localizedStringForKey(const char* key) const {
    auto it = _translations.find(key ? key : "");
    return it == _translations.end() ? strEmpty : it->second;
}

}  // namespace scenefile
