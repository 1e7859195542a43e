#include <gtest/gtest.h>

#include <vector>

#include "engine/events/Input.h"
#include "engine/scene/Scene.h"
#include "framework/FrameworkTest.h"
#include "framework/RVSlideMenu.h"

using namespace engine;

namespace {

struct Recorder : RVSlideMenuListener {
    void onPageChanged(int page) override { told.push_back(page); }
    std::vector<int> told;
};

class SlideMenuTest : public FrameworkTest {
protected:
    // A menu of `count` pages on a running scene, with the recorder as listener.
    RVSlideMenu* show(SlideType type, int count = 3) {
        Vector<Node*> pages;
        for (int i = 0; i < count; ++i) pages.pushBack(Node::create());
        RVSlideMenu* menu = RVSlideMenu::create(pages, type);
        menu->setSlideMenuListener(&recorder);
        Scene* scene = Scene::create();
        scene->addChild(menu);
        if (director()->getRunningScene())
            director()->replaceScene(scene);
        else
            director()->runWithScene(scene);
        frame(0);
        return menu;
    }
    // A one-finger drag by `delta`, then enough frames for the move and the settle timer.
    static void drag(const Vec2& delta, const Vec2& from = Vec2(320, 500)) {
        Input::drag({from, from + delta * 0.5f, from + delta});
        frames(20);
    }
    Recorder recorder;
};

TEST_F(SlideMenuTest, CreateTagsAndLaysOutThePagesAndShowsTheFirst) {
    struct Case {
        SlideType type;
        Vec2 secondPage;
    } cases[] = {
        {SLIDE_HORIZONTAL, Vec2(640, 0)}, {SLIDE_VERTICAL, Vec2(0, -1136)}, {SLIDE_STATIC, Vec2(640, 0)}};
    for (const auto& c : cases) {
        RVSlideMenu* menu = show(c.type);
        EXPECT_EQ(menu->getNumberOfPages(), 3);
        EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
        EXPECT_EQ(menu->getChildByTag(1)->getPosition(), c.secondPage) << c.type;
        EXPECT_EQ(menu->getChildByTag(1)->getLocalZOrder(), RVSlideMenu::kPageZOrder);
    }
    EXPECT_TRUE(log.contains("slide menu create"));
    EXPECT_TRUE(log.contains("child added"));
}

TEST_F(SlideMenuTest, ReleasesPageByThresholdAndTellOnlyPageChanges) {
    struct Case {
        SlideType type;
        int startPage;  // from 1
        Vec2 drag;
        int page;
        std::vector<int> told;
    } cases[] = {
        {SLIDE_HORIZONTAL, 1, Vec2(-170, 0), 1, {1}},
        {SLIDE_HORIZONTAL, 1, Vec2(-160, 0), 1, {1}},  // exactly a quarter of 640
        {SLIDE_HORIZONTAL, 1, Vec2(-150, 0), 0, {}},
        {SLIDE_HORIZONTAL, 1, Vec2(200, 0), 0, {0}},  // clamped at the first page, still told
        {SLIDE_HORIZONTAL, 2, Vec2(170, 0), 0, {0}},
        {SLIDE_HORIZONTAL, 3, Vec2(-300, 0), 2, {2}},
        {SLIDE_HORIZONTAL, 1, Vec2(-100, -400), 0, {}},  // only the paging axis counts
        {SLIDE_VERTICAL, 1, Vec2(0, 374.88f), 1, {1}},
        {SLIDE_VERTICAL, 1, Vec2(0, 374.8f), 0, {}},
        {SLIDE_VERTICAL, 2, Vec2(0, -380), 0, {0}},
    };
    for (const auto& c : cases) {
        RVSlideMenu* menu = show(c.type);
        menu->moveToPage(c.startPage, true);
        frames(20);
        recorder.told.clear();
        drag(c.drag);
        EXPECT_EQ(menu->getCurrentPage(), c.page) << c.drag.x << "," << c.drag.y;
        EXPECT_EQ(recorder.told, c.told) << c.drag.x << "," << c.drag.y;
        EXPECT_EQ(menu->getPosition(), menu->getPositionOfPage(c.page));
    }
}

TEST_F(SlideMenuTest, TheStripFollowsTheFingerAlongItsAxisOnly) {
    RVSlideMenu* menu = show(SLIDE_HORIZONTAL);
    Input::touchBegan(0, Vec2(320, 500));
    Input::touchMoved(0, Vec2(250, 420));
    EXPECT_EQ(menu->getPosition(), Vec2(-70, 0));
    EXPECT_TRUE(menu->isDragging());
    Input::touchEnded(0);
}

TEST_F(SlideMenuTest, TouchesWithinTheSettleTimeAreRefused) {
    RVSlideMenu* menu = show(SLIDE_HORIZONTAL);
    Input::drag({Vec2(320, 500), Vec2(100, 500)});
    frames(6);  // 0.1 s: still moving
    EXPECT_TRUE(menu->isMoving());
    Input::drag({Vec2(320, 500), Vec2(100, 500)});
    frames(20);
    EXPECT_EQ(menu->getCurrentPage(), 1);
    EXPECT_EQ(recorder.told, (std::vector<int>{1}));
    EXPECT_FALSE(menu->isMoving());
    drag(Vec2(-200, 0));
    EXPECT_EQ(menu->getCurrentPage(), 2);
}

TEST_F(SlideMenuTest, ACancelledDragSnapsBackSilentlyAndTheNextDragWorks) {
    RVSlideMenu* menu = show(SLIDE_HORIZONTAL);
    Input::touchBegan(0, Vec2(320, 500));
    Input::touchMoved(0, Vec2(100, 500));  // past the threshold: a release would turn the page
    Input::touchCancelled(0);
    frames(20);
    EXPECT_FALSE(menu->isDragging());
    EXPECT_EQ(menu->getCurrentPage(), 0);
    EXPECT_EQ(menu->getPosition(), menu->getPositionOfPage(0));
    EXPECT_TRUE(recorder.told.empty());
    drag(Vec2(-200, 0));
    EXPECT_EQ(menu->getCurrentPage(), 1);
    EXPECT_EQ(recorder.told, (std::vector<int>{1}));
}

TEST_F(SlideMenuTest, MoveToPageAnimatedIsUnclampedAndSilent) {
    RVSlideMenu* menu = show(SLIDE_HORIZONTAL, 2);
    menu->moveToPage(3, true);
    EXPECT_EQ(menu->getCurrentPage(), 2);
    frames(20);
    EXPECT_EQ(menu->getPosition(), Vec2(-1280, 0));
    EXPECT_TRUE(recorder.told.empty());
    menu->moveToPage(5, false);
    EXPECT_EQ(menu->getCurrentPage(), 1);
    EXPECT_EQ(recorder.told, (std::vector<int>{1}));
    EXPECT_TRUE(log.contains("Notifying listener"));
}

TEST_F(SlideMenuTest, AStaticMenuIgnoresTouchesAndJumpsAtOnce) {
    RVSlideMenu* menu = show(SLIDE_STATIC);
    drag(Vec2(-300, 0));
    EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(recorder.told.empty());
    menu->moveToPage(2, false);
    EXPECT_EQ(menu->getPosition(), Vec2(-640, 0));
    EXPECT_EQ(recorder.told, (std::vector<int>{1}));
    menu->setSlideMenuListener(nullptr);
    menu->moveToPage(3, false);
    EXPECT_EQ(menu->getCurrentPage(), 2);
    EXPECT_TRUE(log.contains("Listener is null"));
}

}  // namespace
