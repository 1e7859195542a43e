#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Application.h"
#include "engine/io/FileUtils.h"
#include "scenefile/LayerLoader.h"
#include "scenefile/NodeLoaderLibrary.h"
#include "scenefile/ScnLocalizationManager.h"
#include "scenefile/ScnReader.h"
#include "support/EngineTest.h"

namespace {

// The built sample package, found as the game finds it.
class PackageScenesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* files = engine::FileUtils::getInstance();
        files->setResourceRoot(VUDI_PACKAGE_DIR);
        files->setSearchPaths({"Published-Mobile/resources-phonehd", "Published-Mobile"});
    }
};

// Read here without the screen that owns it, a file's callbacks find no target: those lines, and
// the reader's own progress lines (the path it reads among them), are all a good file may log.
bool isReadWithoutOwnerLine(const std::string& line, const std::string& path) {
    if (line == path) return true;
    for (const char* allowed : {"Unexpected NULL target for selector.", "Skipping selector '",
                                "Rading node graph with nullptr as parent", "Node and joints read"})
        if (line.rfind(allowed, 0) == 0) return true;
    return line.empty();
}

TEST_F(PackageScenesTest, EverySceneFileReadsWithTheDefaultLoaders) {
    std::vector<std::string> scenes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VUDI_PACKAGE_DIR))
        if (entry.path().extension() == ".scnb") scenes.push_back(entry.path().string());
    std::sort(scenes.begin(), scenes.end());
    for (const auto& path : scenes) {
        log.clear();
        auto* library = scenefile::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        // Screens read as whole scenes build their own root; here it is read as the layer it is (the
        // game scenes' own tests read theirs with the real loaders).
        for (const char* screen : {"PKInitialMenu", "PKLevelSelectScene", "PKGameChefScene",
                                   "PKGameMemoryScene", "PKGamePatternScene"})
            library->registerNodeLoader(screen, scenefile::LayerLoader::loader());
        auto* reader = new scenefile::ScnReader(library);
        engine::Node* root = reader->readNodeGraphFromFile(path.c_str());
        EXPECT_NE(root, nullptr) << path;
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.find("no corresponding node loader"), std::string::npos) << path << ": " << line;
            EXPECT_EQ(line.find("Unexpected property"), std::string::npos) << path << ": " << line;
            EXPECT_EQ(line.find("Cannot read scene file"), std::string::npos) << path << ": " << line;
            EXPECT_TRUE(isReadWithoutOwnerLine(line, path)) << path << ": " << line;
        }
        reader->release();
    }
}

TEST_F(PackageScenesTest, TranslationsHoldThePopUpTextsInEveryActiveLanguage) {
    for (const char* language : {"en", "es"}) {
        engine::Application::setCurrentLanguageCode(language);
        auto* manager = scenefile::ScnLocalizationManager::sharedManager();
        manager->loadStringFile("Strings.scnLang");
        for (const char* key : {"popup_unlock_lack_of_coins", "popup_unlock_enough_coins"})
            EXPECT_FALSE(manager->localizedStringForKey(key).empty()) << language << " " << key;
    }
    EXPECT_NE(scenefile::ScnLocalizationManager::sharedManager()->localizedStringForKey(
                  "popup_unlock_enough_coins"),
              scenefile::ScnLocalizationManager::sharedManager()->localizedStringForKey(
                  "popup_unlock_lack_of_coins"));
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
