/*
 * Runs RVSplashScreen with chosen images and checks the order of its init steps, the background
 * loading, the moment it leaves and what it cleans up. TestSplash notes the steps and, in place of
 * opening a game screen, notes the time and switches to an empty scene. Where timing matters, a
 * test first fixes the frame in which images arrive, then counts frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/Bridge.h"
#include "engine/base/GLView.h"
#include "engine/base/Scheduler.h"
#include "engine/base/SharedInstance.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "framework/FrameworkTest.h"
#include "framework/RVSplashScreen.h"
#include "support/FramePump.h"
#include "support/ImageFiles.h"

using namespace engine;

namespace {

// A splash of the given images that records when it leaves, then replaces itself.
class TestSplash : public RVSplashScreen {
public:
    // The images have to be set before init runs, because init already asks for the queue; that is
    // why the object is built by hand here.
    static TestSplash* make(const std::vector<std::string>& images) {
        auto* s = new TestSplash();
        s->images = images;
        if (!s->init()) {
            delete s;
            return nullptr;
        }
        s->autorelease();
        return s;
    }
    void initParams() override {
        RVSplashScreen::initParams();
        steps.push_back("initParams");
    }
    bool setupViews() override {
        // Noted before the base runs, so the entry shows the position the screen has on entering
        // this step.
        steps.push_back("setupViews at " + std::to_string(int(getPositionY())));
        return RVSplashScreen::setupViews();
    }
    void addResourcesToQueue() override {
        steps.push_back("queue at " + std::to_string(int(getPositionY())));
        for (const auto& image : images) queue.push_back(image);
    }
    void launchNextScene(float) override {
        // This is the screen's own clock, not the test's frame count. A second entry would mean
        // that it left twice.
        launches.push_back(elapsed);
        Director::getInstance()->replaceScene(Scene::create());
    }
    std::vector<std::string> images;
    std::vector<std::string> steps;
    std::vector<float> launches;
};

class LoadSceneTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // These two are written for the tests; missing.png is left out on purpose.
        testimages::writePng(writablePath() + "Default.png", 64, 96);
        testimages::writePng(writablePath() + "logo.png", 8, 8);
    }
    // The splash on screen in a scene of its own.
    TestSplash* runSplash(const std::vector<std::string>& images) {
        TestSplash* splash = TestSplash::make(images);
        // A caller therefore has to release the splash when it is done.
        splash->retain();  // outlives its scene, for the checks
        Scene* scene = Scene::create();
        scene->addChild(splash);
        director()->runWithScene(scene);
        return splash;
    }
};

TEST_F(LoadSceneTest, InitPlacesTheScreenAfterItsViewsAndBeforeItsQueue) {
    // A 640 x 960 frame shows the middle of the design area: the visible origin is (0, 88).
    director()->getOpenGLView()->setFrameSize(640, 960);
    director()->getOpenGLView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::NO_BORDER);
    TestSplash* splash = TestSplash::make({"Default.png"});
    ASSERT_NE(splash, nullptr);
    // The views are set up at 0 and the queue is filled at 88, so the move to the visible origin
    // lies between the two.
    EXPECT_EQ(splash->steps, (std::vector<std::string>{"initParams", "setupViews at 0", "queue at 88"}));
    EXPECT_EQ(splash->getPosition(), Vec2(0, 88));
    EXPECT_TRUE(director()->getScheduler()->isUpdateScheduled(splash));
}

TEST_F(LoadSceneTest, QueueLoadsInTheBackgroundAndEveryCompletionCounts) {
    TestSplash* splash = runSplash({"Default.png", "missing.png", "logo.png"});
    EXPECT_EQ(splash->getLoadedCount(), 0);
    EXPECT_EQ(splash->getQueue().size(), 3u);
    EXPECT_EQ(splash->getColor(), Color3B::WHITE);
    EXPECT_EQ(splash->getEndColor(), Color3B::WHITE);
    // Loading takes an unknown number of frames here, so the test pumps until the count is
    // reached. The missing image counts as well; otherwise the count would stop at 2.
    ASSERT_TRUE(pumpFramesUntil([&] { return splash->getLoadedCount() == 3; }));
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("Default.png"), nullptr);
    // Having everything loaded is not enough to leave before the six seconds are over.
    EXPECT_TRUE(splash->launches.empty());
    splash->release();
}

TEST_F(LoadSceneTest, SplashLeavesAtTheFirstTestAfterSixSecondsOnceTheImageIsIn) {
    struct Case {
        const char* what;
        float dt;
        int arrivalFrame;  // the image arrives in this frame; the screen has been on for the ones before
        float leaveAfter, leaveBy;
    };
    // An image due in frame 13 at 0.1 s a frame has 12 frames before it, or 1.2 s. In the second
    // case the steps of 0.25 s add up without rounding, so the clock reads exactly 6.0, which is
    // not yet enough, and 6.25 is the next chance. In the third the splash leaves as the image
    // arrives, with a margin for the rounding of 0.1.
    const Case cases[] = {
        {"arrives at 1.2 s", 0.1f, 13, 6.0f, 6.2f},
        {"arrives at exactly 6.0 s", 0.25f, 25, 6.0f, 6.25f},
        {"arrives at 7.0 s", 0.1f, 71, 6.95f, 7.05f},
    };
    for (const Case& c : cases) {
        // The previous case left a scene running; a new director lets runSplash start from
        // nothing.
        engine::rebuildSharedInstance<engine::Director>();
        TextureCache::getInstance()->removeAllTextures();  // a cached image would arrive at once
        // Set before the splash exists, so that it applies to the load the splash asks for.
        TextureCache::getInstance()->setAsyncLatencyFrames(c.arrivalFrame);
        TestSplash* splash = runSplash({"Default.png"});
        std::vector<float> seenAtArrival;
        int frameNo = 0;
        // The limit turns a splash that never leaves into a failed check instead of an endless
        // loop.
        while (splash->launches.empty() && frameNo < 200) {
            ++frameNo;
            frame(c.dt);
            if (frameNo == c.arrivalFrame - 1) {
                EXPECT_EQ(splash->getLoadedCount(), 0) << c.what;
            }
            if (frameNo == c.arrivalFrame) {
                EXPECT_GE(splash->getLoadedCount(), 1) << c.what;
            }
        }
        ASSERT_EQ(splash->launches.size(), 1u) << c.what;
        EXPECT_GT(splash->launches[0], c.leaveAfter) << c.what;
        EXPECT_LE(splash->launches[0], c.leaveBy) << c.what;
        // Another 10 s or 25 s, depending on the step, in which it must not leave again.
        frames(100, c.dt);
        EXPECT_EQ(splash->launches.size(), 1u) << c.what;
        splash->release();
    }
}

TEST_F(LoadSceneTest, SplashWithAnEmptyQueueNeverLeavesAndStopsCountingAfterAMinute) {
    TestSplash* splash = runSplash({});
    // 70 s in steps of 0.1. The clock stops with the first step past 60, so it ends at most one
    // step beyond, and the last 0.01 of the bound allows for rounding.
    frames(700, 0.1f);
    EXPECT_TRUE(splash->launches.empty());
    EXPECT_GT(splash->getElapsed(), 60.0f);
    EXPECT_LT(splash->getElapsed(), 60.11f);
    splash->release();
}

TEST_F(LoadSceneTest, LeavingRemovesTheSplashSelectorGroup) {
    // The image is there almost at once, so the six seconds alone decide when the splash leaves.
    TextureCache::getInstance()->setAsyncLatencyFrames(1);
    TestSplash* splash = runSplash({"Default.png"});
    Node* other = Node::create();
    bridge::addSelector("splashScene", "onSplashReply", nullptr, splash);
    bridge::addSelector("otherScene", "onOtherReply", nullptr, other);
    // These 60 frames make 6.0 s, at which the splash is still on and its selector still
    // registered; the next two take it past the limit.
    frames(60, 0.1f);
    EXPECT_TRUE(bridge::hasSelector("onSplashReply"));
    frames(2, 0.1f);
    ASSERT_EQ(splash->launches.size(), 1u);
    frame();  // the replacement takes effect
    EXPECT_FALSE(splash->isRunning());
    EXPECT_FALSE(bridge::hasSelector("onSplashReply"));
    EXPECT_TRUE(bridge::hasSelector("onOtherReply"));
    // Leaving the splash does not touch this group, so the test removes what it added.
    bridge::removeSelectorsInGroup("otherScene");
    splash->release();
}

}  // namespace
