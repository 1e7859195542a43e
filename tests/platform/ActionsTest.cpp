/*
 * Tests the engine's actions by running them on nodes of a live scene and stepping the director by
 * hand with fixed frame times. Nearly all the expected values rest on one timing rule: an action's
 * first frame is its t = 0 whatever time that frame carries, and later frames add their time.
 * Callbacks append to a shared event list, which the tests read to check order and count. Beyond
 * the tweens, the tests cover composites, actions added, stopped or removed in the middle of a
 * frame, tags, cloning and reversal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ActionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director = Director::getInstance();
        scene = Scene::create();
        director->runWithScene(scene);
        // A zero-length frame lets the director make the scene current before a test adds nodes,
        // without using up any time.
        director->mainLoop(0);
        ASSERT_EQ(director->getRunningScene(), scene);
    }

    // Puts the node in the running scene at once, because actions of a node outside it do not
    // advance.
    Node* addNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }

    void frame(float dt) { director->mainLoop(dt); }

    // Makes a new action on each call. The text is copied into the callback, which adds it to
    // events when the action runs and not when it is created.
    CallFunc* note(const std::string& what) {
        return CallFunc::create([this, what] { events.push_back(what); });
    }

    Director* director = nullptr;
    Scene* scene = nullptr;
    std::vector<std::string> events;
};

// One row of the tween table. The action is made by a function so that it is created after prepare
// has set the node's starting state.
struct TweenCase {
    const char* name;
    std::function<void(Node*)> prepare;
    std::function<Action*()> make;
    std::function<float(Node*)> read;
    float values[5];  // at t = 0, 0.25, 0.5, 0.75, 1
};

}  // namespace

TEST_F(ActionsTest, TweensStartFromTheCurrentValueAndMoveLinearlyFromTheNextFrame) {
    // Relative and absolute tweens both start from what prepare set: MoveTo from 20 to 100 is at
    // 20 + 80 * 0.25 = 40 after a quarter. Opacity and colour are whole numbers with the fraction
    // cut off, so half of 255 reads 127. The skew row adds 1000 times the X skew to the Y skew, so
    // that an X skew that strays from 0 shows up as a large error.
    const TweenCase cases[] = {
        {"MoveTo",
         [](Node* n) { n->setPosition(20, 0); },
         [] { return MoveTo::create(1, Vec2(100, 40)); },
         [](Node* n) { return n->getPositionX(); },
         {20, 40, 60, 80, 100}},
        {"MoveBy",
         [](Node* n) { n->setPosition(0, 10); },
         [] { return MoveBy::create(1, Vec2(0, -40)); },
         [](Node* n) { return n->getPositionY(); },
         {10, 0, -10, -20, -30}},
        {"ScaleTo",
         [](Node*) {},
         [] { return ScaleTo::create(1, 3); },
         [](Node* n) { return n->getScaleY(); },
         {1, 1.5f, 2, 2.5f, 3}},
        {"ScaleBy",
         [](Node* n) { n->setScale(1.5f); },
         [] { return ScaleBy::create(1, 2); },
         [](Node* n) { return n->getScaleX(); },
         {1.5f, 1.875f, 2.25f, 2.625f, 3}},
        {"RotateTo",
         [](Node*) {},
         [] { return RotateTo::create(1, 90); },
         [](Node* n) { return n->getRotation(); },
         {0, 22.5f, 45, 67.5f, 90}},
        // The short way round, ending on the angle itself.
        {"RotateTo across 0",
         [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(1, 10); },
         [](Node* n) { return n->getRotation(); },
         {-10, -5, 0, 5, 10}},
        {"RotateTo skews",
         [](Node*) {},
         [] { return RotateTo::create(1, 0, -40); },
         [](Node* n) { return n->getRotationSkewY() + 1000 * n->getRotationSkewX(); },
         {0, -10, -20, -30, -40}},
        {"RotateBy",
         [](Node* n) { n->setRotation(30); },
         [] { return RotateBy::create(1, -60); },
         [](Node* n) { return n->getRotation(); },
         {30, 15, 0, -15, -30}},
        {"SkewTo",
         [](Node*) {},
         [] { return SkewTo::create(1, 20, 0); },
         [](Node* n) { return n->getSkewX(); },
         {0, 5, 10, 15, 20}},
        {"FadeTo",
         [](Node*) {},
         [] { return FadeTo::create(1, 0); },
         [](Node* n) { return float(n->getOpacity()); },
         {255, 191, 127, 63, 0}},
        {"FadeIn",
         [](Node* n) { n->setOpacity(55); },
         [] { return FadeIn::create(1); },
         [](Node* n) { return float(n->getOpacity()); },
         {55, 105, 155, 205, 255}},
        {"FadeOut",
         [](Node* n) { n->setOpacity(200); },
         [] { return FadeOut::create(1); },
         [](Node* n) { return float(n->getOpacity()); },
         {200, 150, 100, 50, 0}},
        {"TintTo",
         [](Node*) {},
         [] { return TintTo::create(1, 0, 100, 255); },
         [](Node* n) { return float(n->getColor().r); },
         {255, 191, 127, 63, 0}},
        {"EaseBackOut overshoots",
         [](Node*) {},
         [] { return EaseBackOut::create(MoveTo::create(1, Vec2(100, 0))); },
         [](Node* n) { return n->getPositionX(); },
         {0, 81.74097f, 108.76975f, 106.41366f, 100}},
        // Undershoot below 0 must not wrap round to a high opacity.
        {"EaseBackIn on a fade",
         [](Node* n) { n->setOpacity(0); },
         [] { return EaseBackIn::create(FadeTo::create(1, 255)); },
         [](Node* n) { return float(n->getOpacity()); },
         {0, 0, 0, 46, 255}},
    };
    for (const TweenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        c.prepare(node);
        node->runAction(c.make());
        // Five frames cover four quarters of a second, because the first one reads t = 0.
        for (int i = 0; i < 5; ++i) {
            frame(0.25f);
            EXPECT_NEAR(c.read(node), c.values[i], 1e-3) << "frame " << i + 1;
        }
        // The action is already gone after the frame in which it reached its end value.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}

TEST_F(ActionsTest, ZeroDurationCompletesAtItsFirstStep) {
    Node* node = addNode();
    node->runAction(MoveTo::create(0, Vec2(5, 7)));
    node->runAction(Sequence::create(DelayTime::create(0), FadeTo::create(0, 10), note("done"), nullptr));
    // Starting an action changes nothing by itself; the node is untouched until the next frame.
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    frame(1 / 60.0f);
    EXPECT_EQ(node->getPosition(), Vec2(5, 7));
    EXPECT_EQ(node->getOpacity(), 10);
    // Zero-length parts do not cost a frame each: the delay, the fade and the callback all finish
    // within the single step.
    EXPECT_EQ(events, std::vector<std::string>{"done"});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, SequenceRunsEachActionWhenThePreviousEnds) {
    Node* node = addNode();
    // The callback changes the scale; the ScaleBy after it must start from that value.
    node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(40, 0)), CallFunc::create([&] {
                                         events.push_back("moved");
                                         node->setScale(2);
                                     }),
                                     ScaleBy::create(0.25f, 2), DelayTime::create(0.25f), note("end"),
                                     nullptr));
    struct Expect {
        float x, scale;
        size_t events;
    };
    // One row per 0.125 s frame, the first at t = 0. The move ends in frame 5 at t = 0.5, and the
    // callback sets the scale to 2 in that same frame. ScaleBy then goes from 2 through 3 to 4;
    // had it taken its start value when the sequence began, it would have started from 1. The
    // delay fills the last 0.25 s and "end" arrives in frame 9.
    const Expect frames[] = {{0, 1, 0},  {10, 1, 0}, {20, 1, 0}, {30, 1, 0}, {40, 2, 1},
                             {40, 3, 1}, {40, 4, 1}, {40, 4, 1}, {40, 4, 2}};
    for (size_t i = 0; i < std::size(frames); ++i) {
        // 0.125 is exact in binary, so the frame times add up without rounding and land right on
        // the boundaries between actions.
        frame(0.125f);
        SCOPED_TRACE(i + 1);
        EXPECT_FLOAT_EQ(node->getPositionX(), frames[i].x);
        EXPECT_FLOAT_EQ(node->getScaleX(), frames[i].scale);
        EXPECT_EQ(events.size(), frames[i].events);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"moved", "end"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
    Node* node = addNode();
    Spawn* spawn =
        Spawn::create(MoveTo::create(1, Vec2(100, 0)), FadeOut::create(0.5f), note("now"), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    const float x[] = {0, 25, 50, 75, 100};
    // The fade lasts half as long as the move, so it reaches 0 in the third frame and must hold
    // there until the spawn ends.
    const int opacity[] = {255, 127, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        frame(0.25f);
        EXPECT_FLOAT_EQ(node->getPositionX(), x[i]) << i;
        EXPECT_EQ(node->getOpacity(), opacity[i]) << i;
        EXPECT_EQ(events.size(), 1u);
        // The spawn counts as one running action, however many it contains.
        EXPECT_EQ(node->getNumberOfRunningActions(), i < 4 ? 1 : 0);
    }
}

TEST_F(ActionsTest, CallbacksRunInOrderAndActionsAddedByThemWaitForTheNextFrame) {
    Node* node = addNode();
    Node* seen = nullptr;
    node->runAction(Sequence::create(note("a1"), note("a2"), nullptr));
    // Starts an action on the node while that node's actions are being stepped. The new one must
    // not run in this pass, so "late" is missing after the first frame and comes last after the
    // second.
    node->runAction(CallFuncN::create([&](Node* n) {
        seen = n;
        events.push_back("a3");
        n->runAction(note("late"));
    }));
    node->runAction(note("a4"));
    frame(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"a1", "a2", "a3", "a4"}));
    EXPECT_EQ(seen, node);
    frame(0.1f);
    EXPECT_EQ(events.back(), "late");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, RepeatRestartsEachPassFromTheCurrentState) {
    Node* node = addNode();
    int passes = 0;
    node->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), CallFunc::create([&] { ++passes; }), nullptr),
        3));
    // Each pass moves 10 from wherever the last one ended. A pass that went back to the first
    // start value would never get beyond 10.
    const float x[] = {0, 5, 10, 15, 20, 25, 30};
    const int counts[] = {0, 0, 1, 1, 2, 2, 3};
    for (int i = 0; i < 7; ++i) {
        frame(0.125f);
        EXPECT_FLOAT_EQ(node->getPositionX(), x[i]) << i;
        EXPECT_EQ(passes, counts[i]) << i;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, RepeatForeverCarriesLeftoverTimeIntoTheNextPass) {
    Node* node = addNode();
    int passes = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++passes; }), nullptr)));
    // An instant body runs once a frame rather than spinning.
    int instant = 0;
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++instant; }), nullptr)));
    // Frame n is at t = (n - 1) * 0.1. The first pass ends in frame 4 at 0.3 s, with 0.05 s to
    // spare, and the second in frame 6 at 0.5 s. If the spare time were dropped, the second pass
    // could not end before frame 7.
    const int counts[] = {0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4};
    for (int i = 0; i < 11; ++i) {
        frame(0.1f);
        EXPECT_EQ(passes, counts[i]) << "frame " << i + 1;
        EXPECT_EQ(instant, i + 1);
    }
    // Neither action ever finishes on its own, so both are still there until they are stopped.
    EXPECT_EQ(node->getNumberOfRunningActions(), 2);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, CallbackThatStopsOrRemovesItsNodeEndsTheSequenceSafely) {
    // Static because a local struct cannot use the automatic variables of the function around it.
    // It is set to 0 below so that a repeated run of the test starts afresh.
    static int freed = 0;
    struct Tracked : Node {
        ~Tracked() override { ++freed; }
    };
    freed = 0;
    Node* stopper = addNode();
    stopper->runAction(
        Sequence::create(CallFunc::create([&] { stopper->stopAllActions(); }), note("never"), nullptr));

    auto* doomed = new Tracked();
    doomed->init();
    scene->addChild(doomed);
    // Gives up the reference that came with new, which leaves the scene as the owner. Removal from
    // the scene can then destroy the node while its own sequence is still being stepped.
    doomed->release();
    doomed->runAction(
        Sequence::create(DelayTime::create(0.25f), RemoveSelf::create(), note("after removal"), nullptr));

    // The first frame runs the stopper's callback and is t = 0 for the delay; the second ends the
    // delay and removes the node.
    frame(0.25f);
    frame(0.25f);
    EXPECT_EQ(freed, 1);
    // Neither note may run: one follows a stop of its own sequence, the other the removal of its
    // node.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scene->getChildrenCount(), 1);
    EXPECT_EQ(stopper->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, ActionsWaitWhileTheirNodeIsOutsideTheRunningScene) {
    Node* node = Node::create();
    // No scene owns the node during the frames below, so the test holds a reference and gives it
    // back at the end.
    node->retain();
    node->runAction(MoveTo::create(1, Vec2(100, 0)));
    // These 0.75 s must not be saved up: once the node joins the scene, the move still begins at t
    // = 0.
    for (int i = 0; i < 3; ++i) frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    scene->addChild(node);
    frame(0.25f);  // its first step: t = 0
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    node->release();
}

TEST_F(ActionsTest, TagsFindAndStopOneAction) {
    Node* node = addNode();
    Action* move = MoveBy::create(1, Vec2(100, 0));
    // Keeps the action alive after it is stopped, so that its target can still be read.
    RefGuard keep(move);
    move->setTag(7);
    node->runAction(move);
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getActionByTag(7), move);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    frame(0.25f);
    frame(0.25f);
    node->stopActionByTag(7);
    EXPECT_EQ(move->getTarget(), nullptr);  // stopped
    frame(0.25f);
    // The move had reached t = 0.25 when it was stopped and stays at 25, while the fade goes on to
    // t = 0.5 and 127.
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    EXPECT_EQ(node->getOpacity(), 127);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionsTest, OneActionRunsOnOneNodeAtATime) {
    Node* first = addNode();
    Node* second = addNode();
    Action* move = MoveBy::create(1, Vec2(10, 0));
    first->runAction(move);
    // The second start is refused with a log message and leaves the run on the first node
    // undisturbed.
    second->runAction(move);
    EXPECT_TRUE(log.contains(
        "ActionManager::addAction: the action is already running on another node; clone it to run it twice"));
    EXPECT_EQ(second->getNumberOfRunningActions(), 0);
    // A clone has its own state, so both nodes can make the same move side by side.
    second->runAction(move->clone());
    for (int i = 0; i < 5; ++i) frame(0.25f);
    EXPECT_FLOAT_EQ(first->getPositionX(), 10);
    EXPECT_FLOAT_EQ(second->getPositionX(), 10);
}

TEST_F(ActionsTest, ReverseUndoesRelativeActionsAndRefusesAbsoluteOnes) {
    Node* node = addNode();
    auto* there = Sequence::create(MoveBy::create(0.5f, Vec2(10, -4)), ScaleBy::create(0.5f, 4), nullptr);
    node->runAction(Sequence::create(there, there->reverse(), nullptr));
    // There and back take 1 s each, which is eight frames of 0.25 s plus the first one at t = 0.
    for (int i = 0; i < 9; ++i) frame(0.25f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-5);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-5);
    EXPECT_NEAR(node->getScaleX(), 1, 1e-5);

    EXPECT_EQ(MoveTo::create(1, Vec2(1, 1))->reverse(), nullptr);
    EXPECT_TRUE(log.contains("MoveTo::reverse: this action cannot be reversed"));
    // One part that cannot be reversed makes the whole sequence irreversible, so the result is
    // null and not a partial reverse.
    EXPECT_EQ(Sequence::create(DelayTime::create(1), FadeTo::create(1, 3), nullptr)->reverse(), nullptr);
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
}

TEST_F(ActionsTest, EmptyCompositesAreNotCreated) {
    // Nothing to run gives null instead of an action that does nothing, so code that builds a list
    // at run time has to allow for null.
    EXPECT_EQ(Sequence::create(Vector<FiniteTimeAction*>()), nullptr);
    EXPECT_EQ(Spawn::create(Vector<FiniteTimeAction*>()), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

TEST_F(ActionsTest, ActionsOfANodeRemovedEarlierInTheFrameDoNotRun) {
    Node* first = addNode();
    Node* second = addNode();
    // Whichever node steps first removes the other; the removed one's actions must not run.
    first->runAction(CallFunc::create([&] {
        events.push_back("first");
        if (second->getParent()) second->removeFromParentAndCleanup(true);
    }));
    second->runAction(CallFunc::create([&] {
        events.push_back("second");
        if (first->getParent()) first->removeFromParentAndCleanup(true);
    }));
    frame(0.1f);
    // Two events would mean that the removed node still stepped. Which node goes first is left
    // open, and the test reads neither pointer afterwards, as one of the nodes has left the scene.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(scene->getChildrenCount(), 1);
}

TEST_F(ActionsTest, NodesStepInTheOrderTheyGotTheirActionsAndLateActionsWaitAFrame) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    // Run in an order unrelated to creation (and so to where the nodes live in memory).
    c->runAction(CallFunc::create([&] {
        events.push_back("c");
        b->runAction(note("b late"));  // b has an action running and steps later this frame
    }));
    a->runAction(note("a"));
    // The zero delay lets "b" run in the first frame, and the long delay after it keeps this node
    // busy through the second.
    b->runAction(Sequence::create(DelayTime::create(0), note("b"), DelayTime::create(1), nullptr));
    frame(0.1f);
    // The order follows the runAction calls: c, a, b. "b late" is absent although its node stepped
    // after it was added.
    EXPECT_EQ(events, (std::vector<std::string>{"c", "a", "b"}));
    frame(0.1f);
    EXPECT_EQ(events.back(), "b late");
}

TEST_F(ActionsTest, BlinkHidesTheFirstHalfOfEachBlinkAndEndsAsItBegan) {
    // Two blinks over 1 s, seen at 0.1, 0.35, 0.6 and 0.85 s.
    const std::vector<bool> blinking = {false, true, false, true};
    struct Case {
        bool visibleAtStart;
        bool stopEarly;
    };
    // The rows cover a full run on a visible node, a full run on a hidden one, and a stop partway.
    for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        Node* node = addNode();
        node->setVisible(c.visibleAtStart);
        Action* blink = node->runAction(Blink::create(1.0f, 2));
        // Spends the step at t = 0, so that the frames after it match the times above.
        frame(0);
        std::vector<bool> seen;
        frame(0.1f);
        seen.push_back(node->isVisible());
        for (int i = 0; i < 3 && !c.stopEarly; ++i) {
            frame(0.25f);
            seen.push_back(node->isVisible());
        }
        if (c.stopEarly) {
            // At 0.1 s the blink has the node hidden, so stopping here shows that a stop brings
            // back the starting visibility too.
            node->stopAction(blink);
        } else {
            EXPECT_EQ(seen, blinking);
            // Takes the time to 1.1 s, past the end of the blink.
            frame(0.25f);
        }
        EXPECT_EQ(node->isVisible(), c.visibleAtStart) << c.visibleAtStart << c.stopEarly;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}
