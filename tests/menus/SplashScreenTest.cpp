/*
 * Drives the splash screen frame by frame and measures when the running scene changes. Each case
 * starts from a rebuilt director and an empty texture cache, then sets how long a frame lasts and
 * how many frames the image takes to arrive. The messages are read once to discard old ones and
 * again after each screen opens, so each check sees only what was sent since the last read.
 */
#include <gtest/gtest.h>

#include "engine/base/SharedInstance.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/Transition.h"
#include "menus/MenuFixture.h"
#include "menus/PKInitialMenu.h"
#include "menus/PKSplashScreen.h"

using namespace engine;

namespace {

class SplashScreenTest : public MenuFixture {};

TEST_F(SplashScreenTest, ReadsItsFileReportsOnceAndFadesToTheMainMenuOnceTheImageIsInAfterSixSeconds) {
    struct Case {
        const char* what;
        float dt;
        int arrivalFrame;
        float leaveAfter, leaveBy;  // a timer's hand-over shows a frame later
    } cases[] = {
        {"image at 2 s: the timer of the remaining 4 s", 0.1f, 20, 6.0f, 6.25f},
        {"image at 7 s: at once", 0.1f, 70, 6.95f, 7.05f},
        {"exactly 6.0 s at the test: tested again after more time", 0.25f, 24, 6.25f, 6.55f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::rebuildSharedInstance<engine::Director>();
        TextureCache::getInstance()->removeAllTextures();
        TextureCache::getInstance()->setAsyncLatencyFrames(c.arrivalFrame);
        messages();
        Scene* splashScene = PKSplashScreen::createScene();
        director()->runWithScene(splashScene);
        frame(0);
        ASSERT_EQ(splashScene->getChildrenCount(), 1u);
        auto* splash = dynamic_cast<PKSplashScreen*>(splashScene->getChildren().at(0));
        ASSERT_NE(splash, nullptr);
        Node* root = nullptr;
        for (Node* child : splash->getChildren())
            if (child->getLocalZOrder() == PKSplashScreen::kSceneFileZOrder) root = child;
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getChildrenCount(), 1u);  // the file's image
        EXPECT_EQ(messages(), std::vector<std::string>{"trackEvent screen/splash/User opened splash screen"});
        EXPECT_EQ(splash->getQueue(), std::vector<std::string>{"Default.png"});
        float time = 0;
        // The limit of 10 s ends the loop if the scene never changes, and the check against
        // leaveBy then fails.
        while (director()->getRunningScene() == splashScene && time < 10) {
            frame(c.dt);
            time += c.dt;
        }
        // Quarter seconds add up without rounding, so in the third case a change at 6.25 fails
        // this strict comparison and one at 6.5 passes.
        EXPECT_GT(time, c.leaveAfter);
        EXPECT_LE(time, c.leaveBy);
        auto* fade = dynamic_cast<TransitionFade*>(director()->getRunningScene());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
        // Lets the 0.5 s fade run out; until then the running scene is the transition and not the
        // menu.
        frames(40);
        Scene* menuScene = director()->getRunningScene();
        ASSERT_EQ(menuScene->getChildrenCount(), 1u);
        EXPECT_NE(dynamic_cast<PKInitialMenu*>(menuScene->getChildren().at(0)), nullptr);
        EXPECT_EQ(messages(),
                  std::vector<std::string>{"trackEvent screen/initial_menu/User opened initial menu screen"});
    }
}

}  // namespace
