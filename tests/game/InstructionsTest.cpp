/*
 * Drives the two instructions overlays: the stage one, which shows a single page picked by the
 * kind of the selected stage, and the general one, which moves between two fixed pages. Results
 * are read from the pages, the captured log, the effects played and a parent probe that counts
 * dismissals. The stage must be selected before its overlay is created, because the page is chosen
 * at creation. The last test puts damaged scene files in front of the real ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "game/OverlayFixture.h"
#include "menus/PKInstructionsScreen.h"
#include "menus/PKStageInstructionsScreen.h"

using namespace engine;

namespace {

const Vec2 kPrev(160, 150);
const Vec2 kBack(320, 150);
const Vec2 kNext(480, 150);

using InstructionsTest = OverlayFixture;

TEST_F(InstructionsTest, TheStagePageFollowsTheKind) {
    struct Case {
        int stage;  // of level 1: kinds 0, 1, 3, 2
        const char* page;
    } cases[] = {{1, "PKInstructions_complete.scnb"},
                 {2, "PKInstructions_pickup.scnb"},
                 {3, "PKInstructions_repeat.scnb"},
                 {4, "PKInstructions_complete.scnb"}};
    for (const auto& c : cases) {
        select(1, c.stage);
        // Stages 1 and 4 expect the same page, so without clearing, the line logged for stage 1
        // would satisfy the check for stage 4.
        log.clear();
        PKStageInstructionsScreen* screen = PKStageInstructionsScreen::create();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->getPagesContainer(), nullptr);
        EXPECT_EQ(screen->getPagesContainer()->getChildrenCount(), 1) << c.page;
        EXPECT_TRUE(log.containsSubstring(c.page)) << c.page;
        EXPECT_EQ(screen->getPagesContainer()->getChildren().at(0)->getAnchorPoint(), Vec2(0, 0));
    }
}

TEST_F(InstructionsTest, StagePageButtonsOnlyClickAndAnUnknownKindPopsTheGame) {
    select(1, 1);
    ParentProbe* parent = ParentProbe::create();
    scene->addChild(parent);
    PKStageInstructionsScreen* screen = PKStageInstructionsScreen::create();
    parent->addChild(screen);
    frame();
    // Drops whatever has played so far, so that the comparison below sees only the two taps.
    effects();
    tap(kNext);
    tap(kPrev);
    EXPECT_EQ(effects(),
              (std::vector<std::string>{"audio/pastilla_button.mp3", "audio/pastilla_button.mp3"}));
    // Next and previous have nowhere to go here: they click, and the single page stays.
    EXPECT_EQ(screen->getPagesContainer()->getChildrenCount(), 1);
    tap(kBack);  // not over a stage intro: nothing but the click and a log line
    EXPECT_TRUE(log.contains("PKStageInstructionsScreen: not over a stage intro"));
    EXPECT_EQ(screen->getParent(), parent);

    select(1, 9);  // no such stage: kind unknown
    // Gives the pop a scene to take away. If it works, the fixture's scene runs again, which the
    // last check looks for.
    director()->pushScene(Scene::create());
    frame();
    log.clear();
    PKStageInstructionsScreen* lost = PKStageInstructionsScreen::create();
    EXPECT_TRUE(log.contains("error loading level"));
    // The overlay is still created for an unknown kind, with its container present but empty.
    EXPECT_EQ(lost->getPagesContainer()->getChildrenCount(), 0);
    // The running scene is checked only after a frame, which gives the requested pop time to take
    // effect.
    frame();
    EXPECT_EQ(director()->getRunningScene(), scene);
}

TEST_F(InstructionsTest, TheGeneralPagesGoToFixedPagesAndBackClosesThroughTheParent) {
    ParentProbe* settings = ParentProbe::create();
    scene->addChild(settings);
    PKInstructionsScreen* screen = PKInstructionsScreen::create();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"trackEvent screen/settings/User opened instructions screen"});
    RVSlideMenu* pages = screen->getPages();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getNumberOfPages(), 2);
    EXPECT_EQ(pages->getSlideType(), SLIDE_STATIC);
    settings->addChild(screen, 10);
    frame();
    effects();
    struct Step {
        Vec2 button;
        // The page stops at both ends: from 0, next gives 1 and next again stays at 1, then
        // previous gives 0 and stays at 0. The click sounds even when the page does not move.
        int page;
    } steps[] = {{kNext, 1}, {kNext, 1}, {kPrev, 0}, {kPrev, 0}};
    for (const auto& s : steps) {
        tap(s.button);
        EXPECT_EQ(pages->getCurrentPage(), s.page);
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/pastilla_button.mp3"});
    }
    // Back detaches the screen from its parent. Without this reference that could free it, and the
    // getParent check below would read a dead object.
    RefPtr<PKInstructionsScreen> kept = screen;  // the settings overlay holds it between showings
    tap(kBack);
    EXPECT_EQ(settings->dismissed, 1);
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/circle_button.mp3"});
}

// A base file cut short fails its read after the pages container was bound, so the reader hands
// the member back as null: both overlays build nothing and stay usable.
TEST_F(InstructionsTest, ACutShortBaseFileLeavesBothOverlaysEmptyAndUsable) {
    auto* files = FileUtils::getInstance();
    for (const char* base : {"PKInstructionsScreen.scnb", "PKInstructionsScreenBase.scnb"}) {
        std::vector<unsigned char> bytes = files->getDataFromFile(base);
        // More than one byte is needed so that the file still has content after losing its last
        // one.
        ASSERT_GT(bytes.size(), 1u) << base;
        bytes.pop_back();
        ASSERT_TRUE(files->writeDataToFile(bytes, writablePath() + base));
    }
    // The writable folder comes first, so the shortened copies are found ahead of the packaged
    // files of the same names.
    files->setSearchPaths({writablePath(), "Published-Mobile/resources-phonehd", "Published-Mobile"});
    select(1, 1);

    ParentProbe* settings = ParentProbe::create();
    scene->addChild(settings);
    PKInstructionsScreen* general = PKInstructionsScreen::create();
    ASSERT_NE(general, nullptr);
    EXPECT_TRUE(log.contains("could not read the scene file 'PKInstructionsScreen.scnb'"));
    EXPECT_EQ(general->getPagesContainer(), nullptr);
    EXPECT_EQ(general->getPages(), nullptr);
    RefPtr<PKInstructionsScreen> kept = general;  // the settings overlay holds it between showings
    settings->addChild(general, 10);
    frame();
    effects();
    // The callbacks are called directly because the failed read leaves no buttons to tap. Next and
    // previous must cope with null pages and still click, and back must still close through the
    // parent.
    general->btnNextCallback(nullptr, 32);
    general->btnPrevCallback(nullptr, 32);
    general->btnBackCallback(nullptr, 32);
    EXPECT_EQ(effects(), (std::vector<std::string>{"audio/pastilla_button.mp3", "audio/pastilla_button.mp3",
                                                   "audio/circle_button.mp3"}));
    EXPECT_EQ(settings->dismissed, 1);
    EXPECT_EQ(general->getParent(), nullptr);

    log.clear();
    PKStageInstructionsScreen* stage = PKStageInstructionsScreen::create();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(log.contains("could not read the scene file 'PKInstructionsScreenBase.scnb'"));
    EXPECT_EQ(stage->getPagesContainer(), nullptr);
    settings->addChild(stage);
    frame();
    stage->btnNextCallback(nullptr, 32);
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/pastilla_button.mp3"});
}

}  // namespace
