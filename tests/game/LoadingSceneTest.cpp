#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/TextureCache.h"
#include "game/OverlayFixture.h"
#include "game/PKLevelLoadingScene.h"

using namespace engine;

namespace {

// Level selection (the fixture's running scene) pushes the loading scene of the chosen stage.
class LoadingSceneTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        // Gives every test a quick, fixed load time. Tests that need slower loads set their own
        // value before they create the loading scene, since its images are requested from then on.
        TextureCache::getInstance()->setAsyncLatencyFrames(1);
    }
    // One frame has already run when this returns, and runUntilLeft does not count it. The scene
    // is later replaced, so a caller that reads it after that must hold it in a RefPtr.
    PKLevelLoadingScene* push() {
        Scene* loadingScene = PKLevelLoadingScene::createScene();
        director()->pushScene(loadingScene);
        frame();
        return firstChild<PKLevelLoadingScene>(loadingScene);
    }
    // Frames until the loading scene is no longer running; answers the seconds it took.
    float runUntilLeft(Scene* loadingScene, float limit = 10) {
        float t = 0;
        // The limit ends the loop for a scene that never leaves. The time returned is then about
        // the limit, which fails the caller's upper bound.
        while (director()->getRunningScene() == loadingScene && t < limit) {
            frame();
            t += 1.0f / 60;
        }
        return t;
    }
    // The name of the game scene stand-in now running, "" for none.
    static std::string runningGameScene() {
        Scene* running = director()->getRunningScene();
        if (!running || running->getChildrenCount() != 1) return "";
        return running->getChildren().at(0)->getName();
    }
};

TEST_F(LoadingSceneTest, QueuesTheStagesImagesInOrder) {
    const std::vector<std::string> characters = {"game/tv_normal_1.png", "game/tv_normal_2.png",
                                                 "game/tv_good_1.png",   "game/tv_good_2.png",
                                                 "game/tv_bad_1.png",    "game/tv_bad_2.png"};
    const std::vector<std::string> objectsAndCoins = {"game/object_1.png", "game/object_2.png",
                                                      "game/object_3.png", "game/coin_1.png",
                                                      "game/coin_2.png",   "game/coin_3.png"};
    // Puts a stage's own images after the twelve shared ones: stage 1 adds 2 for 14 in all, stage
    // 2 adds 6 for 18. The vectors are compared whole, so order counts as well as content.
    auto queue = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = characters;
        all.insert(all.end(), objectsAndCoins.begin(), objectsAndCoins.end());
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    struct Case {
        int level, stage;
        std::vector<std::string> images;
    } cases[] = {
        // No hazards, no path ends.
        {1, 1, queue({"game/step_normal.png", "game/step_over.png"})},
        {1, 2,
         queue({"game/hazard_1.png", "game/hazard_2.png", "game/step_normal.png", "game/step_over.png",
                "game/step_start.png", "game/step_end.png"})},
    };
    for (const auto& c : cases) {
        select(c.level, c.stage);
        // The scene is never pushed: the list of names is complete as soon as the scene is
        // created.
        RefPtr<PKLevelLoadingScene> loading = PKLevelLoadingScene::create();
        EXPECT_EQ(loading->getImageNames(), c.images) << c.level << "/" << c.stage;
    }
    EXPECT_TRUE(log.contains("resources added to queue"));
}

TEST_F(LoadingSceneTest, CreateSceneShowsTheBannerAndTheLoadingAnimation) {
    select(1, 1);
    PKLevelLoadingScene* loading = push();
    ASSERT_NE(loading, nullptr);
    ASSERT_FALSE(bridge::outbox().empty());
    EXPECT_EQ(bridge::outbox().front().name, "showBanner");
    EXPECT_EQ(bridge::outbox().front().param("to_be_called"), "showBanner");
    PKAnimationScreen* overlay = loading->getLoadingOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), PKLevelLoadingScene::kOverlayZOrder);
    ASSERT_NE(overlay->getArmature(), nullptr);
    EXPECT_EQ(overlay->getArmature()->getArmatureName(), "PKLoadingAnimation");
    // 0.6 of the height 1136 puts the animation at y = 681.6.
    EXPECT_EQ(overlay->getArmature()->getPosition(), Vec2(320, 0.6f * 1136));
    EXPECT_EQ(loading->getColor(), Color3B(0, 205, 251));
    EXPECT_EQ(loading->getEndColor(), Color3B(175, 241, 240));
}

// Stages 1 and 4 lead to the same scene, so the logged line is what tells their kinds apart.
TEST_F(LoadingSceneTest, EachKindLeavesForItsSceneAfterThreeAndAHalfSeconds) {
    struct Case {
        int stage;  // of level 1
        const char* logged;
        const char* next;
    } cases[] = {
        {1, "loading complete", "PKGamePatternScene"},
        {2, "loading collect", "PKGameChefScene"},
        {3, "loading repeat", "PKGameMemoryScene"},
        {4, "loading complete with time", "PKGamePatternScene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        select(1, c.stage);
        log.clear();
        RefPtr<PKLevelLoadingScene> loading = push();  // checked after it is replaced
        Scene* loadingScene = director()->getRunningScene();
        const int images = static_cast<int>(loading->getImageNames().size());
        const float took = runUntilLeft(loadingScene);
        EXPECT_GT(took, 3.5f);
        // The window of 0.1 s is six frames, enough to absorb the uncounted frame and float
        // rounding in the sum.
        EXPECT_LT(took, 3.6f);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(log.contains("all resources ready"));
        EXPECT_EQ(runningGameScene(), c.next);
        // The two are the fixture's scene and the game scene. A push would have left the loading
        // scene between them and made three.
        EXPECT_EQ(director()->getSceneCount(), 2u);  // replaced, not pushed
        EXPECT_GE(loading->getLoadedCount(), images);
        // Removes the game scene, so the next row again starts from the fixture's scene alone.
        director()->popScene();
        frame();
    }
}

TEST_F(LoadingSceneTest, CachedImagesStillWaitAndSlowLoadsLeaveAtTheLastCompletion) {
    select(1, 1);
    {
        // The probe is never shown. It only supplies the names, so that the images are in the
        // cache before the real loading scene asks for them.
        RefPtr<PKLevelLoadingScene> probe = PKLevelLoadingScene::create();
        for (const auto& name : probe->getImageNames()) TextureCache::getInstance()->addImage(name);
    }
    RefPtr<PKLevelLoadingScene> cached = push();
    // All images are counted after the single frame in push, yet the scene must still stay its
    // full 3.5 s.
    EXPECT_EQ(cached->getLoadedCount(), static_cast<int>(cached->getImageNames().size()));
    const float waited = runUntilLeft(director()->getRunningScene());
    EXPECT_GT(waited, 3.5f);
    EXPECT_LT(waited, 3.6f);
    director()->popScene();
    frame();

    // Without this the images cached above would complete early and the long latency would have no
    // effect.
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->setAsyncLatencyFrames(300);  // 5 s at 60 frames a second
    push();
    const float slow = runUntilLeft(director()->getRunningScene());
    // The last image arrives after 300 / 60 = 5 s, past the 3.5 s minimum, so here the completion
    // and not the timer decides when to leave.
    EXPECT_GT(slow, 4.95f);
    EXPECT_LT(slow, 5.05f);
    EXPECT_EQ(runningGameScene(), "PKGamePatternScene");
}

TEST_F(LoadingSceneTest, AfterAMinuteTheClockStopsAndTheLastCompletionLeavesAtOnce) {
    select(1, 1);
    TextureCache::getInstance()->setAsyncLatencyFrames(3720);  // 62 s
    RefPtr<PKLevelLoadingScene> loading = push();
    // The wait is 3720 / 60 = 62 s, so the default limit of 10 s would end the loop far too soon.
    const float took = runUntilLeft(director()->getRunningScene(), 70);
    EXPECT_GT(took, 61.9f);
    EXPECT_LT(took, 62.1f);
    // Elapsed time stops just past 60 s although about 62 s go by, so leaving at 62 s must come
    // from the last completion.
    EXPECT_GT(loading->getElapsed(), 60.0f);
    EXPECT_LT(loading->getElapsed(), 60.1f);
    EXPECT_EQ(runningGameScene(), "PKGamePatternScene");
}

TEST_F(LoadingSceneTest, AnUnknownKindPopsBackToLevelSelection) {
    // A stored configuration whose first stage has kind 4.
    auto* files = FileUtils::getInstance();
    std::string text = files->getStringFromFile("game_configuration.plist");
    const std::string kind = "<key>type</key>\n\t\t\t\t\t<integer>0</integer>";
    // The pattern includes the file's exact tabs and line break. A change in its layout stops the
    // test here instead of leaving the kind unedited. Only the first match is replaced.
    ASSERT_NE(text.find(kind), std::string::npos);
    text.replace(text.find(kind), kind.size(), "<key>type</key>\n\t\t\t\t\t<integer>4</integer>");
    ASSERT_TRUE(files->writeStringToFile(text, writablePath() + "game_configuration.plist"));
    // The configuration has to be read again after the edited copy is written, and before the
    // stage is selected.
    PKModelGameController::getInstance()->initialize();
    select(1, 1);
    const int read = PKModelGameController::getInstance()->getSelectedPhase().getPhaseType();
    // Makes sure the edit reached the model: with a kind from 0 to 3 the scene would leave for a
    // game and the test would prove nothing.
    ASSERT_TRUE(read < 0 || read > 3) << read;
    push();
    runUntilLeft(director()->getRunningScene());
    EXPECT_TRUE(log.contains("error loading level"));
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(LoadingSceneTest, ALoadingSceneFreedBeforeItsImagesArriveGetsNoCallback) {
    select(1, 1);
    TextureCache::getInstance()->setAsyncLatencyFrames(10);
    // The result is not kept, so nothing but the pool holds the scene.
    PKLevelLoadingScene::create();
    frame();  // the end-of-frame pool frees it
    log.clear();
    // Twenty frames go well past the latency of ten, so the images arrive after the scene is gone.
    frames(20);
    EXPECT_FALSE(log.contains("all resources ready"));
    // The texture shows that the loads did finish, so the missing log line means that the freed
    // scene was not called, not that nothing arrived.
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("game/step_normal.png"), nullptr);
}

}  // namespace
