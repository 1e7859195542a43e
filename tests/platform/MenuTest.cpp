/*
 * Taps image items in a menu through Input and checks which callbacks run, what a pressed item
 * shows, and which states block a touch. The items write their names into a vector owned by the
 * test, so the order of activation can be compared directly. Toggle items are also activated by
 * hand, without any touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/Input.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "support/EngineTest.h"
#include "support/ImageFiles.h"

using namespace engine;

namespace {

class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({writablePath()});
        testimages::writePng(writablePath() + "button.png", 100, 40);
        testimages::writePng(writablePath() + "button-on.png", 100, 40);
        Director::getInstance()->setOpenGLView(GLView::create("test"));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        frame();
    }
    static void frame() { Director::getInstance()->mainLoop(1.0f / 60); }
    // Presses at one point and lifts at another with no move in between, so the lift alone has to
    // find the item under it.
    static void tap(const Vec2& at, const Vec2& liftAt) {
        Input::touchBegan(1, at);
        Input::touchEnded(1, liftAt);
        frame();
    }
    // An image item at (x, y) of a menu placed at the origin.
    MenuItemImage* item(float x, float y, std::vector<std::string>* calls, const std::string& name) {
        MenuItemImage* i = MenuItemImage::create("button.png", "button-on.png",
                                                 [calls, name](Ref*) { calls->push_back(name); });
        i->setPosition(x, y);
        return i;
    }
    Scene* scene = nullptr;
};

TEST_F(MenuTest, LiftingOnAnItemActivatesIt) {
    std::vector<std::string> calls;
    MenuItemImage* a = item(100, 100, &calls, "a");
    MenuItemImage* b = item(100, 300, &calls, "b");
    // The item list is variadic and ends at the nullptr.
    Menu* menu = Menu::create(a, b, nullptr);
    // With the menu at the origin, item positions are also the scene coordinates used by the taps.
    menu->setPosition(0, 0);
    scene->addChild(menu);

    tap(Vec2(120, 110), Vec2(120, 110));
    tap(Vec2(100, 300), Vec2(100, 300));
    tap(Vec2(400, 600), Vec2(400, 600));  // on no item
    tap(Vec2(100, 100), Vec2(100, 300));  // pressed on a, lifted on b: b
    tap(Vec2(100, 100), Vec2(400, 600));  // dragged off: nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));

    // Pressed shows the selected image.
    Input::touchBegan(1, Vec2(100, 100));
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    Input::touchCancelled(1);
    EXPECT_FALSE(a->isSelected());
    // Still the three calls from the taps above: a cancel deselects the item but does not activate
    // it.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(MenuTest, DisabledMenusItemsAndHiddenParentsTakeNoTouch) {
    std::vector<std::string> calls;
    MenuItemImage* a = item(100, 100, &calls, "a");
    Node* holder = Node::create();
    Menu* menu = Menu::createWithItem(a);
    menu->setPosition(0, 0);
    holder->addChild(menu);
    scene->addChild(holder);

    // One obstacle at a time is set and then lifted: menu disabled, item disabled, parent hidden.
    // Only the last tap meets none of them, hence a single "a".
    menu->setEnabled(false);
    tap(Vec2(100, 100), Vec2(100, 100));
    menu->setEnabled(true);
    a->setEnabled(false);
    tap(Vec2(100, 100), Vec2(100, 100));
    a->setEnabled(true);
    holder->setVisible(false);
    tap(Vec2(100, 100), Vec2(100, 100));
    holder->setVisible(true);
    tap(Vec2(100, 100), Vec2(100, 100));
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, ToggleAdvancesBeforeItCallsBackAndFontItemsTakeTheSharedSize) {
    // The size is shared by font items created afterwards, so it is set before both.
    MenuItemFont::setFontSize(44);
    MenuItemFont* on = MenuItemFont::create("on");
    MenuItemFont* off = MenuItemFont::create("off");
    EXPECT_EQ(on->getFontSizeObj(), 44);
    std::vector<unsigned> seen;
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(
        [&seen](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
        on, off, nullptr);
    toggle->activate();
    toggle->activate();
    // The toggle starts at index 0. The first activation moves to 1 before calling back, and the
    // second wraps round to 0.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0}));
    EXPECT_EQ(toggle->getSelectedItem(), on);

    // An item that removes its own menu in its callback survives the call.
    Menu* menu = Menu::create(toggle, nullptr);
    menu->setPosition(0, 0);
    toggle->setPosition(200, 200);
    scene->addChild(menu);
    toggle->setCallback([menu](Ref*) { menu->removeFromParent(); });
    // Holds the menu past its removal in the callback, so getParent() can still be asked
    // afterwards.
    RefGuard keep(menu);
    tap(Vec2(200, 200), Vec2(200, 200));
    EXPECT_EQ(menu->getParent(), nullptr);
}

}  // namespace
