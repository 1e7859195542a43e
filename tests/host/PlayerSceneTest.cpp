/*
 * Builds small scenes of buttons, menu items and a picture switch, and checks which of them
 * PlayerScene finds by callback name or by picture. The fixture starts a 640 by 1136 view and a
 * running scene, then hangs a shifted panel in it, so the centre a search gives back can be told
 * from a node's local position. The tests then change one condition at a time and search again.
 */
#include "PlayerScene.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/MenuItem.h"
#include "support/EngineTest.h"
#include "support/ImageFiles.h"

namespace {

// The anchor is the middle of the box, so `at` is the button's centre in its parent's coordinates.
engine::Control* button(engine::Node* parent, const char* name, const engine::Vec2& at) {
    auto* control = engine::Control::create();
    control->setContentSize(engine::Size(100, 40));
    control->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    control->setPosition(at);
    control->setCallbackName(name);
    parent->addChild(control);
    return control;
}

}  // namespace

// A person taps only what they can see and press: the finder's rules.
class PlayerSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* view = engine::GLView::create("test");
        view->setFrameSize(640, 1136);
        engine::Director::getInstance()->setOpenGLView(view);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        panel = engine::Node::create();
        // The shift is what makes the centre check meaningful: a button at (300, 500) in the panel
        // has its centre at (320, 530) in the world.
        panel->setPosition(engine::Vec2(20, 30));
        scene->addChild(panel);
    }
    engine::Scene* scene = nullptr;
    engine::Node* panel = nullptr;
};

TEST_F(PlayerSceneTest, ButtonsAreFoundByTheirBoundNameWhenAPersonCouldPressThem) {
    engine::Control* play = button(panel, "btnPlayCallback", engine::Vec2(300, 500));
    engine::Vec2 centre;
    ASSERT_EQ(PlayerScene::findButton(scene, "btnPlayCallback", &centre), play);
    EXPECT_EQ(centre, engine::Vec2(320, 530)) << "the centre of its box in the world";
    EXPECT_EQ(PlayerScene::findButton(scene, "btnBackCallback", &centre), nullptr);

    struct Case {
        const char* what;
        void (*change)(engine::Control* button, engine::Node* panel);
    };
    // Each change alone must be enough to hide the button. For the last, x 900 in the panel is 920
    // in the world, past the right edge of the 640 wide view.
    const Case hidden[] = {
        {"disabled", [](engine::Control* b, engine::Node*) { b->setEnabled(false); }},
        {"invisible", [](engine::Control* b, engine::Node*) { b->setVisible(false); }},
        {"under a hidden parent", [](engine::Control*, engine::Node* p) { p->setVisible(false); }},
        {"off screen", [](engine::Control* b, engine::Node*) { b->setPosition(engine::Vec2(900, 500)); }},
    };
    for (const Case& c : hidden) {
        engine::Control* b = button(panel, "btnHidden", engine::Vec2(300, 200));
        c.change(b, panel);
        EXPECT_EQ(PlayerScene::findButton(scene, "btnHidden", &centre), nullptr) << c.what;
        // The cases share the panel and the name btnHidden. Without removing the button and
        // showing the panel again, a later search could be decided by what an earlier case left
        // behind.
        b->removeFromParent();
        panel->setVisible(true);
    }

    // Two of one name: the one drawn last, over the other.
    auto* overlay = engine::Node::create();
    // Order 5 puts the overlay above the panel, which was added with the default order. The first
    // play button is still there and can still be pressed, so drawing order alone decides.
    scene->addChild(overlay, 5);
    engine::Control* top = button(overlay, "btnPlayCallback", engine::Vec2(100, 100));
    EXPECT_EQ(PlayerScene::findButton(scene, "btnPlayCallback", &centre), top);

    // findButton has to give back menu items as well as controls, under the same rule about being
    // enabled.
    auto* item = engine::MenuItem::create();
    item->setContentSize(engine::Size(50, 50));
    item->setCallbackName("btnItemCallback");
    scene->addChild(item);
    EXPECT_EQ(PlayerScene::findButton(scene, "btnItemCallback", &centre), item);
    item->setEnabled(false);
    EXPECT_EQ(PlayerScene::findButton(scene, "btnItemCallback", &centre), nullptr);
}

TEST_F(PlayerSceneTest, ASwitchBuiltInCodeIsFoundByThePictureItShows) {
    // The pictures must be on disk before the items are created from them. The searches below name
    // them without folder or extension.
    testimages::writePng(writablePath() + "st_bt_music_off.png", 40, 40);
    testimages::writePng(writablePath() + "st_bt_music_on.png", 40, 40);
    auto* off = engine::MenuItemImage::create(writablePath() + "st_bt_music_off.png", "");
    auto* on = engine::MenuItemImage::create(writablePath() + "st_bt_music_on.png", "");
    ASSERT_TRUE(off && on);
    // The null ends the list of items. Their order sets the index: 0 shows the off picture, 1 the
    // on picture.
    auto* toggle = engine::MenuItemToggle::createWithCallback([](engine::Ref*) {}, off, on, nullptr);
    toggle->setSelectedIndex(1);
    toggle->setPosition(engine::Vec2(100, 100));
    panel->addChild(toggle);

    engine::Vec2 centre;
    // The result is the switch itself, not the inner item that carries the picture.
    EXPECT_EQ(PlayerScene::findImageButton(scene, "st_bt_music_on", &centre), toggle);
    EXPECT_EQ(PlayerScene::findImageButton(scene, "st_bt_music_off", &centre), nullptr) << "not shown";
    toggle->setSelectedIndex(0);
    EXPECT_EQ(PlayerScene::findImageButton(scene, "st_bt_music_off", &centre), toggle);
    // The off picture is still the one selected, so this search comes back empty because of the
    // disabled state and not because of the picture.
    toggle->setEnabled(false);
    EXPECT_EQ(PlayerScene::findImageButton(scene, "st_bt_music_off", &centre), nullptr);
}
