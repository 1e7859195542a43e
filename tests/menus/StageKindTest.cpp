/*
 * Gives the first stage each kind from -1 to 4 in turn and checks which instruction page the
 * screen loads, or that it loads none, logs an error and leaves the game scene. The kind is
 * changed in the text of the packaged configuration, which is then stored in the writable path and
 * loaded by the controller before the screen is created.
 */
#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "menus/MenuFixture.h"
#include "menus/PKStageInstructionsScreen.h"
#include "model/PKModelGameController.h"

using namespace engine;

namespace {

class StageKindTest : public MenuFixture {
protected:
    // A stored configuration whose first stage has the given kind.
    void firstStageOfKind(int kind) {
        auto* files = FileUtils::getInstance();
        std::string text =
            files->getStringFromFile(std::string(VUDI_PACKAGE_DIR) + "/game_configuration.plist");
        // The tabs are part of the match, so a file with other indentation fails at the assert
        // below. That assert ends only this helper, not the test that called it.
        const std::string first = "<key>type</key>\n\t\t\t\t\t<integer>0</integer>";
        const size_t at = text.find(first);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, first.size(),
                     "<key>type</key>\n\t\t\t\t\t<integer>" + std::to_string(kind) + "</integer>");
        ASSERT_TRUE(files->writeStringToFile(text, writablePath() + "game_configuration.plist"));
        PKModelGameController::getInstance()->initialize();
        select(1, 1);
    }
};

TEST_F(StageKindTest, EachKindHasItsPageAndAnyOtherTakesThePlayerBelowTheGame) {
    struct Case {
        int kind;
        const char* page;  // null: none, and back to the screen below the game
    } cases[] = {
        {-1, nullptr},
        {0, "PKInstructions_complete.scnb"},
        {1, "PKInstructions_pickup.scnb"},
        {2, "PKInstructions_complete.scnb"},
        {3, "PKInstructions_repeat.scnb"},
        {4, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        firstStageOfKind(c.kind);
        Scene* game = Scene::create();
        pushAndSettle(game);
        log.clear();
        PKStageInstructionsScreen* instructions = PKStageInstructionsScreen::create();
        ASSERT_NE(instructions, nullptr);
        game->addChild(instructions);
        EXPECT_EQ(instructions->getPagesContainer()->getChildrenCount(), c.page ? 1 : 0);
        if (c.page) {
            EXPECT_TRUE(log.containsSubstring(c.page));
        }
        EXPECT_EQ(log.contains("error loading level"), c.page == nullptr);
        frames(2);
        EXPECT_EQ(director()->getRunningScene() == scene, c.page == nullptr);
        // Without a page the screen has already gone back to `scene`; with one, the game scene is
        // popped here so that the next case starts from the same stack.
        if (c.page) director()->popScene();
        frames(2);
    }
}

}  // namespace
