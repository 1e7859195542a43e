/*
 * Steps the Director frame by frame and checks what a frame does: applying queued scene changes,
 * running queued functions and timers, and draining the autorelease pool. Scenes of type Probe
 * write their enter, exit and cleanup to a shared journal, and the tests compare it with the exact
 * order expected. Scene changes wait for the next frame, so the tests look at the state before and
 * after stepping. Further tests cover fades, the exit hook, view resolution policies and layer
 * sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scheduler.h"
#include "engine/base/SharedInstance.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Input.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared by the probes of a test, so it has to be cleared before each scenario; entries left over
// would break the exact comparisons.
std::vector<std::string> journal;

// A scene that writes its enter, exit and cleanup to the journal.
class Probe : public Scene {
public:
    // The probe is autoreleased: unless the director or a guard takes a reference, it is gone once
    // the pool drains.
    static Probe* make(const std::string& name) {
        auto* p = new Probe();
        p->init();
        p->_label = name;
        p->autorelease();
        return p;
    }
    void onEnter() override {
        // The base class goes first in all three overrides, so an entry is written after the scene
        // has really changed state.
        Scene::onEnter();
        journal.push_back(_label + " enter");
    }
    void onExit() override {
        Scene::onExit();
        journal.push_back(_label + " exit");
    }
    void cleanup() override {
        Scene::cleanup();
        journal.push_back(_label + " cleanup");
    }

private:
    std::string _label;
};

class DirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        director()->setOpenGLView(GLView::create("test"));
    }
    // A fresh engine inside one test, for tables of cases.
    static void restart() {
        // The instances are rebuilt first and the journal cleared afterwards, so that anything old
        // scenes write while being torn down is dropped. The new director starts without the old
        // one's view, so one is installed again.
        engine::rebuildSharedInstances();
        AutoreleasePool::getInstance()->clear();
        journal.clear();
        Director::getInstance()->setOpenGLView(GLView::create("test"));
    }
    // Looked up on each call, because restart() replaces the instance and a stored pointer would
    // then be stale.
    static Director* director() { return Director::getInstance(); }
    static void frame(float dt = 1.0f / 60) { Director::getInstance()->mainLoop(dt); }
};

TEST_F(DirectorTest, SceneChangeTakesEffectAtNextFrame) {
    Probe* a = Probe::make("A");
    director()->runWithScene(a);
    // The scene is queued, not entered: there is no running scene and no journal entry until the
    // frame.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_TRUE(journal.empty());
    frame();
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    // The scene takes the window size of the default test view.
    EXPECT_EQ(a->getContentSize(), Size(640, 1136));

    Probe* b = Probe::make("B");
    director()->pushScene(b);
    EXPECT_EQ(director()->getRunningScene(), a);
    frame();
    EXPECT_EQ(director()->getRunningScene(), b);

    // Again, plain or as the incoming scene of a fade.
    for (bool fade : {false, true}) {
        log.clear();
        // A is still on the stack below B, so pushing it is refused and the stack stays at two.
        // The cast gives the two branches a common type, as Probe and TransitionFade pointers do
        // not convert to each other.
        director()->pushScene(fade ? TransitionFade::create(0.5f, a) : static_cast<Scene*>(a));
        frame();
        EXPECT_EQ(director()->getRunningScene(), b);
        EXPECT_EQ(director()->getSceneCount(), 2u);
        EXPECT_FALSE(a->isRunning());
        EXPECT_TRUE(log.contains("Director::apply: the scene is already on the stack"));
    }
}

TEST_F(DirectorTest, StackChangesEnterAndExitInOrder) {
    struct Case {
        const char* name;
        std::function<void(Scene* b, Scene* c)> change;
        std::vector<std::string> expected;
        size_t stackAfter;
    };
    // Each change starts from A running alone, with the journal empty. A scene that is covered by
    // a push exits without cleanup; one that is replaced or popped also gets cleanup, as it will
    // not come back.
    const Case cases[] = {
        {"push", [](Scene* b, Scene*) { Director::getInstance()->pushScene(b); }, {"A exit", "B enter"}, 2},
        {"replace",
         [](Scene* b, Scene*) { Director::getInstance()->replaceScene(b); },
         {"A exit", "A cleanup", "B enter"},
         1},
        {"push then pop",
         [](Scene* b, Scene*) {
             Director::getInstance()->pushScene(b);
             // Both requests wait for the same frame and are applied in order, so B really enters
             // and leaves instead of the pair cancelling out.
             Director::getInstance()->popScene();
         },
         {"A exit", "B enter", "B exit", "B cleanup", "A enter"},
         1},
        {"two pops in one frame",
         [](Scene* b, Scene* c) {
             Director::getInstance()->pushScene(b);
             Director::getInstance()->pushScene(c);
             // Applies the two pushes without any time passing, so C runs on top of B and A; the
             // journal is then emptied to record just the pops.
             Director::getInstance()->mainLoop(0);
             journal.clear();
             Director::getInstance()->popScene();
             // Two separate pops bring B back for a moment: it enters and exits on the way to A.
             Director::getInstance()->popScene();
         },
         {"C exit", "C cleanup", "B enter", "B exit", "B cleanup", "A enter"},
         1},
        {"pop to level 1",
         [](Scene* b, Scene* c) {
             Director::getInstance()->pushScene(b);
             Director::getInstance()->pushScene(c);
             Director::getInstance()->mainLoop(0);
             journal.clear();
             // Unlike two pops, this skips B: it was already stopped, so it gets cleanup with no
             // enter or exit.
             Director::getInstance()->popToSceneStackLevel(1);
         },
         {"C exit", "C cleanup", "B cleanup", "A enter"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        Probe* a = Probe::make("A");
        director()->runWithScene(a);
        frame();
        journal.clear();
        // A row that ignores C leaves it to the pool; having never been on the stack, it writes
        // nothing.
        c.change(Probe::make("B"), Probe::make("C"));
        frame();
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(director()->getSceneCount(), c.stackAfter);
    }
}

TEST_F(DirectorTest, ChildrenEnterWithTheirSceneAndAtOnceWhenAddedToARunningParent) {
    Scene* scene = Scene::create();
    Node* early = Node::create();
    scene->addChild(early);
    director()->runWithScene(scene);
    EXPECT_FALSE(early->isRunning());
    frame();
    EXPECT_TRUE(early->isRunning());
    Node* late = Node::create();
    early->addChild(late);
    EXPECT_TRUE(late->isRunning());
    // Removal drops the parent's reference; this one keeps the node valid for the check after it,
    // whatever other references remain.
    late->retain();
    late->removeFromParent();
    EXPECT_FALSE(late->isRunning());
    late->release();
}

TEST_F(DirectorTest, PoppingTheLastSceneAndEndCallTheExitHookOnce) {
    int exits = 0;
    director()->setExitHook([&] { ++exits; });
    director()->runWithScene(Probe::make("A"));
    frame();
    director()->popScene();
    // Emptying the stack ends the run by itself: the hook is called with no call to end().
    frame();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A exit", "A cleanup"}));

    restart();
    exits = 0;
    // The hook belonged to the director that restart() replaced, so it is set again.
    director()->setExitHook([&] { ++exits; });
    director()->runWithScene(Probe::make("A"));
    frame();
    director()->end();
    EXPECT_EQ(exits, 0);
    frame();
    // A second frame after the end must not call the hook again.
    frame();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(director()->hasEnded());
}

TEST_F(DirectorTest, FadeLeavesTheIncomingSceneRunningAfterItsDuration) {
    for (bool push : {true, false}) {
        SCOPED_TRACE(push ? "push" : "replace");
        restart();
        Probe* a = Probe::make("A");
        // When the fade replaces A, the director lets go of it, yet the test reads its state
        // afterwards; the guard keeps it alive until the end of the pass.
        RefGuard keepA(a);
        director()->runWithScene(a);
        frame();
        journal.clear();

        // Input goes to neither scene during the fade.
        int touches = 0;
        auto* listener = EventListenerTouchOneByOne::create();
        // It would claim any touch that reached it, and count it, so a count of zero shows that
        // nothing was delivered.
        listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, a);

        Probe* b = Probe::make("B");
        auto* fade = TransitionFade::create(0.5f, b);
        if (push) {
            director()->pushScene(fade);
        } else {
            director()->replaceScene(fade);
        }
        frame(0.1f);
        EXPECT_EQ(director()->getRunningScene(), fade);
        EXPECT_TRUE(a->isRunning());
        EXPECT_TRUE(b->isRunning());
        // A has not exited: both scenes run under the fade, and A's exit comes at its end.
        EXPECT_EQ(journal, (std::vector<std::string>{"B enter"}));
        Input::touchBegan(1, Vec2(10, 10));
        Input::touchEnded(1);
        EXPECT_EQ(touches, 0);

        // Four frames of 0.1 s have now run, at most 0.4 s of the 0.5, so the fade must still be
        // there. Two more take it past its end.
        for (int i = 0; i < 3; ++i) frame(0.1f);
        EXPECT_EQ(director()->getRunningScene(), fade);
        frame(0.1f);
        frame(0.1f);
        EXPECT_EQ(director()->getRunningScene(), b);
        EXPECT_FALSE(a->isRunning());
        EXPECT_TRUE(b->isRunning());
        std::vector<std::string> expected = {"B enter", "A exit"};
        // A pushed fade leaves A on the stack to return to, so it only exits; a replaced scene is
        // also cleaned up.
        if (!push) expected.push_back("A cleanup");
        EXPECT_EQ(journal, expected);
        // B has taken the fade's own place on the stack, so the transition is not counted: A and B
        // after a push, B alone after a replace.
        EXPECT_EQ(director()->getSceneCount(), push ? 2u : 1u);

        if (push) {
            journal.clear();
            director()->popScene();
            frame();
            EXPECT_EQ(director()->getRunningScene(), a);
            EXPECT_EQ(journal, (std::vector<std::string>{"B exit", "B cleanup", "A enter"}));
        }
    }
}

TEST_F(DirectorTest, FadePoppedBeforeItsEndLeavesNothingRunning) {
    Probe* a = Probe::make("A");
    director()->runWithScene(a);
    frame();
    Probe* b = Probe::make("B");
    // Popping the fade lets go of B as well, and B is still read below.
    RefGuard keepB(b);
    director()->pushScene(TransitionFade::create(1.0f, b));
    frame();
    director()->popScene();
    frame();
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    // A was still running under the fade, so ending it early stops both, B before A. B is then
    // cleaned up, and A enters a second time as the running scene.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A enter", "B enter", "B exit", "A exit", "B cleanup", "A enter"}));
}

TEST_F(DirectorTest, UnretainedObjectIsFreedAtTheEndOfTheFrame) {
    static int alive = 0;
    struct Counted : Node {
        Counted() { ++alive; }
        ~Counted() override { --alive; }
    };
    director()->runWithScene(Scene::create());
    frame();
    (new Counted())->autorelease();
    auto* kept = new Counted();
    kept->autorelease();
    // The scene's reference outlasts the drain, so the next frame frees just the other object.
    director()->getRunningScene()->addChild(kept);
    EXPECT_EQ(alive, 2);
    frame();
    EXPECT_EQ(alive, 1);
    kept->removeFromParent();
    // The parent held the last reference, so removal deletes the node at once, without waiting for
    // a drain, and the pointer is dead from here.
    EXPECT_EQ(alive, 0);
}

TEST_F(DirectorTest, FrameRunsQueueBeforeTimersAndNothingWhileStopped) {
    std::vector<std::string> order;
    director()->runWithScene(Scene::create());
    frame();
    Node* node = Node::create();
    director()->getRunningScene()->addChild(node);
    // A delay of 0 still means the next frame, not an immediate call.
    node->scheduleOnce([&](float) { order.push_back("timer"); }, 0, "t");
    // The function is queued from another thread but runs in the main loop on this one. Joining
    // first makes sure it is in the queue before the frame and that order is not touched by two
    // threads.
    std::thread worker(
        [&] { director()->getScheduler()->performFunctionInMainThread([&] { order.push_back("queue"); }); });
    worker.join();
    EXPECT_TRUE(order.empty());

    director()->stopAnimation();
    // A stopped director runs neither, but drops neither: both are still pending when it starts
    // again.
    frame();
    EXPECT_TRUE(order.empty());
    director()->startAnimation();
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"queue", "timer"}));
}

TEST_F(DirectorTest, ViewPoliciesGiveWindowAndVisibleArea) {
    struct Case {
        ResolutionPolicy policy;
        Size frame;
        Size win;
        Size visible;
        Vec2 origin;
    };
    // The design size is 640 x 1136. A fixed side keeps its design length and the other follows
    // the frame's shape: 1080 x 1920 gives a height of 1920 * 640 / 1080 = 1137.8, and 1536 x 2048
    // at fixed height gives a width of 852. EXACT_FIT and SHOW_ALL keep the whole design area
    // visible. NO_BORDER takes the larger scale, here 2 over 1, so 1136 / 2 = 568 of the height
    // shows, starting at (1136 - 568) / 2 = 284.
    const Case cases[] = {
        {ResolutionPolicy::FIXED_WIDTH,
         Size(1080, 1920),
         Size(640, 1920 * 640 / 1080.f),
         Size(640, 1920 * 640 / 1080.f),
         {0, 0}},
        {ResolutionPolicy::FIXED_WIDTH,
         Size(1536, 2048),
         Size(640, 2048 * 640 / 1536.f),
         Size(640, 2048 * 640 / 1536.f),
         {0, 0}},
        {ResolutionPolicy::FIXED_HEIGHT,
         Size(1536, 2048),
         Size(1536 * 1136 / 2048.f, 1136),
         Size(1536 * 1136 / 2048.f, 1136),
         {0, 0}},
        {ResolutionPolicy::EXACT_FIT, Size(1280, 1280), Size(640, 1136), Size(640, 1136), {0, 0}},
        {ResolutionPolicy::SHOW_ALL, Size(1280, 1280), Size(640, 1136), Size(640, 1136), {0, 0}},
        {ResolutionPolicy::NO_BORDER, Size(1280, 1136), Size(640, 1136), Size(640, 568), {0, 284}},
    };
    for (const auto& c : cases) {
        auto* view = GLView::createWithRect("v", Rect(Vec2::ZERO, c.frame));
        // The view is attached first, as the sizes are read through the director.
        director()->setOpenGLView(view);
        view->setDesignResolutionSize(640, 1136, c.policy);
        EXPECT_FLOAT_EQ(director()->getWinSize().width, c.win.width);
        EXPECT_FLOAT_EQ(director()->getWinSize().height, c.win.height);
        EXPECT_FLOAT_EQ(director()->getVisibleSize().width, c.visible.width);
        EXPECT_FLOAT_EQ(director()->getVisibleSize().height, c.visible.height);
        EXPECT_FLOAT_EQ(director()->getVisibleOrigin().x, c.origin.x);
        EXPECT_FLOAT_EQ(director()->getVisibleOrigin().y, c.origin.y);
    }
}

TEST_F(DirectorTest, LayersTakeTheWindowSizeUnlessGivenOne) {
    LayerColor* full = LayerColor::create(Color4B(10, 20, 30, 40));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getContentSize(), Size(640, 1136));
    EXPECT_EQ(full->getColor(), Color3B(10, 20, 30));
    // The fourth component of the colour becomes the layer's opacity, apart from its RGB colour.
    EXPECT_EQ(full->getOpacity(), 40);
    LayerColor* square = LayerColor::create(Color4B::WHITE, 512, 512);
    EXPECT_EQ(square->getContentSize(), Size(512, 512));
    // A negative width is refused: the result is null and the reason is logged.
    EXPECT_EQ(LayerColor::create(Color4B::WHITE, -1, 5), nullptr);
    EXPECT_TRUE(log.containsSubstring("LayerColor::initWithColor"));

    LayerGradient* g = LayerGradient::create(Color4B(255, 0, 0, 128), Color4B(0, 0, 255, 64));
    EXPECT_EQ(g->getContentSize(), Size(640, 1136));
    EXPECT_EQ(g->getStartColor(), Color3B(255, 0, 0));
    EXPECT_EQ(g->getEndColor(), Color3B(0, 0, 255));
    EXPECT_EQ(g->getStartOpacity(), 128);
    EXPECT_EQ(g->getEndOpacity(), 64);
    // With no direction given, the gradient's vector is (0, -1).
    EXPECT_EQ(g->getVector(), Vec2(0, -1));
}

}  // namespace
