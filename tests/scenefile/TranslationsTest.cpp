/*
 * Checks that a missing translations file and an unparsable one each cost a single log line and
 * leave lookups returning an empty text.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "scenefile/ScnLocalizationManager.h"
#include "support/EngineTest.h"

namespace {

class ScnTranslationsTest : public EngineTest {};

TEST_F(ScnTranslationsTest, AMissingOrUnreadableFileIsOneLineAndEmptyTexts) {
    // The test's own folder is the only search path and holds nothing yet.
    engine::FileUtils::getInstance()->setSearchPaths({writablePath()});
    auto* manager = scenefile::ScnLocalizationManager::sharedManager();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Cannot find the scene-text translations 'Strings.scnLang'"});
    EXPECT_EQ(manager->localizedStringForKey("popup_unlock_enough_coins"), "");

    // The text breaks off inside its first key, so the file is found but does not parse.
    std::ofstream(writablePath() + "Strings.scnLang") << "<plist><dict><key>fileType";
    log.clear();
    manager->loadStringFile("Strings.scnLang");
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(manager->localizedStringForKey("popup_unlock_enough_coins"), "");
}

}  // namespace
