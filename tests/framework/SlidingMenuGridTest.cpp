#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "framework/FrameworkTest.h"
#include "framework/RVSlidingMenuGrid.h"

using namespace engine;

namespace {

// 3 columns, 2 rows, the item block 400 points below the top, items 150 apart across and 200
// down: page 1 holds items at x 170, 320, 470 and y 836, 636.
const Vec2 kPosition(320, 400);
const Vec2 kSpacing(150, 200);

class SlidingMenuGridTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        frame();
    }
    RVSlidingMenuGrid* makeGrid(int count, bool vertical) {
        Vector<MenuItem*> list;
        items.clear();
        for (int i = 0; i < count; ++i) {
            MenuItem* item = MenuItem::create([this, i](Ref*) { activated.push_back(i); });
            item->setContentSize(Size(100, 100));
            list.pushBack(item);
            items.push_back(item);
        }
        RVSlidingMenuGrid* grid =
            RVSlidingMenuGrid::createWithArray(list, 3, 2, kPosition, kSpacing, vertical);
        if (grid) scene->addChild(grid);
        frame();
        return grid;
    }
    // A finger through the points, one frame after each event.
    static void swipe(const std::vector<Vec2>& points) { Input::drag(points, 0, 1.0f / 60); }
    static void tap(const Vec2& point) { swipe({point}); }

    Scene* scene = nullptr;
    std::vector<MenuItem*> items;
    std::vector<int> activated;
};

}  // namespace

TEST_F(SlidingMenuGridTest, ItemsFillColumnsThenRowsThenPages) {
    struct Case {
        bool vertical;
        int item;
        Vec2 at;
    };
    const Case cases[] = {
        {false, 0, {170, 836}}, {false, 2, {470, 836}}, {false, 3, {170, 636}}, {false, 5, {470, 636}},
        {false, 6, {810, 836}}, {false, 9, {810, 636}}, {true, 0, {170, 836}},  {true, 4, {320, 636}},
        {true, 6, {170, -300}}, {true, 8, {470, -300}}, {true, 9, {170, -500}},
    };
    for (bool vertical : {false, true}) {
        RVSlidingMenuGrid* grid = makeGrid(10, vertical);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getPageCount(), 2);
        EXPECT_EQ(grid->getCurrentPage(), 1);
        EXPECT_EQ(grid->IsVerticallyPaged(), vertical);
        EXPECT_FLOAT_EQ(grid->GetSwipeDeadZone(), 10.0f);
        int onLastPage = 0;
        for (MenuItem* item : items)
            if (vertical ? item->getPositionY() < 0 : item->getPositionX() >= 640) ++onLastPage;
        EXPECT_EQ(onLastPage, 4);
        for (const Case& c : cases) {
            if (c.vertical != vertical) continue;
            EXPECT_EQ(items[c.item]->getPosition(), c.at) << "item " << c.item << " vertical " << vertical;
        }
        grid->removeFromParent();
    }
    EXPECT_EQ(makeGrid(6, false)->getPageCount(), 1);
    EXPECT_EQ(makeGrid(7, false)->getPageCount(), 2);
}

TEST_F(SlidingMenuGridTest, FewerThanOneColumnOrRowMakesNoGrid) {
    Vector<MenuItem*> none;
    EXPECT_EQ(RVSlidingMenuGrid::createWithArray(none, 0, 2, kPosition, kSpacing, false), nullptr);
    EXPECT_EQ(RVSlidingMenuGrid::createWithArray(none, 3, -1, kPosition, kSpacing, false), nullptr);
    EXPECT_TRUE(
        log.containsSubstring("RVSlidingMenuGrid: a grid needs at least one column and one row (3 x -1)"));
}

TEST_F(SlidingMenuGridTest, MoreItemsAPageThanAnIntHoldsMakesNoGrid) {
    Vector<MenuItem*> none;
    const std::pair<int, int> cases[] = {{65536, 65536}, {46341, 46341}, {2, 1 << 30}};
    for (const auto& [columns, rows] : cases) {
        log.clear();
        EXPECT_EQ(RVSlidingMenuGrid::createWithArray(none, columns, rows, kPosition, kSpacing, false),
                  nullptr);
        EXPECT_TRUE(log.contains("RVSlidingMenuGrid: " + std::to_string(columns) + " x " +
                                 std::to_string(rows) + " items a page are too many"));
    }
    RVSlidingMenuGrid* widest =
        RVSlidingMenuGrid::createWithArray(none, 46340, 46340, kPosition, kSpacing, false);
    ASSERT_NE(widest, nullptr);
    EXPECT_EQ(widest->getPageCount(), 0);
}

TEST_F(SlidingMenuGridTest, ATapActivatesTheItemUnderTheFinger) {
    RVSlidingMenuGrid* grid = makeGrid(10, false);
    tap(Vec2(320, 636));
    tap(Vec2(470 + 40, 836 - 40));
    tap(Vec2(320, 300));  // between the rows and the bottom: no item
    EXPECT_EQ(activated, (std::vector<int>{4, 2}));
    grid->gotoPage(2);
    frames(20);
    tap(Vec2(170, 636));
    EXPECT_EQ(activated.back(), 9);
    items[9]->setEnabled(false);
    tap(Vec2(170, 636));
    EXPECT_EQ(activated.size(), 3u);
}

TEST_F(SlidingMenuGridTest, ASwipePastTheDeadZoneTurnsThePageAndSnapsIntoPlace) {
    struct Case {
        bool vertical;
        std::vector<Vec2> points;
        int page;
        Vec2 at;
    };
    const Case cases[] = {
        {false, {{300, 300}, {290, 300}, {150, 300}}, 2, {-640, 0}},
        {false, {{300, 300}, {295, 300}, {291, 300}}, 1, {0, 0}},  // 9 points: inside the dead zone
        {false, {{300, 300}, {310, 300}, {450, 300}}, 1, {0, 0}},  // no page before the first
        {true, {{300, 300}, {300, 310}, {300, 450}}, 2, {0, 1136}},
        {true, {{300, 300}, {300, 295}, {300, 150}}, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        RVSlidingMenuGrid* grid = makeGrid(10, c.vertical);
        swipe(c.points);
        frames(8);  // 9 frames after the finger left: not yet 0.3 s
        EXPECT_NE(grid->getPosition(), c.at) << c.points.back().x << "," << c.points.back().y;
        frames(10);
        EXPECT_EQ(grid->getCurrentPage(), c.page);
        EXPECT_EQ(grid->getPosition(), c.at) << c.points.back().x << "," << c.points.back().y;
        grid->removeFromParent();
    }
    EXPECT_TRUE(activated.empty());
}

TEST_F(SlidingMenuGridTest, ACancelledTouchUnhighlightsAndActivatesNothing) {
    RVSlidingMenuGrid* grid = makeGrid(10, false);
    Input::touchBegan(0, Vec2(320, 636));
    frame();
    EXPECT_TRUE(items[4]->isSelected());
    Input::touchCancelled(0);
    frame();
    EXPECT_FALSE(items[4]->isSelected());
    // A drag the system takes away goes back to its page and leaves the grid ready for a tap.
    Input::touchBegan(0, Vec2(300, 300));
    Input::touchMoved(0, Vec2(280, 300));
    Input::touchMoved(0, Vec2(200, 300));
    frame();
    EXPECT_EQ(grid->getPosition(), Vec2(-100, 0));
    Input::touchCancelled(0);
    frames(20);
    EXPECT_EQ(grid->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(activated.empty());
    tap(Vec2(320, 636));
    EXPECT_EQ(activated, std::vector<int>{4});
}

TEST_F(SlidingMenuGridTest, GotoPageClampsToThePagesThereAre) {
    RVSlidingMenuGrid* grid = makeGrid(10, false);
    const std::pair<int, int> cases[] = {{2, 2}, {0, 1}, {5, 2}, {-3, 1}, {1, 1}};
    for (const auto& c : cases) {
        grid->gotoPage(c.first);
        frames(20);
        EXPECT_EQ(grid->getCurrentPage(), c.second) << c.first;
        EXPECT_EQ(grid->getPositionX(), -640.0f * (c.second - 1)) << c.first;
    }
}

TEST_F(SlidingMenuGridTest, PageLabelsSitCentredOverOrUnderTheBlock) {
    struct Case {
        bool vertical;
        int page;
        bool above;
        Vec2 at;
    };
    // Half the block (200) and half the label (20) away from the block's centre line y 736.
    const Case cases[] = {
        {false, 1, true, {320, 956}},  {false, 1, false, {320, 516}}, {false, 2, true, {960, 956}},
        {false, 0, true, {320, 956}},  {false, 9, false, {960, 516}}, {true, 2, true, {320, -180}},
        {true, 2, false, {320, -620}},
    };
    for (const Case& c : cases) {
        RVSlidingMenuGrid* grid = makeGrid(10, c.vertical);
        Node* label = Node::create();
        label->setContentSize(Size(200, 40));
        grid->setPageLabel(c.page, label, c.above);
        EXPECT_EQ(label->getParent(), grid);
        EXPECT_EQ(label->getLocalZOrder(), 10);
        EXPECT_EQ(label->getPosition(), c.at) << c.page << " above " << c.above << " vertical " << c.vertical;
        grid->setPageLabel(1, nullptr, true);
        grid->removeFromParent();
    }
}

TEST_F(SlidingMenuGridTest, LeavingTheSceneRemovesTheGridsListeners) {
    RVSlidingMenuGrid* grid = makeGrid(10, false);
    grid->retain();
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    EXPECT_FALSE(dispatcher->getListenersForTarget(grid).empty());
    grid->removeFromParent();
    EXPECT_TRUE(dispatcher->getListenersForTarget(grid).empty());
    grid->release();
}
