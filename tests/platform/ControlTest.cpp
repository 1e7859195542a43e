/*
 * Drives controls with simulated touches in a running scene and checks the events they send and
 * the look they show. The fixture writes two images, installs a view, starts a scene and keeps an
 * EventProbe that records event codes in order. Touches act on a control as they are injected,
 * while zooms need frames to advance. The button tests also cover which look a state borrows when
 * it has none of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/Input.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ControlButton.h"
#include "support/EngineTest.h"
#include "support/ImageFiles.h"

using namespace engine;

namespace {

// Records every event it is sent.
class EventProbe : public Ref {
public:
    // The new object belongs to the autorelease pool, so a caller that needs it past the current
    // frame must retain it.
    static EventProbe* create() { return finishCreate(new EventProbe(), true); }
    void onEvent(Ref*, unsigned int event) { events.push_back(event); }
    std::vector<unsigned int> events;
};

class ControlTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({writablePath()});
        testimages::writePng(writablePath() + "normal.png", 60, 20);
        testimages::writePng(writablePath() + "pressed.png", 80, 30);
        // The view comes before the scene, which takes its size from the window.
        Director::getInstance()->setOpenGLView(GLView::create("test"));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // A scene handed to runWithScene starts at the next frame; without this step it would not
        // be running when the tests inject touches.
        frame();
        probe = EventProbe::create();
        // Keeps the probe alive through the frames the tests run, each of which drains the pool;
        // TearDown gives this reference back.
        probe->retain();
    }
    void TearDown() override {
        safeRelease(probe);
        EngineTest::TearDown();
    }
    static void frame() { Director::getInstance()->mainLoop(1.0f / 60); }
    // A 100 x 40 control centred on (200, 200).
    Control* control() {
        Control* c = Control::create();
        c->setContentSize(Size(100, 40));
        c->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        c->setPosition(200, 200);
        // The mask has its nine lowest bits set, so the probe hears the events of all those bits.
        // The cast turns a member function of EventProbe into the general handler type, which is
        // valid because the probe passed with it is an EventProbe.
        c->addTargetWithActionForControlEvents(probe, static_cast<Control::Handler>(&EventProbe::onEvent),
                                               0x1FF);
        scene->addChild(c);
        return c;
    }
    // The rectangle starts at the image's corner, so w and h should be those of the written file
    // to use all of it.
    static SpriteFrame* frameOf(const std::string& file, float w, float h) {
        return SpriteFrame::create(file, Rect(0, 0, w, h));
    }

    Scene* scene = nullptr;
    EventProbe* probe = nullptr;
};

TEST_F(ControlTest, TouchesSendTheirEventsAndHighlightWhileDown) {
    struct Case {
        Vec2 down, up;
        std::vector<unsigned int> events;
    };
    // The down and up points choose the path. Staying inside gives a drag inside and a release
    // inside; leaving gives a drag exit and a release outside.
    const Case cases[] = {
        {{200, 200}, {210, 205}, {Control::TOUCH_DOWN, Control::DRAG_INSIDE, Control::TOUCH_UP_INSIDE}},
        {{200, 200}, {400, 400}, {Control::TOUCH_DOWN, Control::DRAG_EXIT, Control::TOUCH_UP_OUTSIDE}},
        {{400, 400}, {200, 200}, {}},  // began outside: not claimed
    };
    Control* c = control();
    for (const auto& k : cases) {
        // The control and probe are shared by the rows, so what the last row recorded must go
        // first.
        probe->events.clear();
        Input::touchBegan(1, k.down);
        // Highlight follows the claim: a row that expects no events is one whose touch the control
        // refused.
        EXPECT_EQ(c->isHighlighted(), !k.events.empty());
        Input::touchMoved(1, k.up);
        Input::touchEnded(1, k.up);
        frame();
        EXPECT_EQ(probe->events, k.events);
        EXPECT_FALSE(c->isHighlighted());
    }
}

TEST_F(ControlTest, DisabledHiddenOrUnboundControlsSendNothing) {
    Control* c = control();
    c->setEnabled(false);
    EXPECT_EQ(c->getState(), Control::State::DISABLED);
    Input::touchBegan(1, Vec2(200, 200));
    Input::touchEnded(1);
    c->setEnabled(true);
    // The control itself stays visible and enabled here; hiding its parent is enough to keep
    // touches from it.
    scene->setVisible(false);
    Input::touchBegan(1, Vec2(200, 200));
    Input::touchEnded(1);
    scene->setVisible(true);
    EXPECT_TRUE(probe->events.empty());

    // A freed target is skipped; a removed binding is not called.
    EventProbe* gone = EventProbe::create();
    // Not retained, so the pool holds its only lasting reference and the control's binding does
    // not keep it alive.
    c->addTargetWithActionForControlEvents(gone, static_cast<Control::Handler>(&EventProbe::onEvent), 32);
    frame();  // frees it
    // A null handler matches whatever handler the probe was bound with, so this one call drops its
    // binding for the masked events.
    c->removeTargetWithActionForControlEvents(probe, nullptr, 0x1FF);
    Input::touchBegan(1, Vec2(200, 200));
    Input::touchEnded(1);
    EXPECT_TRUE(probe->events.empty());
}

TEST_F(ControlTest, ButtonStatesFallBackToNormalAndTouchDownShowsTheHighlightedLook) {
    ControlButton* button = ControlButton::create();
    // Without zoom, a press changes the look alone.
    button->setZoomOnTouchDown(false);
    button->setPosition(200, 200);
    button->setTitleForState("Play", Control::State::NORMAL);
    button->setTitleColorForState(Color3B(10, 20, 30), Control::State::NORMAL);
    button->setBackgroundSpriteFrameForState(frameOf("normal.png", 60, 20), Control::State::NORMAL);
    button->setTitleForState("Go!", Control::State::HIGH_LIGHTED);
    button->setTitleColorForState(Color3B(200, 0, 0), Control::State::HIGH_LIGHTED);
    button->setBackgroundSpriteFrameForState(frameOf("pressed.png", 80, 30), Control::State::HIGH_LIGHTED);
    scene->addChild(button);

    // DISABLED and SELECTED were given nothing, so both answer with what NORMAL has: the same
    // title, and the very same sprite object.
    EXPECT_EQ(button->getTitleForState(Control::State::DISABLED), "Play");
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::State::SELECTED),
              button->getBackgroundSpriteForState(Control::State::NORMAL));
    auto* label = static_cast<Label*>(button->getTitleLabel());
    EXPECT_EQ(label->getString(), "Play");
    EXPECT_EQ(label->getColor(), Color3B(10, 20, 30));
    // Fitted around the title: the background takes the title's size.
    Size title = label->getContentSize();
    EXPECT_EQ(button->getBackgroundSprite()->getContentSize(), title);

    Input::touchBegan(1, Vec2(200, 200));
    EXPECT_EQ(label->getString(), "Go!");
    EXPECT_EQ(label->getColor(), Color3B(200, 0, 0));
    // Both backgrounds exist at once; changing state shows one and hides the other, so visibility
    // is checked on each.
    EXPECT_EQ(button->getBackgroundSprite(),
              button->getBackgroundSpriteForState(Control::State::HIGH_LIGHTED));
    EXPECT_TRUE(button->getBackgroundSprite()->isVisible());
    EXPECT_FALSE(button->getBackgroundSpriteForState(Control::State::NORMAL)->isVisible());
    Input::touchEnded(1);
    EXPECT_EQ(label->getString(), "Play");

    // A preferred size stops the fitting.
    button->setPreferredSize(Size(150, 50));
    // With a preferred size set, the button is that size whatever its title measures.
    EXPECT_EQ(button->getContentSize(), Size(150, 50));
}

TEST_F(ControlTest, AStateShowingTheNormalLookFollowsItsChanges) {
    ControlButton* button = ControlButton::create();
    button->setTitleForState("Buy", Control::State::NORMAL);
    // Disabling first puts the button in a state that borrows the normal look. The changes below
    // must then reach what is on screen, though they name NORMAL and not the current state.
    button->setEnabled(false);
    button->setTitleForState("Sold", Control::State::NORMAL);
    button->setTitleColorForState(Color3B(1, 2, 3), Control::State::NORMAL);
    button->setBackgroundSpriteFrameForState(frameOf("pressed.png", 80, 30), Control::State::NORMAL);
    auto* label = static_cast<Label*>(button->getTitleLabel());
    EXPECT_EQ(label->getString(), "Sold");
    EXPECT_EQ(label->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(button->getBackgroundSprite(), button->getBackgroundSpriteForState(Control::State::NORMAL));
    EXPECT_TRUE(button->getBackgroundSprite()->isVisible());
    // The highlighted state has no label of its own: its size goes to the shown normal one.
    const float height = button->getContentSize().height;
    // Sizing a state that has no label of its own falls through to the normal label, which is on
    // screen, so the button must be fitted again and grow.
    button->setTitleTTFSizeForState(48, Control::State::HIGH_LIGHTED);
    EXPECT_GT(button->getContentSize().height, height);
}

TEST_F(ControlTest, ButtonZoomsOnTouchDownFromItsOwnScale) {
    ControlButton* button = ControlButton::create();
    button->setTitleForState("Play", Control::State::NORMAL);
    button->setScale(0.5f);
    button->setPosition(200, 200);
    scene->addChild(button);
    Input::touchBegan(1, Vec2(200, 200));
    // Six frames are 0.1 s, enough for the zoom to finish.
    for (int i = 0; i < 6; ++i) frame();
    // The zoom multiplies the button's own scale of 0.5 rather than setting an absolute one, and
    // the release returns to 0.5, not 1.
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f * ControlButton::ZOOM_ON_TOUCH);
    Input::touchEnded(1);
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f);
}

TEST_F(ControlTest, QuickTapsLeaveTheButtonAtItsOwnScale) {
    ControlButton* button = ControlButton::create();
    button->setTitleForState("Play", Control::State::NORMAL);
    button->setScale(0.5f);
    button->setPosition(200, 200);
    scene->addChild(button);
    // Each press lands while the previous zoom is still running.
    for (int tap = 0; tap < 3; ++tap) {
        // Two frames down and two up are too few for either zoom to finish, so the next press
        // starts from an in-between scale. If that scale were taken as the button's own, the error
        // would grow with each tap.
        Input::touchBegan(1, Vec2(200, 200));
        frame();
        frame();
        Input::touchEnded(1);
        frame();
        frame();
    }
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f);
}

TEST_F(ControlTest, NineSliceTakesItsFrameSizeUntilAPreferredSizeIsSet) {
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frameOf("normal.png", 60, 20));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(60, 20));
    sprite->setPreferredSize(Size(200, 80));
    // The new frame is 80 x 30, but once a preferred size is set a change of frame no longer
    // resizes the sprite.
    sprite->setSpriteFrame(frameOf("pressed.png", 80, 30));
    EXPECT_EQ(sprite->getContentSize(), Size(200, 80));
    // A null frame gives a null sprite, so callers must check the result.
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
}

}  // namespace
