/*
 * Checks how a ScnAnimationManager finds its sequences, keeps base values, objects and tracks for
 * a node, and writes a named property onto a node. The first group of tests fills a bare manager
 * through its setters; a second fixture applies a table of properties to one sprite. Ownership is
 * tested by exact reference counts, so tests that count objects made with create() clear the
 * autorelease pool first, since the pool's own pending reference would otherwise be included.
 */
#include <functional>

#include "LoaderFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "scenefile/ScnResources.h"
#include "scenefile/ScnAnimationManager.h"
#include "support/EngineTest.h"

using scenefile::ScnAnimationManager;
using scenefile::ScnSequence;
using scenefile::ScnSequenceProperty;

namespace {

// Gives each test one manager and two plain nodes, a and b, that serve as keys for the data the
// manager stores.
class ScnAnimationManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Made with new, not create(), so the fixture holds the only reference and a test that
        // releases the manager really destroys it.
        manager = new ScnAnimationManager();
        a = engine::Node::create();
        b = engine::Node::create();
        // Some tests clear the autorelease pool halfway through; without these two references the
        // nodes would be freed there and the pointers would dangle.
        a->retain();
        b->retain();
    }
    void TearDown() override {
        // Two tests release the manager themselves before this runs, so this call relies on
        // safeRelease having reset the pointer and accepting null.
        engine::safeRelease(manager);
        engine::safeRelease(a);
        engine::safeRelease(b);
        EngineTest::TearDown();
    }
    // Appends in call order, which matters when two sequences share a name. The returned pointer
    // carries no reference for the caller; the manager's list keeps the sequence alive.
    ScnSequence* addSequence(const char* name, int id, float duration) {
        auto* seq = ScnSequence::create();
        seq->setName(name);
        seq->setSequenceId(id);
        seq->setDuration(duration);
        manager->getSequences().pushBack(seq);
        return seq;
    }
    // Builds the smallest track set: one track under key 0, stored by its own name. The map holds
    // a reference, so the track survives a cleared pool for as long as the map or a manager that
    // took it does.
    ScnAnimationManager::SequenceTracks tracksNamed(const char* name) {
        auto* track = ScnSequenceProperty::create();
        track->setName(name);
        ScnAnimationManager::SequenceTracks tracks;
        tracks[0].insert(name, track);
        return tracks;
    }
    ScnAnimationManager* manager = nullptr;
    engine::Node* a = nullptr;
    engine::Node* b = nullptr;
};

TEST_F(ScnAnimationManagerTest, FreshManagerState) {
    EXPECT_EQ(manager->getAutoPlaySequenceId(), 0);
    EXPECT_EQ(manager->getRootNode(), nullptr);
    EXPECT_EQ(manager->getDelegate(), nullptr);
    // Before a sequence has run the name is null, not an empty string, so callers must check it
    // before comparing text.
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);
    EXPECT_TRUE(manager->getSequences().empty());
    manager->setRootContainerSize(engine::Size(320, 480));
    // A null node stands for the root's container and yields the size set just above; a real node
    // yields its own content size.
    EXPECT_EQ(manager->getContainerSize(nullptr), engine::Size(320, 480));
    a->setContentSize(engine::Size(10, 20));
    EXPECT_EQ(manager->getContainerSize(a), engine::Size(10, 20));
}

TEST_F(ScnAnimationManagerTest, SequenceLookupsByNameAndId) {
    addSequence("Intro", 4, 1.5f);
    addSequence("Loop", 2, 3.0f);
    // A second "Intro" on purpose. Lookups by name stop at the first one added, giving id 4 and
    // 1.5 seconds, while this one is reached only through its id, 9.
    addSequence("Intro", 9, 7.0f);
    EXPECT_EQ(manager->getSequenceId("Intro"), 4);
    EXPECT_EQ(manager->getSequenceId("Loop"), 2);
    // Names match by exact case. An unknown or null name yields -1, and an unknown id yields a
    // null sequence.
    EXPECT_EQ(manager->getSequenceId("intro"), -1);
    EXPECT_EQ(manager->getSequenceId(nullptr), -1);
    EXPECT_STREQ(manager->getSequence(9)->getName(), "Intro");
    EXPECT_EQ(manager->getSequence(5), nullptr);
    EXPECT_EQ(manager->getSequenceDuration("Intro"), 1.5f);
    // An unknown name has a duration of zero, the same value a sequence without a set duration
    // reports.
    EXPECT_EQ(manager->getSequenceDuration("Missing"), 0.0f);

    manager->runAnimationsForSequenceIdTweenDuration(2, 0);
    EXPECT_STREQ(manager->getRunningSequenceName(), "Loop");
    manager->runAnimationsForSequenceIdTweenDuration(5, 0);  // no such id: nothing changes
    EXPECT_STREQ(manager->getRunningSequenceName(), "Loop");
}

TEST_F(ScnAnimationManagerTest, BaseValuesAreCopiedAndMissingOnesCreatedEmpty) {
    engine::Value position(engine::ValueVector{engine::Value(1.0f), engine::Value(2.0f), engine::Value(0),
                                               engine::Value(0), engine::Value(0)});
    manager->setBaseValue(position, a, "position");
    manager->setBaseValue(engine::Value(30.0f), a, "rotation");
    // Setting the same node and name again overwrites the stored value, so 45 is read back and not
    // 30.
    manager->setBaseValue(engine::Value(45.0f), a, "rotation");
    EXPECT_EQ(manager->getBaseValue(a, "position"), position);
    EXPECT_EQ(manager->getBaseValue(a, "rotation"), engine::Value(45.0f));
    // Two ways to miss: b has no base values at all, while a has some but none called "opacity".
    // Both give a null Value.
    EXPECT_TRUE(manager->getBaseValue(b, "scale").isNull());
    EXPECT_TRUE(manager->getBaseValue(a, "opacity").isNull());
}

TEST_F(ScnAnimationManagerTest, BaseObjectsHoldOneReferenceEach) {
    auto* frame = ScnSequence::create();  // any counted object stands for a sprite frame
    auto* other = ScnSequence::create();
    frame->retain();
    other->retain();
    // With the pool emptied the test's own reference is the only one left, so a count of 2 below
    // means the test plus the manager.
    engine::AutoreleasePool::getInstance()->clear();

    manager->setObject(frame, a, "displayFrame");
    EXPECT_EQ(frame->getReferenceCount(), 2u);
    manager->setObject(frame, a, "displayFrame");  // the same object again stays alive
    EXPECT_EQ(frame->getReferenceCount(), 2u);
    EXPECT_EQ(manager->getObject(a, "displayFrame"), frame);
    // Replacing an object gives up the old one and takes the new one: frame falls from 2 to 1
    // while other rises from 1 to 2.
    manager->setObject(other, a, "displayFrame");
    EXPECT_EQ(frame->getReferenceCount(), 1u);
    EXPECT_EQ(other->getReferenceCount(), 2u);
    EXPECT_EQ(manager->getObject(b, "displayFrame"), nullptr);

    // Destroying the manager must give back what it still holds. The test's own reference keeps
    // other readable afterwards.
    engine::safeRelease(manager);
    EXPECT_EQ(other->getReferenceCount(), 1u);
    frame->release();
    other->release();
}

TEST_F(ScnAnimationManagerTest, MoveAnimationsFromNodeMovesValuesObjectsAndTracks) {
    auto* frame = ScnSequence::create();
    manager->setBaseValue(engine::Value(10.0f), a, "rotation");
    manager->setObject(frame, a, "displayFrame");
    manager->addNode(a, tracksNamed("rotation"));
    manager->addNode(b, tracksNamed("scale"));
    // From here the manager alone keeps frame and track alive, so both counts are 1 and both raw
    // pointers stay valid only while it holds them.
    engine::AutoreleasePool::getInstance()->clear();
    ScnSequenceProperty* track = manager->getTracks(a)->at(0).at("rotation");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->getReferenceCount(), 1u);

    // The entries change their key from a to b. The counts of 1 checked below show that the
    // references move along and are neither doubled nor dropped on the way.
    manager->moveAnimationsFromNode(a, b);
    EXPECT_EQ(manager->getBaseValue(b, "rotation"), engine::Value(10.0f));
    EXPECT_EQ(manager->getObject(b, "displayFrame"), frame);
    EXPECT_EQ(frame->getReferenceCount(), 1u);
    EXPECT_EQ(manager->getTracks(a), nullptr);
    ASSERT_NE(manager->getTracks(b), nullptr);
    // The moved tracks replace the ones b had.
    EXPECT_EQ(manager->getTracks(b)->at(0).at("rotation"), track);
    EXPECT_EQ(manager->getTracks(b)->at(0).at("scale"), nullptr);
    EXPECT_EQ(track->getReferenceCount(), 1u);
    EXPECT_TRUE(manager->getBaseValue(a, "rotation").isNull());

    // A node without animation data moves nothing.
    auto* c = engine::Node::create();
    manager->moveAnimationsFromNode(c, b);
    EXPECT_EQ(manager->getTracks(b)->at(0).at("rotation"), track);
    EXPECT_EQ(manager->getBaseValue(b, "rotation"), engine::Value(10.0f));
}

// Joins a reference count to the delegate interface so that ownership can be observed. The
// callback is empty because its test never runs a sequence.
class CountedDelegate : public engine::Ref, public scenefile::ScnAnimationManagerDelegate {
public:
    void onSequenceCompleted(const char*) override {}
};

TEST_F(ScnAnimationManagerTest, ACountedDelegateIsHeldOnceAndDroppedWithTheManager) {
    auto* delegate = new CountedDelegate();
    manager->setDelegate(delegate);
    delegate->release();  // the manager is now its only holder
    // Setting the delegate again while the manager is its last holder: releasing the old pointer
    // before retaining the new one would destroy the object here.
    manager->setDelegate(delegate);
    ASSERT_EQ(manager->getDelegate(), delegate);
    EXPECT_EQ(delegate->getReferenceCount(), 1u);
    // Raises the count to 2 so the delegate can still be read once the manager is gone and has
    // dropped its one reference.
    delegate->retain();
    engine::safeRelease(manager);
    EXPECT_EQ(delegate->getReferenceCount(), 1u);
    delegate->release();
}

TEST_F(ScnAnimationManagerTest, SequenceChannelsKeepOneReference) {
    auto* seq = ScnSequence::create();
    auto* channel = ScnSequenceProperty::create();
    seq->retain();
    channel->retain();
    engine::AutoreleasePool::getInstance()->clear();
    // Fresh objects start from zero, and their names are empty text rather than null.
    EXPECT_EQ(seq->getDuration(), 0.0f);
    EXPECT_STREQ(seq->getName(), "");
    EXPECT_EQ(seq->getSequenceId(), 0);
    EXPECT_EQ(seq->getChainedSequenceId(), 0);
    EXPECT_STREQ(channel->getName(), "");
    EXPECT_EQ(channel->getType(), 0);

    seq->setCallbackChannel(channel);
    // Storing the channel that is already there adds nothing: one reference from the test and one
    // from the slot make 2.
    seq->setCallbackChannel(channel);
    EXPECT_EQ(channel->getReferenceCount(), 2u);
    // Each slot counts for itself, so one channel in both slots is held twice and the total
    // becomes 3. Clearing one slot with null takes back just that slot's share.
    seq->setSoundChannel(channel);
    EXPECT_EQ(channel->getReferenceCount(), 3u);
    seq->setCallbackChannel(nullptr);
    EXPECT_EQ(seq->getCallbackChannel(), nullptr);
    EXPECT_EQ(channel->getReferenceCount(), 2u);
    seq->release();  // a shared channel outlives the sequence
    EXPECT_EQ(channel->getReferenceCount(), 1u);
    channel->release();
}

}  // namespace

namespace {

class ScnPropertyVocabularyTest : public ScnLoaderTest {};

TEST_F(ScnPropertyVocabularyTest, EveryPropertyNameAppliesItsValueAtOnce) {
    using V = engine::Value;
    using VV = engine::ValueVector;
    using VM = engine::ValueMap;
    auto* manager = ScnAnimationManager::create();
    engine::RefGuard keep(manager);
    auto* parent = engine::Node::create();
    // The height decides the expected position: a y of 20 measured from the top becomes 480 - 20 =
    // 460.
    parent->setContentSize(engine::Size(320, 480));
    auto* node = engine::Sprite::create();
    parent->addChild(node);
    writePng("frame.png", 8, 4);
    engine::SpriteFrame* frame = scenefile::wholeImageFrame(writablePath() + "frame.png");
    ASSERT_NE(frame, nullptr);
    // Position measured from the top left, scale multiplied by the resolution scale (1.0).
    manager->setBaseValue(V(VV{V(0.0f), V(0.0f), V(1), V(0), V(0)}), node, "position");
    manager->setBaseValue(V(VV{V(1.0f), V(1.0f), V(1)}), node, "scale");

    // One row of the property table. Rows share one node and run in order, so a row may depend on
    // what earlier ones left: "rotationX" expects Y still at 30 from "rotation", and "rotationY"
    // expects X still at 40.
    struct Case {
        const char* name;
        V value;
        std::function<bool()> applied;
    };
    // Fractions are scaled to 255 and cut, not rounded: 0.5 gives 127.5 and so 127. An opacity of
    // 1.5 gives 382.5, which is held at 255 instead of wrapping. Byte values are taken as they
    // are.
    const std::vector<Case> cases = {
        {"position", V(VV{V(10.0f), V(20.0f)}), [&] { return node->getPosition() == engine::Vec2(10, 460); }},
        {"scale", V(VV{V(2.0f), V(3.0f)}), [&] { return node->getScaleX() == 2 && node->getScaleY() == 3; }},
        {"skew", V(VV{V(5.0f), V(6.0f)}), [&] { return node->getSkewX() == 5 && node->getSkewY() == 6; }},
        {"rotation", V(30.0f), [&] { return node->getRotationSkewX() == 30 && node->getRotationSkewY() == 30; }},
        {"rotationX", V(40.0f), [&] { return node->getRotationSkewX() == 40 && node->getRotationSkewY() == 30; }},
        {"rotationY", V(50.0f), [&] { return node->getRotationSkewY() == 50 && node->getRotationSkewX() == 40; }},
        {"opacity", V(0.5f), [&] { return node->getOpacity() == 127; }},
        // A Byte keyframe is the opacity itself, not a fraction to wrap.
        {"opacity", V(static_cast<unsigned char>(200)), [&] { return node->getOpacity() == 200; }},
        {"opacity", V(1.5f), [&] { return node->getOpacity() == 255; }},
        {"color",
         V(VM{{"r", V(static_cast<unsigned char>(255))}, {"g", V(static_cast<unsigned char>(128))},
              {"b", V(static_cast<unsigned char>(0))}}),
         [&] { return node->getColor() == engine::Color3B(255, 128, 0); }},
        // A colour base value holds fractions.
        {"color", V(VM{{"r", V(0.5f)}, {"g", V(1.0f)}, {"b", V(0.0f)}, {"a", V(1.0f)}}),
         [&] { return node->getColor() == engine::Color3B(127, 255, 0); }},
        {"visible", V(false), [&] { return !node->isVisible(); }},
        {"displayFrame", V(), [&] { return node->getSpriteFrame() == frame; }},
    };
    for (const auto& c : cases) {
        // The result only tells whether the name is known, so the effect is checked separately.
        // The frame goes in as the last argument, which is why the "displayFrame" row has an empty
        // value.
        EXPECT_TRUE(manager->applyPropertyValue(c.name, node, c.value, frame)) << c.name;
        EXPECT_TRUE(c.applied()) << c.name;
    }
    // Names outside the vocabulary change nothing.
    for (const char* name : {"Position", "anchorPoint", "tag", ""})
        EXPECT_FALSE(manager->applyPropertyValue(name, node, V(1.0f), nullptr)) << name;
    // "Position" with a capital was among the refused names, so the node must still be where the
    // table put it.
    EXPECT_EQ(node->getPosition(), engine::Vec2(10, 460));

    // Without a base value a position is in points from the bottom left.
    auto* plain = engine::Node::create();
    parent->addChild(plain);
    // The same numbers that gave y = 460 above stay 20 here, because no base value tells the
    // manager which corner to measure from.
    EXPECT_TRUE(manager->applyPropertyValue("position", plain, V(VV{V(10.0f), V(20.0f)}), nullptr));
    EXPECT_EQ(plain->getPosition(), engine::Vec2(10, 20));
    // A frame on a node that is not a sprite is refused with a line.
    EXPECT_TRUE(manager->applyPropertyValue("displayFrame", plain, V(), frame));
    EXPECT_TRUE(log.contains("Cannot show a sprite frame on a node that is not a sprite"));
}

}  // namespace
