/*
 * Launches the whole GameApplication on the sample package and checks what start-up leaves behind:
 * the first-launch gift, the view and its content scale, the search paths, the splash, and the
 * reaction to going to the background. The fixture builds on EngineTest directly and sets no view,
 * because providing one is part of what launch does. restart() imitates a new process, so whatever
 * a second launch knows of the first comes from the writable folder.
 */
#include <climits>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Application.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/SharedInstance.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Scene.h"
#include "framework/GameApplication.h"
#include "framework/UTSoundManager.h"
#include "menus/PKSplashScreen.h"
#include "store/StoreEventHandler.h"
#include "store/StoreInventory.h"
#include "support/EngineTest.h"

namespace {

class GameApplicationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSamplePackage();
    }
    void TearDown() override {
        // The application goes before the engine state it runs on is torn down.
        app.reset();
        EngineTest::TearDown();
    }
    void useSamplePackage() {
        auto* files = engine::FileUtils::getInstance();
        files->setResourceRoot(VUDI_PACKAGE_DIR);
        files->setWritablePath(writablePath());
        // Left empty so that the paths found after a launch are the ones the launch added.
        files->setSearchPaths({});
    }
    // A new process on the same device: everything in memory is gone, the writable folder stays.
    void restart() {
        // The order matters: first the application, then the objects still waiting in the
        // autorelease pool, and last the shared instances those may still use.
        app.reset();
        engine::AutoreleasePool::getInstance()->clear();
        engine::rebuildSharedInstances();
        // The rebuilt instances have lost the folders, so they are set again.
        useSamplePackage();
    }
    void launch() {
        app = std::make_unique<GameApplication>();
        EXPECT_TRUE(app->launch());
    }
    // The view a host makes before launch.
    void hostView(float width, float height, int dpi) {
        auto* view = engine::GLView::create("host");
        view->setFrameSize(width, height);
        // A launch that finds a view keeps it and creates none. Call this after restart(), which
        // rebuilds the director that holds the view.
        engine::Director::getInstance()->setOpenGLView(view);
        engine::Device::setDPI(dpi);
    }
    // Coins, time accelerators, solve accelerators: the order of the expected vectors below.
    std::vector<int> giftBalances() {
        auto* inventory = store::StoreInventory::getInstance();
        return {inventory->getItemBalance("pomkin_coins"), inventory->getItemBalance("accelerator_time"),
                inventory->getItemBalance("accelerator_solve")};
    }

    std::unique_ptr<GameApplication> app;
};

}  // namespace

TEST_F(GameApplicationTest, TheFirstLaunchGivesTheGiftOnce) {
    launch();
    EXPECT_EQ(giftBalances(), (std::vector<int>{20, 5, 3}));
    EXPECT_TRUE(log.contains("Pomkin Store Event Handler >>> CurrencyBalanceChanged"));
    restart();
    launch();
    // A second gift would make these 40, 10 and 6.
    EXPECT_EQ(giftBalances(), (std::vector<int>{20, 5, 3}));
}

TEST_F(GameApplicationTest, TheFirstLaunchFlagAndTheGiftReachTheDiskInOneWrite) {
    // What the disk holds at each gift's balance event, and once launch is done.
    auto onDisk = [] {
        // Parses the file afresh, since UserDefault may hold values in memory that have not been
        // written yet.
        engine::ValueMap stored =
            engine::FileUtils::getInstance()->getValueMapFromFile(engine::UserDefault::getFilePath());
        std::string seen = stored.count("app_first_lauch") ? "flag" : "no flag";
        for (const char* item : {"pomkin_coins", "accelerator_time", "accelerator_solve"}) {
            auto it = stored.find(store::StoreInventory::balanceKey(item));
            // A dash means the key is absent, which differs from a stored balance of 0.
            seen += " " + (it == stored.end() ? std::string("-") : std::to_string(it->second.asInt()));
        }
        return seen;
    };
    std::vector<std::string> seen;
    // Lives on the stack, so it has to be removed from the centre before the test ends.
    struct Observer : engine::Ref {
    } observer;
    auto* centre = engine::NotificationCenter::getInstance();
    // The coins raise the currency event and the two accelerators the good event, which makes
    // three entries in all.
    for (const char* event : {store::EVENT_CURRENCY_BALANCE_CHANGED, store::EVENT_GOOD_BALANCE_CHANGED})
        centre->addObserver(
            &observer, [&](engine::Ref*) { seen.push_back(onDisk()); }, event);
    // The gift is given inside launch, so the observers have to be in place before it.
    launch();
    centre->removeAllObservers(&observer);
    // A crash at any of these moments leaves neither the flag nor any of the gift.
    EXPECT_EQ(seen, (std::vector<std::string>(3, "no flag - - -")));
    EXPECT_EQ(onDisk(), "flag 20 5 3");
}

TEST_F(GameApplicationTest, AFailedGiftGiveIsLoggedAndTheOthersStillHappen) {
    // Coins already at the top of the range: the 20 more cannot be given.
    engine::UserDefault::getInstance()->setIntegerForKey(store::StoreInventory::balanceKey("pomkin_coins"),
                                                         INT_MAX);
    // The gift of 20 would take the coins past INT_MAX, so that give fails and leaves the balance
    // as it was; the two accelerators follow regardless.
    launch();
    EXPECT_EQ(giftBalances(), (std::vector<int>{INT_MAX, 5, 3}));
    EXPECT_TRUE(log.contains("GameApplication::giveItem error: balance of pomkin_coins would overflow"));
}

TEST_F(GameApplicationTest, ContentScaleFollowsFrameWidthAndDensity) {
    struct Case {
        float width;
        int dpi;
        float scale;
    };
    // Widths up to 1136 keep a scale of 1. Above that, the 1200 and 1280 rows at 160 dpi fit 2 *
    // width / 1136 - 1, for example 2 * 1.12676 - 1 = 1.25352, while 2272 gets 2 and not 3. At 320
    // dpi the plain ratio holds, 1536 / 1136 = 1.35211. The wide rows at 480 dpi give 1.23 for
    // both widths, and those at 240 and 213 dpi stay at 1.
    const Case cases[] = {
        {1080, 160, 1.0f},  {1136, 480, 1.0f},     {1136, 160, 1.0f},     {1280, 160, 1.25352f},
        {2272, 160, 2.0f},  {1200, 160, 1.11268f}, {1536, 320, 1.35211f}, {1500, 480, 1.23f},
        {2000, 480, 1.23f}, {1500, 240, 1.0f},     {1500, 213, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " px at " + std::to_string(c.dpi) + " dpi");
        // Each case needs a first launch of its own, with the host's view put in between restart
        // and launch.
        restart();
        hostView(c.width, 1920, c.dpi);
        engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        launch();
        // The expected scales are rounded to five decimals, hence the tolerance.
        EXPECT_NEAR(engine::Director::getInstance()->getContentScaleFactor(), c.scale, 1e-5);
        EXPECT_EQ(engine::Director::getInstance()->getOpenGLView(), view);
        EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
        // The design width stays 640 whatever the frame; the density shows in the content scale
        // factor alone.
        EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, 640);
    }
}

TEST_F(GameApplicationTest, WithoutAViewOneIsCreatedNamedAfterTheGame) {
    launch();
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Pomkin Velmora's Vudidizer");
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
}

TEST_F(GameApplicationTest, ResourceFoldersGoInFrontOfTheSearchPaths) {
    launch();
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"Published-Mobile/resources-phonehd", "Published-Mobile"}));
    restart();
    // Set before the launch, which puts its own two folders in front and keeps this one behind
    // them.
    engine::FileUtils::getInstance()->setSearchPaths({"extra"});
    launch();
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"Published-Mobile/resources-phonehd", "Published-Mobile", "extra"}));
}

TEST_F(GameApplicationTest, TheSplashIsRunningAfterTheFirstFrame) {
    launch();
    auto* director = engine::Director::getInstance();
    // Launch only hands the splash scene to the director; it becomes the running scene in the
    // first frame.
    EXPECT_EQ(director->getRunningScene(), nullptr);
    director->mainLoop(1.0f / 60.0f);
    engine::Scene* scene = director->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(director->getSceneCount(), 1u);
    ASSERT_EQ(scene->getChildrenCount(), 1);
    auto* splash = dynamic_cast<PKSplashScreen*>(scene->getChildren().front());
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getQueue(), std::vector<std::string>{"Default.png"});
}

TEST_F(GameApplicationTest, BackgroundStopsFramesAndPausesMusicOnlyWhenSwitchedOn) {
    std::string track = writablePath() + "music.mp3";
    // A few bytes of text will do as a track, since the test follows the player's state and not
    // its sound.
    std::ofstream(track) << "music";
    launch();
    auto* director = engine::Director::getInstance();
    auto* audio = engine::AudioEngine::getInstance();
    // Music has to be switched on for the two transitions to pause and resume it.
    UTSoundManager::Instance()->setMusicEnabled(true);
    audio->playBackgroundMusic(track, true);

    app->enterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    app->enterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    // Music the player switched off stays paused across both transitions.
    UTSoundManager::Instance()->setMusicEnabled(false);
    // Cleared after the switch, so that pausing the track there does not count. An empty journal
    // at the end then means that neither transition touched the audio.
    audio->clearJournal();
    app->enterBackground();
    EXPECT_FALSE(director->isAnimating());
    app->enterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    EXPECT_TRUE(audio->getJournal().empty());
}
