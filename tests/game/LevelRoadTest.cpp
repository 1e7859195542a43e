#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGBaseGamePlay.h"
#include "PlayerBoard.h"
#include "PlayerScene.h"
#include "engine/events/Input.h"
#include "engine/scene/TextureCache.h"
#include "game/OverlayFixture.h"
#include "game/PKGameScene.h"
#include "menus/PKLevelSelectScene.h"
#include "store/StoreEventHandler.h"
#include "store/VirtualItems.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kFinger = 3;

// The goods the inventory gives, in order, with the amount each give added.
class GivenGoods : public store::StoreEventHandler {
public:
    void onGoodBalanceChanged(store::VirtualGood* good, int, int amountAdded) override {
        given.push_back(good->getItemId() + " +" + std::to_string(amountAdded));
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(given);
        return out;
    }
    std::vector<std::string> given;
};

// Level 1 played from the real level selection, over a stand-in main menu, the way a person
// plays it: buttons tapped by their bound callback at their centre, paths dragged cell by cell.
class LevelRoadTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        srand48(5);
        // Image completions arrive the next frame, whatever the loader thread's speed.
        TextureCache::getInstance()->setAsyncLatencyFrames(1);
        // Stored progress: the first four stages of level 1 already won.
        for (const char* stage : {"stage_1_2", "stage_1_3", "stage_1_4", "stage_1_5"})
            inventory()->giveItem(stage, 1);
        inventory()->addEventHandler(&goods);
        Scene* levels = PKLevelSelectScene::createScene();
        ASSERT_NE(levels, nullptr);
        director()->pushScene(levels);
    }
    void TearDown() override {
        inventory()->removeEventHandler(&goods);
        OverlayFixture::TearDown();
    }

    void step() {
        frame(kStep);
        clock += kStep;
    }
    static std::string screenName() { return PlayerScene::screenName(director()->getRunningScene()); }
    static Node* screen() { return PlayerScene::screen(director()->getRunningScene()); }
    static bool hasOverlay(const std::string& name) {
        for (Node* node : PlayerScene::overlays(screen()))
            if (PlayerScene::className(node) == name) return true;
        return false;
    }

    // Frames until `done` holds; false (and a failure naming `what`) after `limit` game seconds.
    bool waitFor(const std::string& what, const std::function<bool()>& done, double limit = 10) {
        for (double start = clock; !done(); step())
            if (clock - start > limit) {
                ADD_FAILURE() << "no " << what << " after " << limit << " s, on " << screenName();
                return false;
            }
        return true;
    }
    bool waitForScreen(const std::string& name, double limit = 10) {
        return waitFor(
            "screen " + name, [&] { return screenName() == name; }, limit);
    }
    bool waitForOverlay(const std::string& name) {
        return waitFor("overlay " + name, [&] { return hasOverlay(name); });
    }

    // Waits for the button bound to `callback`, then a finger down and up on its centre.
    bool tapButton(const std::string& callback) {
        Vec2 centre;
        auto found = [&] {
            return PlayerScene::findButton(director()->getRunningScene(), callback, &centre) != nullptr;
        };
        if (!waitFor("button " + callback, found)) return false;
        Input::touchBegan(kFinger, centre);
        step();
        Input::touchEnded(kFinger, centre);
        step();
        return true;
    }

    // One finger through the points, a frame after each.
    void dragThrough(const std::vector<Vec2>& points) {
        Input::touchBegan(kFinger, points.front());
        step();
        for (const Vec2& point : points) {
            Input::touchMoved(kFinger, point);
            step();
        }
        Input::touchEnded(kFinger, points.back());
        step();
    }

    // Loading, the stage intro, the stage instructions and back: the stage of this kind runs.
    PKGameScene* enterStage(const char* kind) {
        const double start = clock;
        if (!waitForScreen(kind)) return nullptr;
        EXPECT_GE(clock - start, 3.5) << "the loading scene stays 3.5 s";
        EXPECT_LT(clock - start, 4.0) << "and no longer once its images are in";
        auto* game = dynamic_cast<PKGameScene*>(screen());
        EXPECT_TRUE(game && hasOverlay("PKBeginPhaseScene"));
        if (!game || !tapButton("animationFinished") || !waitForOverlay("PKStageInstructionsScreen") ||
            !tapButton("btnBackCallback"))
            return nullptr;
        EXPECT_FALSE(hasOverlay("PKStageInstructionsScreen"));
        EXPECT_FALSE(hasOverlay("PKBeginPhaseScene"));
        return game;
    }

    // Every path the board asks for, traced right, until the stage is won; then the clear overlay.
    bool winStage(PKGameScene* game) {
        auto play = [&] {
            RVGBaseGamePlay* board = PlayerBoard::find(game);
            if (!game->isFinished() && board && PlayerBoard::awaitsDrag(board)) {
                PlayerBoard::Drag drag = PlayerBoard::plan(board, true);
                if (!drag.cells.empty()) dragThrough(PlayerBoard::points(board, drag.cells));
            }
            return game->isFinished();
        };
        return waitFor("stage end", play, 120) && waitForOverlay("PKEndPhaseScene") &&
               tapButton("animationFinished");
    }

    // The last stage won: the level clear's button.
    bool clearLevel(PKGameScene* game) {
        if (!winStage(game)) return false;
        EXPECT_EQ(screen(), game) << "the level clear shows over the game scene";
        return tapButton("btnEndLevelNext");
    }

    int videoGives() {
        int count = 0;
        for (const std::string& given : goods.given) count += given.rfind("level_one_movie ", 0) == 0;
        return count;
    }

    GivenGoods goods;
    double clock = 0;
};

TEST_F(LevelRoadTest, TheLastStagesOfALevelToTheBonusVideoAndASecondCompletionStraightBack) {
    ASSERT_TRUE(tapButton("btnLevelOneCallback"));
    ASSERT_TRUE(tapButton("btnStage5Callback"));
    PKGameScene* cooking = enterStage("PKGameChefScene");
    ASSERT_NE(cooking, nullptr);
    ASSERT_TRUE(winStage(cooking));
    ASSERT_TRUE(waitForScreen("PKLevelLoadingScene", 1)) << "the next stage's loading";

    PKGameScene* memory = enterStage("PKGameMemoryScene");
    ASSERT_NE(memory, nullptr);
    ASSERT_TRUE(clearLevel(memory));
    ASSERT_EQ(screen(), memory);
    EXPECT_NE(memory->getChildByName("PKPopupMovieBonus"), nullptr);
    EXPECT_EQ(goods.take(), (std::vector<std::string>{"stage_1_6 +1", "stage_1_7 +1", "level_one_movie +1"}));
    EXPECT_EQ(balance("level_one_movie"), 1);
    ASSERT_TRUE(tapButton("btnEndPopupMovieCallback"));
    ASSERT_TRUE(waitForScreen("PKLevelSelectScene", 1));
    EXPECT_EQ(director()->getSceneCount(), 2u);

    // Back from a first completion, level selection offers level 2; closed, level 1's page again.
    ASSERT_TRUE(waitForOverlay("PKPopUpBase"));
    ASSERT_TRUE(tapButton("btnCloseCallback"));
    dragThrough({Vec2(200, 300), Vec2(300, 300), Vec2(400, 300)});
    ASSERT_TRUE(tapButton("btnLevelOneCallback"));
    ASSERT_TRUE(tapButton("btnStage6Callback"));
    memory = enterStage("PKGameMemoryScene");
    ASSERT_NE(memory, nullptr);
    ASSERT_TRUE(clearLevel(memory));
    EXPECT_EQ(screenName(), "PKLevelSelectScene") << "no bonus pop-up the second time";
    EXPECT_EQ(director()->getSceneCount(), 2u);
    EXPECT_EQ(videoGives(), 0);
    EXPECT_EQ(balance("level_one_movie"), 1);
}

}  // namespace
