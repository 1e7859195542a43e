/*
 * Plays scene timelines frame by frame and checks what nodes, callbacks, sounds and completion
 * events show at given times. Typically play() reads a JSON scene, hangs its root under the
 * running scene and runs the frame that starts the timelines; runUntil() then steps the director
 * on. Both share `clock`, the seconds since the last startClock(), which CallbackOwner reads
 * through a pointer. CompletionProbe asks the manager what is running at the moment it is told of
 * an end. The last test steps single actions by hand, with no director and no clock.
 */
#include <cmath>
#include <string>
#include <vector>

#include "LoaderFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/scene/Scene.h"
#include "framework/UTSoundManager.h"
#include "scenefile/ScnActions.h"
#include "scenefile/ScnAnimationManager.h"
#include "support/ImageFiles.h"

using engine::Node;
using engine::Vec2;
using scenefile::ScnAnimationManager;

namespace {

// Resolves "onA" and "onB" and notes each call with the node it was given and the time.
class CallbackOwner : public engine::Ref, public scenefile::ScnSelectorResolver {
public:
    struct Call {
        std::string name;
        // Not retained: tests compare it with the root by address.
        Node* node;
        double at;
    };
    explicit CallbackOwner(const double* clock) : _clock(clock) {}
    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref*, const char* name) override {
        std::string n = name;
        if (n == "onA") return scn_callfuncN_selector(CallbackOwner::onA);
        if (n == "onB") return scn_callfuncN_selector(CallbackOwner::onB);
        // A null answer makes the player log the name and skip that callback; the "nope" keyframe
        // relies on this.
        return nullptr;
    }
    void onA(Node* node) { calls.push_back({"onA", node, *_clock}); }
    void onB(Node* node) { calls.push_back({"onB", node, *_clock}); }
    std::vector<Call> calls;

private:
    // Points at the fixture's live clock, so a call is stamped with the time of the frame that
    // makes it. The clock must outlive the owner.
    const double* _clock;
};

// Notes completions, with the timeline running at that moment.
class CompletionProbe : public engine::Ref, public scenefile::ScnAnimationManagerDelegate {
public:
    explicit CompletionProbe(ScnAnimationManager* manager) : _manager(manager) {}
    void onSequenceCompleted(const char* name) override {
        // Asked during the notification, not after it, because this is what shows whether a
        // chained sequence had already started. The name is null when nothing runs, and a null
        // must not reach the string concatenation.
        const char* running = _manager->getRunningSequenceName();
        events.push_back(std::string("delegate ") + name + " while " + (running ? running : "none"));
    }
    void onCallback() { events.push_back("callback"); }
    std::vector<std::string> events;

private:
    ScnAnimationManager* _manager;
};

// Puts a running scene under the loader tests, so that timelines advance with the director's
// frames.
class ScnTimelinePlayerTest : public ScnLoaderTest {
protected:
    void SetUp() override {
        ScnLoaderTest::SetUp();
        engine::Director::getInstance()->setOpenGLView(engine::GLView::create("test"));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // One frame passes before the test body, so nodes are later added to a scene the director
        // has already stepped.
        engine::Director::getInstance()->mainLoop(kStep);
    }
    // Reads the file and puts its root on screen; the first frame starts the timelines.
    Node* play(const std::string& fileJson, engine::Ref* owner = nullptr) {
        Node* root = readFile(fileJson, owner);
        // EXPECT and not ASSERT, since gtest's ASSERT macros need a function that returns void.
        // Callers therefore check the result for null themselves.
        EXPECT_NE(root, nullptr);
        if (!root) return nullptr;
        scene->addChild(root);
        startClock();
        return root;
    }
    // A timeline started now takes its first step in the next frame.
    void startClock() {
        // The frame below is left out of the count because an action's first step stands at zero
        // elapsed time. A 1 s move thus ends at clock 1.0, and a check at 0.0 still finds the
        // starting rotation of 350.
        clock = 0;
        engine::Director::getInstance()->mainLoop(kStep);
    }
    // Frames of 0.1 s up to `seconds` after the start.
    void runUntil(double seconds) {
        // Half a step of tolerance absorbs the rounding of repeated additions. From 0,
        // runUntil(0.5) runs five frames and stops near 0.5, since 0.55 is not below 0.5. Time
        // only moves forward: an earlier target runs no frame.
        while (clock + kStep / 2 < seconds) {
            // Advanced before the frame runs, so a callback fired inside it notes the time this
            // frame reaches.
            clock += kStep;
            engine::Director::getInstance()->mainLoop(kStep);
        }
    }
    ScnAnimationManager* manager() const { return reader->getAnimationManager(); }

    // The keyframe times and durations in the played scenes are multiples of this step, so events
    // fall on a frame and not between two.
    static constexpr float kStep = 0.1f;
    engine::Scene* scene = nullptr;
    double clock = 0;
};

// Intro animates only the first child and Other only the second, so each start leaves one child
// without a track. The second child's base colour is given in fractions of 1, its keyframe colour
// in bytes.
const char* const kTracks = R"({
    "sequences": [{"duration": 2, "name": "Intro", "id": 0, "chained": -1},
                  {"duration": 1, "name": "Other", "id": 1, "chained": -1}],
    "autoplay": 0,
    "root": {"class": "SENode", "children": [
        {"class": "SENode", "animated": [{"sequence": 0, "properties": [
            {"name": "rotation", "type": "Degrees", "keyframes": [
                {"time": 0, "easing": 1, "value": 350}, {"time": 1, "easing": 1, "value": 10}]},
            {"name": "position", "type": "Position", "keyframes": [
                {"time": 0.5, "easing": 3, "option": 2, "value": [0, 0]},
                {"time": 1.5, "easing": 1, "value": [100, 0]}]},
            {"name": "scale", "type": "ScaleLock", "keyframes": [
                {"time": 0, "easing": 0, "value": [1, 1]}, {"time": 1, "easing": 1, "value": [3, 3]}]},
            {"name": "opacity", "type": "Byte", "keyframes": [
                {"time": 0, "easing": 1, "value": 200}, {"time": 1, "easing": 1, "value": 0}]},
            {"name": "visible", "type": "Check", "keyframes": [
                {"time": 0, "easing": 3, "option": 2, "value": true}, {"time": 0.5, "easing": 1, "value": false}]}]}]},
        {"class": "SELayerColor",
         "animated": [{"sequence": 1, "properties": [{"name": "color", "type": "Color4", "keyframes": [
             {"time": 0, "easing": 1, "value": [10, 20, 30, 255]}]}]}],
         "properties": [{"type": "Color4", "name": "color", "value": [1, 0.5, 0, 1]}]}]}})";

// Rotation and opacity are linear: at 0.4 they are 350 - 340 * 0.4 = 214 and 200 - 200 * 0.4 =
// 120. Scale has instant easing and shows its end value 3 from the first step. Position has its
// first keyframe at 0.5, yet x is already 0 before that.
TEST_F(ScnTimelinePlayerTest, AutoplayAppliesFirstFramesAtOnceAndTweensOnTime) {
    Node* root = play(kTracks);
    ASSERT_NE(root, nullptr);
    Node* box = root->getChildren().at(0);
    struct Check {
        double at;
        float rotation, x, scale;
        int opacity;
        bool visible;
    };
    // Ease out with rate 2 is t^(1/2) halfway through the move.
    const Check checks[] = {
        {0.0, 350, 0, 3, 200, true},  {0.4, 214, 0, 3, 120, true},
        {0.5, 180, 0, 3, 100, false}, {1.0, 10, 100 * std::sqrt(0.5f), 3, 0, false},
        {1.5, 10, 100, 3, 0, false},
    };
    // Rows must stay in ascending time, as the clock cannot go back.
    for (const auto& c : checks) {
        runUntil(c.at);
        EXPECT_NEAR(box->getRotation(), c.rotation, 0.01) << c.at;
        EXPECT_NEAR(box->getPositionX(), c.x, 0.05) << c.at;
        EXPECT_FLOAT_EQ(box->getScaleX(), c.scale) << c.at;
        // Opacity is a whole number, so a tweened value may land one off.
        EXPECT_NEAR(box->getOpacity(), c.opacity, 1) << c.at;
        EXPECT_EQ(box->isVisible(), c.visible) << c.at;
    }
    // The last keyframe lies at 1.5 but the duration is 2, so the timeline is still running here.
    EXPECT_STREQ(manager()->getRunningSequenceName(), "Intro");
}

TEST_F(ScnTimelinePlayerTest, PropertiesATimelineLeavesAloneGoBackToTheirBase) {
    Node* root = play(kTracks);
    ASSERT_NE(root, nullptr);
    Node* tinted = root->getChildren().at(1);
    // The base colour holds fractions: 0.5 is 127.
    EXPECT_EQ(tinted->getColor(), engine::Color3B(255, 127, 0));
    // With a tween of 0 the first keyframe is applied inside the call; no frame runs before the
    // next check.
    manager()->runAnimationsForSequenceIdTweenDuration(1, 0);
    EXPECT_EQ(tinted->getColor(), engine::Color3B(10, 20, 30));  // keyframe bytes as they are
    // Intro has no colour track for this node, so starting it writes the base colour back over
    // Other's 10, 20, 30.
    manager()->runAnimationsForSequenceNamed("Intro");
    EXPECT_EQ(tinted->getColor(), engine::Color3B(255, 127, 0));

    // Tweens to a state: a fraction is x 255, a byte is the opacity itself.
    struct Fade {
        engine::Value value;
        int opacity;
    };
    for (const auto& f :
         {Fade{engine::Value(0.5f), 127}, Fade{engine::Value(static_cast<unsigned char>(200)), 200}}) {
        // Starting from 0 makes sure that the 127 or 200 seen later comes from the tween: 0.5 *
        // 255 = 127.5, cut to 127.
        tinted->setOpacity(0);
        manager()->setAnimatedProperty("opacity", tinted, f.value, nullptr, 0.4f);
        startClock();
        runUntil(0.4);
        EXPECT_EQ(tinted->getOpacity(), f.opacity);
    }
    // An animated node the game has freed since is passed over.
    root->getChildren().at(0)->removeFromParent();
    manager()->runAnimationsForSequenceNamed("Intro");
    runUntil(1.0);
    EXPECT_EQ(tinted->getColor(), engine::Color3B(255, 127, 0));

    // A name outside the vocabulary changes nothing, with its lines.
    manager()->setAnimatedProperty("Position", tinted, engine::Value(1.0f), nullptr, 0);
    // Names are matched by case: "position" is a known property, "Position" is not. The failed
    // assertion is logged and execution goes on, so both lines can be looked up.
    EXPECT_TRUE(log.contains("unsupported property name is Position"));
    EXPECT_TRUE(log.contains("Assert failed: unsupported property now"));
}

// The delays between callbacks add up: 0.5 for onA, 0.5 more for "nope", 0 for the empty name and
// 0.5 for onB, which makes 1.5. Dropping the delay of a skipped callback would bring onB at 1.0.
TEST_F(ScnTimelinePlayerTest, CallbacksComeOnTimeWithTheRootAndSoundsFollowTheEffectsSwitch) {
    testimages::writeText(writablePath() + "audio/pop.mp3", "mp3");
    const std::string file = R"({
        "sequences": [{"duration": 2, "name": "Intro", "id": 0, "chained": -1,
            "callbacks": [{"time": 0.5, "selector": "onA", "target": 2},
                          {"time": 1.0, "selector": "nope", "target": 2},
                          {"time": 1.0, "selector": "", "target": 2},
                          {"time": 1.5, "selector": "onB", "target": 2}],
            "sounds": [{"time": 0.3, "file": "audio/pop.mp3", "pitch": 1.5, "pan": -0.25, "gain": 0.75}]}],
        "autoplay": 0, "root": {"class": "SENode"}})";
    for (bool effects : {true, false}) {
        UTSoundManager::Instance()->setSoundEnabled(effects);
        // The journal is compared whole below, so entries of an earlier pass must not remain.
        engine::AudioEngine::getInstance()->clearJournal();
        auto* owner = new CallbackOwner(&clock);
        Node* root = play(file, owner);
        ASSERT_NE(root, nullptr);
        runUntil(2.0);
        ASSERT_EQ(owner->calls.size(), 2u);
        EXPECT_EQ(owner->calls[0].name, "onA");
        EXPECT_NEAR(owner->calls[0].at, 0.5, 1e-6);
        EXPECT_EQ(owner->calls[0].node, root);
        EXPECT_EQ(owner->calls[1].name, "onB");
        EXPECT_NEAR(owner->calls[1].at, 1.5, 1e-6);  // the skipped ones keep their delays
        EXPECT_TRUE(log.contains("Skipping selector 'nope' since no ScnSelectorResolver is present."));
        EXPECT_TRUE(log.contains("Unexpected empty selector."));
        std::vector<std::string> played;
        if (effects) played.push_back("playEffect audio/pop.mp3 loop=0 pitch=1.5 pan=-0.25 gain=0.75 id=1");
        EXPECT_EQ(engine::AudioEngine::getInstance()->getJournal(), played);
        root->removeFromParent();
        owner->release();
    }
}

TEST_F(ScnTimelinePlayerTest, CompletionChainsBeforeItTellsAndANewStartCancelsIt) {
    Node* root = play(R"({
        "sequences": [{"duration": 1, "name": "Intro", "id": 0, "chained": 1},
                      {"duration": 0.5, "name": "Loop", "id": 1, "chained": 1},
                      {"duration": 1, "name": "Once", "id": 2, "chained": -1}],
        "autoplay": -1, "root": {"class": "SENode"}})");
    ASSERT_NE(root, nullptr);
    // Made with new, so the test holds one reference until the release below. From then on the
    // probe lives through what the manager was given, and must not be used once delegate and
    // callback are cleared at the end.
    auto* probe = new CompletionProbe(manager());
    manager()->setDelegate(probe);
    manager()->setAnimationCompletedCallback(
        probe, static_cast<scenefile::SEL_CallFunc>(&CompletionProbe::onCallback));
    probe->release();

    manager()->runAnimationsForSequenceNamedTweenDuration("Intro", 0.5f);
    startClock();
    runUntil(1.4);
    EXPECT_TRUE(probe->events.empty());
    runUntil(1.5);  // duration + tween
    // Order matters here: the chained Loop is already running when the delegate hears of Intro,
    // and the callback comes after the delegate.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"delegate Intro while Loop", "callback"}));
    runUntil(4.0);  // the self-chained one plays again and again
    // Intro gave two events, so 8 needs three rounds of Loop. The 2.5 s since then have room for
    // five half-second rounds, which leaves slack for frames spent on restarting.
    EXPECT_GE(probe->events.size(), 8u);
    EXPECT_EQ(probe->events.back(), "callback");
    EXPECT_EQ(probe->events[probe->events.size() - 2], "delegate Loop while Loop");

    // A new start cancels the pending completion: "Loop" is never reported again.
    probe->events.clear();
    manager()->runAnimationsForSequenceNamed("Once");
    startClock();
    runUntil(1.0);
    // Once has no successor, so nothing is running when its end is reported. Comparing the whole
    // list also proves that no late Loop event slipped in.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"delegate Once while none", "callback"}));
    EXPECT_EQ(manager()->getLastCompletedSequenceName(), "Once");
    manager()->setDelegate(nullptr);
    manager()->setAnimationCompletedCallback(nullptr, nullptr);
}

// Builds the manager by hand to control its lifetime. The sequence chains to itself, so a
// completion left running would start it again after 1 s, on a manager that is already freed.
TEST_F(ScnTimelinePlayerTest, AManagerThatForgotItsRootStillStopsWhatItStarted) {
    auto* root = Node::create();
    scene->addChild(root);
    auto* manager = new ScnAnimationManager();
    auto* seq = scenefile::ScnSequence::create();
    seq->setName("Intro");
    seq->setSequenceId(0);
    seq->setDuration(1);
    seq->setChainedSequenceId(0);
    manager->getSequences().pushBack(seq);
    manager->setRootNode(root);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0);
    // The sequence has no tracks or channels, so this single action is the one that waits for its
    // end.
    EXPECT_EQ(root->getNumberOfRunningActions(), 1);
    manager->forgetNodes();  // as a read that failed part-way does
    manager->release();
    EXPECT_EQ(root->getNumberOfRunningActions(), 0);
    runUntil(3.0);  // nothing reaches the freed manager
}

// The game may take a node off the screen without stopping it: its running actions alone keep it.
// A new start stops those and must not lose the node, nor the root, while it works on them.
TEST_F(ScnTimelinePlayerTest, AStartKeepsTheNodesItStopsWhileItWorksOnThem) {
    for (bool dropRoot : {false, true}) {
        Node* root = play(kTracks);
        ASSERT_NE(root, nullptr);
        Node* box = root->getChildren().at(0);
        runUntil(0.5);
        (dropRoot ? root : box)->removeFromParentAndCleanup(false);
        manager()->runAnimationsForSequenceIdTweenDuration(0, 0);
        // The new start has put the first keyframe back at once; the rotation had reached 180 by
        // 0.5.
        EXPECT_NEAR(box->getRotation(), 350, 0.01) << dropRoot;
        EXPECT_STREQ(manager()->getRunningSequenceName(), "Intro");
        runUntil(3.0);
    }
}

// The manager does not keep its owner: a loop whose callback aims at an owner that has gone since
// skips that callback when it plays again.
TEST_F(ScnTimelinePlayerTest, ALoopOutlivesTheOwnerItCallsBack) {
    auto* owner = new CallbackOwner(&clock);
    Node* root = play(R"({
        "sequences": [{"duration": 1, "name": "Loop", "id": 0, "chained": 0,
                       "callbacks": [{"time": 0.2, "selector": "onA", "target": 2}]}],
        "autoplay": 0, "root": {"class": "SENode"}})",
                      owner);
    ASSERT_NE(root, nullptr);
    runUntil(0.5);
    EXPECT_EQ(owner->calls.size(), 1u);
    EXPECT_EQ(manager()->getOwner(), owner);
    // This frees the owner, as the null getOwner() below confirms. The owner's call list must not
    // be read after this, so the final check looks at the running sequence instead.
    owner->release();
    EXPECT_EQ(manager()->getOwner(), nullptr);
    runUntil(2.5);  // two more rounds
    EXPECT_STREQ(manager()->getRunningSequenceName(), "Loop");
}

// Needs no scene: each action is started on a node and given its progress, from 0 to 1, directly.
class ScnTimelineActionsTest : public EngineTest {};

TEST_F(ScnTimelineActionsTest, RotationsTurnFromWhereTheyStartAndInstantEaseJumpsToTheEnd) {
    auto* node = Node::create();
    engine::RefGuard keep(node);
    node->setRotation(350);
    auto* turn = scenefile::ScnRotateTo::create(1, 10);
    engine::RefGuard keepTurn(turn);
    turn->startWithTarget(node);
    turn->update(0.5f);
    // The turn follows the plain difference 10 - 350 = -340, so halfway is 350 - 170 = 180. The
    // short way round would give 360.
    EXPECT_FLOAT_EQ(node->getRotation(), 180);  // back through 340 degrees

    auto* skew = scenefile::ScnRotateXTo::create(1, 30);
    engine::RefGuard keepSkew(skew);
    node->setRotationSkewX(30);
    // The start angle is taken here, so the skew has to be set before. Start and target are both
    // 30, which leaves nothing to turn.
    skew->startWithTarget(node);
    skew->update(0.5f);
    EXPECT_FLOAT_EQ(node->getRotationSkewX(), 30);
    EXPECT_EQ(skew->reverse(), nullptr);

    auto* instant = scenefile::ScnEaseInstant::create(scenefile::ScnRotateYTo::create(1, 90));
    engine::RefGuard keepInstant(instant);
    instant->startWithTarget(node);
    // Even progress 0 yields the full 90. This is why the instant scale track above reads 3 at
    // time 0.0.
    instant->update(0);
    EXPECT_FLOAT_EQ(node->getRotationSkewY(), 90);
    EXPECT_EQ(instant->reverse(), nullptr);
}

}  // namespace
