/*
 * Tests RVBaseScene through two screens, one that journals the hooks the base calls and one that
 * keeps the base's handlers. The fixture sets up a cropped view whose visible origin is not zero,
 * so a wrong position or a wrong order of steps shows up in the numbers. Tests of what init leaves
 * behind just create a screen; those that need frames, keys or scene changes put it on screen with
 * runScreen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Scheduler.h"
#include "engine/events/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "framework/FrameworkTest.h"
#include "framework/RVBaseScene.h"
#include "support/ImageFiles.h"

using namespace engine;

namespace {

// Outside the screen because the hooks already write here during create(), before a test has a
// pointer to it. SetUp empties it for each test.
std::vector<std::string> journal;

// A screen that writes what the base calls, and what it finds when its hooks run.
class ProbeScreen : public RVBaseScene {
public:
    ENGINE_CREATE_FUNC(ProbeScreen)
    void initParams() override {
        // The base goes first, so the entry shows what it leaves: the size is already the visible
        // 960, the position still 0.
        RVBaseScene::initParams();
        journal.push_back("initParams at " + std::to_string(int(getPositionY())) + " of " +
                          std::to_string(int(getContentSize().height)));
    }
    bool setupViews() override {
        RVBaseScene::setupViews();
        // The suffixes tell whether the overlay and the keypad are ready at this point. The
        // expected entry has neither, so both come after this hook, while the move to 88 comes
        // before it.
        journal.push_back("setupViews at " + std::to_string(int(getPositionY())) +
                          (progressLayer ? " overlay" : "") + (isKeypadEnabled() ? " keys" : ""));
        return false;  // not examined
    }
    // The question mark would betray a sender other than the screen itself.
    void onBackButtonReleased(Ref* sender) override { journal.push_back(sender == this ? "back" : "back?"); }
    void onMenuButtonReleased(Ref* sender) override { journal.push_back(sender == this ? "menu" : "menu?"); }
    UTSoundManager* sound() const { return soundManager; }
    UTToastNotification* sharedToast() const { return toast; }
};

// Keeps every handler of the base.
class PlainScreen : public RVBaseScene {
public:
    ENGINE_CREATE_FUNC(PlainScreen)
};

class BaseSceneTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        journal.clear();
        // A 640 x 960 frame shows the middle of the design area: the visible origin is (0, 88).
        GLView* view = director()->getOpenGLView();
        view->setFrameSize(640, 960);
        // NO_BORDER takes the larger of 640 / 640 and 960 / 1136, which is 1. So 960 of the 1136
        // units are visible, and the other 176 are split into 88 below and 88 above.
        view->setDesignResolutionSize(640, 1136, ResolutionPolicy::NO_BORDER);
    }
    template <class T>
    T* runScreen() {
        T* screen = T::create();
        Scene* scene = Scene::create();
        scene->addChild(screen);
        // The first screen of a test starts the director; a later one replaces the running scene,
        // so a test can run two screens in turn.
        if (director()->getRunningScene())
            director()->replaceScene(scene);
        else
            director()->runWithScene(scene);
        // The scene change takes effect in a frame, which also gives the screen its first update.
        frame();
        return screen;
    }
};

TEST_F(BaseSceneTest, InitRunsItsStepsInOrder) {
    ProbeScreen* screen = ProbeScreen::create();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"initParams at 0 of 960", "setupViews at 88"}));
    EXPECT_EQ(screen->getPosition(), Vec2(0, 88));
    EXPECT_EQ(screen->getContentSize(), Size(640, 960));
    EXPECT_EQ(screen->getColor(), Color3B::WHITE);
    EXPECT_TRUE(screen->isKeypadEnabled());
    EXPECT_EQ(MenuItemFont::getFontSize(), 44);
    ASSERT_NE(screen->getProgressLayer(), nullptr);
    EXPECT_EQ(screen->getProgressLayer()->getParent(), screen);
    EXPECT_EQ(screen->getProgressLayer()->getLocalZOrder(), 200);
    EXPECT_FALSE(screen->getProgressLayer()->isShowing());
    EXPECT_EQ(screen->sound(), UTSoundManager::Instance());
    EXPECT_EQ(screen->sharedToast(), UTToastNotification::getInstance());
    EXPECT_EQ(screen->getMenu(), nullptr);
    // No frame has run since create(), so the update is still scheduled here; the next test shows
    // the first call removing it.
    EXPECT_TRUE(director()->getScheduler()->isUpdateScheduled(screen));
}

TEST_F(BaseSceneTest, BaseUpdateUnschedulesItselfOnItsFirstCall) {
    PlainScreen* screen = runScreen<PlainScreen>();
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(screen));
}

TEST_F(BaseSceneTest, DeviceKeysReachTheirHandlers) {
    runScreen<ProbeScreen>();
    // The probe overrides the back and menu handlers alone, so a home release goes to the base and
    // adds nothing to the journal.
    for (int code : {6, 7, 15, 18, 3}) Input::keyReleased(code);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"initParams at 0 of 960", "setupViews at 88", "back", "menu"}));

    runScreen<PlainScreen>();
    // Cleared after the screen is up, because the whole log is compared below and start-up lines
    // would spoil it.
    log.clear();
    for (int code : {6, 18, 15, 7}) Input::keyReleased(code);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"RVBaseScene::back button was released",
                                                     "RVBaseScene::home button was released",
                                                     "RVBaseScene::menu button was released"}));
}

TEST_F(BaseSceneTest, PushFadesInHalfASecondAndPopHasNoTransition) {
    PlainScreen* screen = runScreen<PlainScreen>();
    Scene* root = director()->getRunningScene();
    Scene* next = Scene::create();
    screen->pushScene(next);
    // At 0.1 s the fade is still under way, so the running scene is the transition, with the new
    // scene inside it.
    frame(0.1f);
    auto* fade = dynamic_cast<TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    EXPECT_EQ(fade->getInScene(), next);
    // Brings the total to 0.7 s, past the 0.5 s fade. The new scene then runs by itself and the
    // old one waits below it, hence a count of 2.
    frames(6, 0.1f);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(director()->getSceneCount(), 2u);

    screen->popLastScene();
    // One ordinary frame is enough, since there is no fade to wait for.
    frame();
    EXPECT_EQ(director()->getRunningScene(), root);
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(BaseSceneTest, MenusLoadingAndErrorsUseTheScreensFurniture) {
    PlainScreen* screen = runScreen<PlainScreen>();
    // The item list is still empty, and in that case no menu is made.
    screen->createMenu();
    EXPECT_EQ(screen->getMenu(), nullptr);
    screen->disableMenu();  // no menu: nothing

    screen->getMenuItems().pushBack(MenuItemFont::create("play"));
    // The argument becomes the z order of the menu.
    screen->createMenu(5);
    ASSERT_NE(screen->getMenu(), nullptr);
    EXPECT_EQ(screen->getMenu()->getParent(), screen);
    EXPECT_EQ(screen->getMenu()->getLocalZOrder(), 5);
    EXPECT_EQ(screen->getMenu()->getPosition(), Vec2(0, 88));

    screen->showLoading();
    EXPECT_TRUE(screen->getProgressLayer()->isShowing());
    EXPECT_FALSE(screen->getMenu()->isEnabled());

    // Both arguments may be null. The error takes down the overlay and enables the menu again,
    // undoing showLoading, and the toast falls back to kError_000.
    screen->onError(nullptr, nullptr);
    EXPECT_FALSE(screen->getProgressLayer()->isShowing());
    EXPECT_TRUE(screen->getMenu()->isEnabled());
    ValueMap reply{{"errorKey", Value("kError_042")}};
    screen->onError(nullptr, &reply);
    const auto& labels = UTToastNotification::getInstance()->getLabels();
    // No frame runs between the two errors, so the first toast is still listed beside the second.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels.at(0)->getString(), "kError_000");
    EXPECT_EQ(labels.at(1)->getString(), "kError_042");
    EXPECT_EQ(labels.at(1)->getTextColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(labels.at(1)->getParent(), screen);
}

TEST_F(BaseSceneTest, BackgroundIsAColourOrAnImageAtTheVisibleCentre) {
    // The writable folder is one of the fixture's search paths, so the bare file name is found.
    testimages::writePng(writablePath() + "backdrop.png", 16, 16);
    PlainScreen* screen = PlainScreen::create();
    screen->setupBackground(Color3B(10, 20, 30));
    EXPECT_EQ(screen->getColor(), Color3B(10, 20, 30));
    // The overlay is already a child, so the checks compare with this count and not with zero.
    ssize_t children = screen->getChildrenCount();
    screen->setupBackground(std::string("missing.png"));
    EXPECT_EQ(screen->getChildrenCount(), children);
    screen->setupBackground(std::string("backdrop.png"));
    ASSERT_EQ(screen->getChildrenCount(), children + 1);
    // Added last but expected first: its z order 0 sorts before the overlay's 200.
    auto* backdrop = dynamic_cast<Sprite*>(screen->getChildren().at(0));
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getLocalZOrder(), 0);
    // The centre is in design coordinates, 88 + 960 / 2 = 568, and does not subtract the screen's
    // own offset of 88.
    EXPECT_EQ(backdrop->getPosition(), Vec2(320, 568));
}

TEST_F(BaseSceneTest, ResizeScalesToAFractionOfTheVisibleArea) {
    PlainScreen* screen = PlainScreen::create();
    Node* node = Node::create();
    node->setContentSize(Size(320, 240));
    screen->resizeToScreenWidth(node, 0.5f);
    // Half of the 640 visible units over a width of 320 gives 1.
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
    screen->resizeToScreenHeight(node, 0.5f);
    // Half of the visible 960 over 240 gives 2; the full design height of 1136 would give about
    // 2.37.
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.0f);
}

}  // namespace
