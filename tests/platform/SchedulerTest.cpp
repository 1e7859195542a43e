/*
 * Drives the scheduler through the director's main loop with fixed time steps and counts what
 * fires. The cases cover per-frame updates, one-shot and repeating timers, and actions, along with
 * pausing and changes made from inside a callback. A node's timers and actions advance only while
 * it is in the running scene and not paused, so most tests attach a node first and then call
 * frame(). Ticker and StepCounter are small helpers that count their own calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Director::getInstance()->setOpenGLView(GLView::create("test"));
        Director::getInstance()->runWithScene(Scene::create());
        // The running scene is read after one frame, when the director has taken up the scene it
        // was given.
        frame();
        scene = Director::getInstance()->getRunningScene();
    }
    static void frame(float dt = 0.1f) { Director::getInstance()->mainLoop(dt); }
    // A node in the running scene.
    Node* runningNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    Scene* scene = nullptr;
};

// Counts its frames; stops itself after `limit` updates.
class Ticker : public Node {
public:
    static Ticker* make(int limit) {
        auto* t = new Ticker();
        t->_limit = limit;
        t->autorelease();
        return t;
    }
    // The count goes up before the check, so a limit of 2 stops the ticker during its second
    // update and the remaining frames add nothing.
    void update(float) override {
        if (++count >= _limit) unscheduleUpdate();
    }
    int count = 0;

private:
    int _limit = 0;
};

// Counts the steps it is given; never finishes.
class StepCounter : public Action {
public:
    static StepCounter* make() {
        auto* a = new StepCounter();
        a->autorelease();
        return a;
    }
    // A clone is a fresh counter and does not take over the steps counted so far.
    Action* clone() const override { return make(); }
    bool isDone() const override { return false; }
    void step(float) override { ++steps; }
    int steps = 0;
};

TEST_F(SchedulerTest, UpdateUnscheduledFromInsideItself) {
    Ticker* t = Ticker::make(2);
    scene->addChild(t);
    t->scheduleUpdate();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(t->count, 2);
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isUpdateScheduled(t));
}

TEST_F(SchedulerTest, OneShotReArmedFromItsOwnCallbackFiresAgain) {
    Node* n = runningNode();
    std::vector<float> fired;
    // The function refers to itself by reference, so it has to be a named variable that outlives
    // the frames below. It books the same key again while its own timer is firing, until three
    // shots are recorded.
    std::function<void(float)> shot = [&](float dt) {
        fired.push_back(dt);
        if (fired.size() < 3) n->scheduleOnce(shot, 0.2f, "shot");
    };
    n->scheduleOnce(shot, 0.2f, "shot");
    // A shot needs at least two frames of 0.1, so ten frames leave room for all three.
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_EQ(fired.size(), 3u);
    for (float dt : fired) EXPECT_NEAR(dt, 0.2f, 1e-5);
    EXPECT_FALSE(n->isScheduled("shot"));
}

TEST_F(SchedulerTest, DelayAtOrBelowZeroFiresNextFrameNotInsideTheCall) {
    for (float delay : {0.0f, -1.0f}) {
        Node* n = runningNode();
        int fired = 0;
        n->scheduleOnce([&](float) { ++fired; }, delay, "now");
        EXPECT_EQ(fired, 0);
        frame();
        EXPECT_EQ(fired, 1);
        frame();
        EXPECT_EQ(fired, 1);
    }
}

TEST_F(SchedulerTest, TimerScheduledInsideATickWaitsForTheNextFrame) {
    Node* n = runningNode();
    int inner = 0;
    // The outer callback runs in the first frame. The inner timer also has no delay, yet it must
    // not run in the frame that created it.
    n->scheduleOnce([&](float) { n->scheduleOnce([&](float) { ++inner; }, 0, "inner"); }, 0, "outer");
    frame();
    EXPECT_EQ(inner, 0);
    frame();
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, NodeTimersAndActionsWaitUntilItRuns) {
    Node* n = Node::create();
    int ticks = 0;
    // The node has no parent yet, so both the timer and the action are accepted but do not
    // advance.
    n->schedule([&](float) { ++ticks; }, "tick");
    auto* action = StepCounter::make();
    n->runAction(action);
    frame();
    frame();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(action->steps, 0);

    scene->addChild(n);
    frame();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(action->steps, 1);

    // The extra reference keeps the node alive while it is out of the tree. Passing false skips
    // the cleanup, so its timer and action remain and go on when it is added again.
    n->retain();
    n->removeFromParentAndCleanup(false);
    frame();
    EXPECT_EQ(ticks, 1);
    scene->addChild(n);
    frame();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(action->steps, 2);
    n->release();
}

TEST_F(SchedulerTest, PausedNodeStaysPausedWhenItSchedulesMore) {
    Node* n = runningNode();
    int ticks = 0, shots = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    n->pause();
    // Scheduling on a paused node must not wake it: the new timer waits as the older one does.
    n->scheduleOnce([&](float) { ++shots; }, 0, "shot");
    frame();
    frame();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(shots, 0);
    n->resume();
    frame();
    // The two paused frames are not made up for; both callbacks run once in the first frame after
    // resume.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(shots, 1);
}

TEST_F(SchedulerTest, UnpausedTargetRunsOutsideTheTree) {
    Node* loose = Node::create();
    loose->retain();
    int ticks = 0;
    // The scheduler is called directly with paused set to false, so this target ticks although it
    // was never in the running scene.
    Director::getInstance()->getScheduler()->schedule([&](float) { ++ticks; }, loose, 0, false, "free");
    frame();
    frame();
    EXPECT_EQ(ticks, 2);
    loose->release();  // freeing the node unschedules it
    frame();
    EXPECT_EQ(ticks, 2);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenTimers) {
    std::vector<std::string> order;
    Node* n = runningNode();
    Scheduler* s = Director::getInstance()->getScheduler();
    n->scheduleOnce([&](float) { order.push_back("timer"); }, 0, "t");
    // A plain type with an update(float) method will do as a target; it need not be a node.
    struct Target {
        std::vector<std::string>* order;
        std::string name;
        void update(float) { order->push_back(name); }
    };
    Target late{&order, "5"}, early{&order, "-5"}, zero{&order, "0"};
    s->scheduleUpdate(&late, 5, false);
    s->scheduleUpdate(&early, -5, false);
    s->scheduleUpdate(&zero, 0, false);
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"-5", "0", "5", "timer"}));
    // The targets live on this stack frame, so they must be unscheduled before the test returns.
    for (Target* t : {&late, &early, &zero}) s->unscheduleUpdate(t);
}

TEST_F(SchedulerTest, IntervalTimersCountRepeatsAndPassTheTimeSinceTheyFired) {
    Node* n = runningNode();
    std::vector<float> fired;
    // The arguments are an interval of 0.25, two repeats and a delay of 0.5. Frames of 0.1 reach
    // 0.25 only at 0.3, and the surplus is not carried over, so both repeats report 0.3.
    n->schedule([&](float dt) { fired.push_back(dt); }, 0.25f, 2, 0.5f, "r");
    for (int i = 0; i < 20; ++i) frame(0.1f);
    ASSERT_EQ(fired.size(), 3u);  // once after the delay, then two repeats
    EXPECT_NEAR(fired[0], 0.5f, 1e-5);
    EXPECT_NEAR(fired[1], 0.3f, 1e-5);
    EXPECT_NEAR(fired[2], 0.3f, 1e-5);

    // Scheduling a key again replaces it with a fresh elapsed time.
    int shots = 0;
    n->scheduleOnce([&](float) { ++shots; }, 0.3f, "k");
    frame(0.2f);
    // The old timer had 0.2 behind it and would have fired in the next frame. Its replacement
    // starts from zero and fires at 0.4, and a result of 10 rather than 11 shows that the old
    // callback is gone.
    n->scheduleOnce([&](float) { shots += 10; }, 0.3f, "k");
    frame(0.2f);
    EXPECT_EQ(shots, 0);
    frame(0.2f);
    EXPECT_EQ(shots, 10);
}

}  // namespace
