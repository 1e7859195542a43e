/*
 * Follows the way from a cleared level back to level selection: the level-clear animation, its
 * next button, the movie bonus pop-up when a video is due, and the library. The game scene lies
 * over a base scene, so the stack holds 2 scenes during play, 1 after the return and 3 with the
 * library open. Scene changes are given frames to take effect before the stack is checked. Reading
 * effects or messages also empties the record, so a check covers what happened since the last
 * read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "game/GameSceneProbe.h"
#include "game/OverlayFixture.h"
#include "game/PKAnimationScreen.h"
#include "game/PKEndLevelScene.h"
#include "menus/PKMovieLibraryScene.h"
#include "scenefile/NodeLoaderLibrary.h"

using namespace engine;

namespace {

// The game scene pushed over a level-selection stand-in, on the last stage of a level.
class EndOfLevelTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        // A fixed seed makes draws from the drand48 family repeat in every run.
        srand48(3);
        select(1, 6);
        pushGame();
    }
    void pushGame() {
        Scene* gameScene = Scene::create();
        game = GameSceneProbe::create();
        gameScene->addChild(game);
        director()->pushScene(gameScene);
        frame();
        // Drops the sounds of opening the scene, so that later checks start from an empty record.
        effects();
    }
    PKAnimationScreen* levelClear() {
        game->fireEndLevelAnimation(nullptr, 0);
        // Finds the new screen by its type and gives null when there is none.
        return firstChild<PKAnimationScreen>(game);
    }
    GameSceneProbe* game = nullptr;
};

TEST_F(EndOfLevelTest, TheLevelClearAnimationIsOneOfTwoAtZFive) {
    std::vector<std::string> seen;
    // If both animations were equally likely, ten draws would miss one of them with a chance of 2
    // / 1024, about 1 in 512.
    for (int i = 0; i < 10; ++i) {
        PKAnimationScreen* clear = levelClear();
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(clear->getLocalZOrder(), 5);
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/music/end_level.mp3"});
        seen.push_back(clear->getArmature()->getArmatureName());
        // Left in place, this screen would be found again by firstChild in the next round.
        clear->removeFromParent();
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "PKAnimationStageClear_1"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "PKAnimationStageClear_2"), seen.end());
}

TEST_F(EndOfLevelTest, TheFirstCompletionGivesTheVideoWithItsPopUpOnce) {
    levelClear();
    tap(Vec2(320, 300));  // "btnEndLevelNext"
    EXPECT_TRUE(log.contains("click on end level"));
    EXPECT_TRUE(log.contains("checking video good"));
    PKAnimationScreen* bonus = firstChild<PKAnimationScreen>(game);
    ASSERT_NE(bonus, nullptr);  // the level-clear screen went, the pop-up came
    EXPECT_EQ(bonus->getLocalZOrder(), 100);
    // The pop-up shares its class with the level-clear screen but has no armature, which tells the
    // two apart.
    EXPECT_EQ(bonus->getArmature(), nullptr);
    EXPECT_EQ(balance("level_one_movie"), 1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"audio/music/end_level.mp3", "audio/level_clear.mp3"}));
    // The pop-up is a child of the game and not a scene of its own, so the stack does not grow.
    EXPECT_EQ(director()->getSceneCount(), 2u);

    tap(Vec2(320, 500));  // "btnEndPopupMovieCallback"
    frame();
    EXPECT_EQ(director()->getSceneCount(), 1u);
    EXPECT_EQ(director()->getRunningScene(), scene);
    // Closing the pop-up must not give the video a second time.
    EXPECT_EQ(balance("level_one_movie"), 1);
}

TEST_F(EndOfLevelTest, TheBonusPopUpsButtonReturnsEvenWhenTheVideoCouldNotBeGiven) {
    // This catalogue has no level_one_movie, so giving it fails; the pop-up must still appear and
    // its button must still lead back.
    inventory()->initialize(new CoinsOnlyAssets());
    game->gotoEndLevel(nullptr, 0);
    EXPECT_TRUE(log.containsSubstring("PKGameScene::giveItem"));
    ASSERT_NE(firstChild<PKAnimationScreen>(game), nullptr);
    tap(Vec2(320, 500));  // "btnEndPopupMovieCallback"
    frame();
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(EndOfLevelTest, ALaterCompletionOrALevelWithoutVideoGoesStraightBack) {
    // Two different reasons lead straight back: the video of level 1 is already owned, and level 4
    // has none.
    struct Case {
        int level;
        bool owned;
    } cases[] = {{1, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.owned) inventory()->giveItem("level_one_movie", 1);
        select(c.level, 6);
        game->gotoEndLevel(nullptr, 0);
        EXPECT_EQ(firstChild<PKAnimationScreen>(game), nullptr);
        EXPECT_TRUE(effects().empty());
        frame();
        EXPECT_EQ(director()->getSceneCount(), 1u);
        // The return popped the game scene, so the next case needs a new one, and game must point
        // to it.
        pushGame();
    }
}

TEST_F(EndOfLevelTest, TheBonusPopUpLeadsToTheLibraryAndBack) {
    levelClear()->btnEndLevelNext(nullptr, 32);
    PKAnimationScreen* bonus = firstChild<PKAnimationScreen>(game);
    // Empties the record, so that the next read holds just what the library button sent.
    messages();
    tap(Vec2(320, 380));  // "btnGoToLibrary"
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"trackEvent movie_bonus/library_click/Library from Movie Bonus PopUp",
                                        "trackEvent screen/library/User opened movie library screen"}));
    frames(40);
    ASSERT_EQ(director()->getSceneCount(), 3u);
    EXPECT_NE(firstChild<PKMovieLibraryScene>(director()->getRunningScene()), nullptr);
    director()->popScene();
    frame();
    // The library was pushed over the game, so the pop-up must still hang on it after the return.
    EXPECT_EQ(bonus->getParent(), game);
}

TEST_F(EndOfLevelTest, TheWholeSceneEndOfLevelScreenRegistersItsLoaderAndReadsItsFile) {
    Scene* endLevel = PKEndLevelScene::createScene();
    ASSERT_NE(endLevel, nullptr);
    EXPECT_EQ(endLevel->getChildrenCount(), 1);
    EXPECT_NE(scenefile::NodeLoaderLibrary::getInstance()->getNodeLoader("PKEndLevelScene"), nullptr);
    PKEndLevelScene* screen = PKEndLevelScene::create();
    // A selector is resolved when the target is the screen itself and the name is its own. The two
    // checks below change one of these at a time and expect null.
    EXPECT_NE(screen->onResolveScnControlSelector(screen, "btnNextCallback"), nullptr);
    EXPECT_EQ(screen->onResolveScnControlSelector(screen, "btnEndLevelNext"), nullptr);
    EXPECT_EQ(screen->onResolveScnControlSelector(game, "btnNextCallback"), nullptr);
    EXPECT_TRUE(screen->onAssignScnMemberVariable(screen, "_anything", Node::create()));
}

}  // namespace
