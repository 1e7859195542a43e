/*
 * Reads joint records between two bodies and checks the joints made from them, down to the
 * Chipmunk constraints. readJoint places nodes 1 and 2, jointRecord writes the record that joins
 * them, and joints lists what ended up on the body of node 1, which is how nearly all the tests
 * see the result. Later tests feed in records that must be refused and numbers on which Chipmunk
 * would abort; there the scene is also run for some frames, because an abort may come in a step
 * rather than during the read. The last ones cover breaking, debug drawing and damaged files.
 */
#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicsJoint.h"
#include "scenefile/ScnJointBuilder.h"
#include "scenefile/ScnPhysicsDebugDraw.h"
#include "scenefile/ScnPhysicsJoints.h"

namespace {

// Records give angles in degrees and Chipmunk holds radians, so expected angles are multiplied by
// this: 90 becomes about 1.5708.
const float kDegree = scenefile::ScnJointBuilder::kRadiansPerDegree;

class PhysicsJointsTest : public ScnPhysicsTest {
protected:
    // The joint section: one record of the class joining nodes 1 and 2, with the given properties.
    static std::string jointRecord(const std::string& className, const std::string& properties) {
        // The extra properties follow bodyA and bodyB, so a test can pass a second bodyB that
        // takes the place of the first. They start without a comma, which is added here only when
        // there are any.
        return R"([{"class": ")" + className + R"(", "properties": [
            {"type": "NodeReference", "name": "bodyA", "value": 1},
            {"type": "NodeReference", "name": "bodyB", "value": 2})" +
               (properties.empty() ? "" : ", " + properties) + "]}]";
    }
    // Two bodies 50 points apart, then one joint record of the class with the given properties.
    PhysicsNode* readJoint(const std::string& className, const std::string& properties, bool staticA = false,
                           float sizeB = 10) {
        // Gravity is always on, so joints carry a load once the scene runs. With staticA the first
        // body is fixed and the second hangs from it.
        return readPhysics(
            bodyNode(1, 0, 100, circle(!staticA)) + "," + bodyNode(2, 50, 100, circle(), sizeB),
            jointRecord(className, properties), "[0, -98]");
    }
    // Needs a node 1 with a body in the last file read, or it goes through a null pointer. The
    // list is a copy, so it is fetched again after stepping: a break takes joints off the body.
    std::vector<engine::PhysicsJoint*> joints() const {
        return reader->getNodeByRef(1)->getPhysicsBody()->getJoints();
    }
    // (5, 5) is the centre of a node of the default size 10, which is also its anchor point, so
    // both anchors end up at the origin of their body.
    static std::string anchors() {
        return R"({"type": "Point", "name": "anchorA", "value": [5, 5]},
                  {"type": "Point", "name": "anchorB", "value": [5, 5]})";
    }
    template <class T>
    static T* as(engine::PhysicsJoint* joint) {
        return dynamic_cast<T*>(joint);
    }
    // Looks at the last constraint of the joint and therefore needs a joint that has at least one.
    static cpConstraint* constraint(engine::PhysicsJoint* joint) { return joint->getConstraints().back(); }
};

TEST_F(PhysicsJointsTest, PivotSubJointsComeFirstWithTheirDefaults) {
    // Only motorEnabled and dampedSpringEnabled are switched on. The limit and the ratchet have no
    // switch of their own: they come along with the spring, so two switches make four sub-joints
    // and the pivot makes five.
    ASSERT_NE(readJoint("SEPhysicsPivotJoint", R"({"type": "Point", "name": "anchorA", "value": [5, 5]},
        {"type": "Check", "name": "motorEnabled", "value": true},
        {"type": "Check", "name": "dampedSpringEnabled", "value": true},
        {"type": "FloatCheck", "name": "maxForce", "value": [300, true]},
        {"type": "FloatCheck", "name": "breakingForce", "value": [500, false]})"),
              nullptr);
    auto list = joints();
    // Asserted before the indexing below, which relies on the order motor, spring, limit, ratchet,
    // pivot.
    ASSERT_EQ(list.size(), 5u);
    auto* motor = as<scenefile::ScnPhysicsJointMotor>(list[0]);
    ASSERT_NE(motor, nullptr);
    EXPECT_DOUBLE_EQ(cpSimpleMotorGetRate(constraint(motor)), 1.0);
    // The record's maxForce of 300 goes to the spring and the pivot but not to the motor, which
    // stays unbounded.
    EXPECT_TRUE(std::isinf(motor->getMaxForce()));
    auto* spring = as<scenefile::ScnPhysicsJointRotarySpring>(list[1]);
    ASSERT_NE(spring, nullptr);
    EXPECT_FLOAT_EQ(spring->getRestAngle(), 0);
    EXPECT_DOUBLE_EQ(cpDampedRotarySpringGetStiffness(constraint(spring)), 1000.0);
    EXPECT_DOUBLE_EQ(cpDampedRotarySpringGetDamping(constraint(spring)), 400.0);
    EXPECT_FLOAT_EQ(spring->getMaxForce(), 300);
    auto* limit = as<scenefile::ScnPhysicsJointRotaryLimit>(list[2]);
    ASSERT_NE(limit, nullptr);
    EXPECT_DOUBLE_EQ(cpRotaryLimitJointGetMin(constraint(limit)), 0);
    // Angles pass through a float before Chipmunk stores them as doubles. The cast repeats that
    // rounding, without which an exact comparison of doubles could fail.
    EXPECT_DOUBLE_EQ(cpRotaryLimitJointGetMax(constraint(limit)), static_cast<float>(90 * kDegree));
    auto* ratchet = as<scenefile::ScnPhysicsJointRatchet>(list[3]);
    ASSERT_NE(ratchet, nullptr);
    EXPECT_DOUBLE_EQ(cpRatchetJointGetPhase(constraint(ratchet)), 0);
    EXPECT_DOUBLE_EQ(cpRatchetJointGetRatchet(constraint(ratchet)), static_cast<float>(30 * kDegree));
    // The breaking switch was off: every sub-joint carries an infinite force, and nothing watches.
    for (size_t i = 0; i < 4; ++i) {
        // The second value of a FloatCheck is its switch: [500, false] leaves the 500 unused and
        // the force infinite.
        EXPECT_TRUE(std::isinf(dynamic_cast<scenefile::ExternalJointsInfo*>(list[i])->getBreakingForce()));
        EXPECT_FALSE(list[i]->isCollisionEnabled());
    }
    auto* pivot = list[4];
    // The pivot is a plain engine joint and carries no breaking force, so even a switched-on
    // breakingForce cannot break it; a test further down runs that case.
    EXPECT_EQ(dynamic_cast<scenefile::ExternalJointsInfo*>(pivot), nullptr);
    EXPECT_TRUE(cpConstraintIsPivotJoint(constraint(pivot)));
    EXPECT_EQ(cpConstraintGetPostSolveFunc(constraint(pivot)), nullptr);
    // The way back from a Chipmunk constraint to the engine joint that owns it.
    EXPECT_EQ(cpConstraintGetUserData(constraint(pivot)), pivot);
    EXPECT_FLOAT_EQ(pivot->getMaxForce(), 300);
    // The pivot sits at anchor A in the space of node A's parent: node A's centre.
    cpVect pivotInA = cpPivotJointGetAnchorA(constraint(pivot));
    // Anchor (5, 5) less the node's anchor point (5, 5) is the origin of body A.
    EXPECT_NEAR(pivotInA.x, 0, 1e-9);
    EXPECT_NEAR(pivotInA.y, 0, 1e-9);
}

TEST_F(PhysicsJointsTest, PivotSwitchesAndAngles) {
    // The motor is switched off, so its rate of 5 makes nothing and the list starts with the
    // spring: spring, limit, ratchet, pivot.
    ASSERT_NE(readJoint("SEPhysicsPivotJoint", R"({"type": "Point", "name": "anchorA", "value": [0, 0]},
        {"type": "Check", "name": "motorEnabled", "value": false}, {"type": "Float", "name": "motorRate", "value": 5},
        {"type": "Check", "name": "dampedSpringEnabled", "value": true},
        {"type": "Float", "name": "dampedSpringRestAngle", "value": 90},
        {"type": "Float", "name": "limitMin", "value": -45}, {"type": "Float", "name": "ratchetValue", "value": 10},
        {"type": "Check", "name": "collideBodies", "value": true})"),
              nullptr);
    auto list = joints();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_FLOAT_EQ(as<scenefile::ScnPhysicsJointRotarySpring>(list[0])->getRestAngle(), 90 * kDegree);
    // Checks the factor itself, since the other expected angles are computed with it and would
    // hide an error in it.
    EXPECT_FLOAT_EQ(90 * kDegree, static_cast<float>(M_PI / 2));
    // Only the lower limit is given; negative angles keep their sign on the way to radians.
    EXPECT_DOUBLE_EQ(cpRotaryLimitJointGetMin(constraint(list[1])), static_cast<float>(-45 * kDegree));
    EXPECT_DOUBLE_EQ(cpRatchetJointGetRatchet(constraint(list[2])), static_cast<float>(10 * kDegree));
    // The setting reaches the sub-joints as well as the pivot. One joint that still forbade
    // collisions would be enough to keep the two bodies from touching.
    for (auto* joint : list) EXPECT_TRUE(joint->isCollisionEnabled());
}

TEST_F(PhysicsJointsTest, PinsAndSlidesKeepTheAnchorsDistance) {
    struct Case {
        const char* properties;
        bool slide;
        double min, max;
    };
    // Without limits the pin holds the distance between the anchors, 50. One given limit turns it
    // into a slide joint, and the missing limit takes that distance: a maximum of 100 gives 50 to
    // 100, a minimum of 20 gives 20 to 50.
    const Case cases[] = {
        {"", false, 50, 50},
        {R"(, {"type": "FloatCheck", "name": "maxDistance", "value": [100, true]})", true, 50, 100},
        {R"(, {"type": "FloatCheck", "name": "minDistance", "value": [20, true]})", true, 20, 50},
    };
    for (const Case& c : cases) {
        ASSERT_NE(readJoint("SEPhysicsPinJoint", anchors() + c.properties), nullptr);
        auto list = joints();
        ASSERT_EQ(list.size(), 1u) << c.properties;
        auto* joint = as<scenefile::ScnPhysicsJointDistance>(list[0]);
        ASSERT_NE(joint, nullptr);
        cpConstraint* k = constraint(joint);
        // The kind of constraint is settled first, because the Chipmunk getters below accept only
        // the kind they are made for.
        EXPECT_EQ(cpConstraintIsSlideJoint(k), c.slide) << c.properties;
        if (c.slide) {
            EXPECT_NEAR(cpSlideJointGetMin(k), c.min, 1e-4) << c.properties;
            EXPECT_NEAR(cpSlideJointGetMax(k), c.max, 1e-4) << c.properties;
        } else {
            // A pin has a single length, so min and max are equal in its case and either would do.
            EXPECT_NEAR(cpPinJointGetDist(k), c.min, 1e-4);
        }
        // The anchors are taken about each node's anchor point.
        EXPECT_NEAR((c.slide ? cpSlideJointGetAnchorA(k) : cpPinJointGetAnchorA(k)).x, 0, 1e-9);
        EXPECT_TRUE(std::isinf(joint->getBreakingForce()));
        EXPECT_EQ(cpConstraintGetPostSolveFunc(k), nullptr);
    }
}

TEST_F(PhysicsJointsTest, PositionsInAJointRecordAreTakenAgainstItsContentSize) {
    // From the top left of a 10 x 10 container: (5, 0) is the top middle, 5 above node A's centre.
    ASSERT_NE(readJoint("SEPhysicsPinJoint", R"({"type": "Point", "name": "contentSize", "value": [10, 10]},
        {"type": "Position", "name": "anchorA", "value": [5, 0, 1, 0, 0]},
        {"type": "Position", "name": "anchorB", "value": [0.5, 0.5, 0, 2, 2]})"),
              nullptr);
    auto list = joints();
    ASSERT_EQ(list.size(), 1u);
    cpConstraint* pin = constraint(list[0]);
    // Measured from the top, 0 down is y 10 in the container. Less the node's centre (5, 5), the
    // anchor is (5 - 5, 10 - 5) = (0, 5).
    EXPECT_DOUBLE_EQ(cpPinJointGetAnchorA(pin).x, 0);
    EXPECT_DOUBLE_EQ(cpPinJointGetAnchorA(pin).y, 5);
    // Normalised units truncate: 0.5 of 10 is 5, node B's centre.
    EXPECT_DOUBLE_EQ(cpPinJointGetAnchorB(pin).x, 0);
    EXPECT_DOUBLE_EQ(cpPinJointGetAnchorB(pin).y, 0);
    // A breaking force that was never set reads 0.
    scenefile::ScnPhysicsJointRatchet ratchet;
    // This joint is built by hand. Joints read from a record without a breaking force hold
    // infinity instead, as the tests above expect.
    EXPECT_EQ(ratchet.getBreakingForce(), 0);
}

TEST_F(PhysicsJointsTest, SpringsRestAtTheAnchorsDistanceUnlessTold) {
    // Node B is three times node A's size: the anchors are still both nodes' centres, 50 apart.
    for (bool told : {false, true}) {
        std::string props = R"({"type": "Point", "name": "anchorA", "value": [5, 5]},
            {"type": "Point", "name": "anchorB", "value": [15, 15]},
            {"type": "Float", "name": "stiffness", "value": 20},
            {"type": "Float", "name": "damping", "value": 3},
            {"type": "FloatCheck", "name": "breakingForce", "value": [10, true]})";
        // The switch is on, so the given 30 replaces the measured 50 as the rest length.
        if (told) props += R"(, {"type": "FloatCheck", "name": "restLength", "value": [30, true]})";
        // Node B is 30 wide here, and its centre is (15, 15). An anchor taken at (5, 5) would lie
        // off the centre and change the distance of 50.
        ASSERT_NE(readJoint("SEPhysicsSpringJoint", props, false, 30), nullptr);
        auto list = joints();
        ASSERT_EQ(list.size(), 1u);
        auto* spring = as<scenefile::ScnPhysicsJointSpring>(list[0]);
        ASSERT_NE(spring, nullptr);
        EXPECT_NEAR(spring->getRestLength(), told ? 30 : 50, 1e-4);
        EXPECT_DOUBLE_EQ(cpDampedSpringGetStiffness(constraint(spring)), 20);
        EXPECT_DOUBLE_EQ(cpDampedSpringGetDamping(constraint(spring)), 3);
        EXPECT_FLOAT_EQ(spring->getBreakingForce(), 10);
        // The callback is there because the breaking force is switched on and finite. It is how
        // the load gets compared with that force after a solve.
        EXPECT_EQ(cpConstraintGetPostSolveFunc(constraint(spring)), scenefile::breakJointIfOverloaded);
    }
}

TEST_F(PhysicsJointsTest, RecordsThatCannotBeBuiltMakeNoJoint) {
    struct Case {
        const char* className;
        const char* properties;
        // Null where no particular message is asked for.
        const char* line;
    };
    // The second bodyB in a record replaces the first: 7 belongs to no node, and 1 is node A
    // itself. An anchor of type Float counts as no point at all, the same as a missing one. The
    // pivot without an anchor must not leave its motor behind either.
    const Case cases[] = {
        {"SEPhysicsPinJoint", R"({"type": "NodeReference", "name": "bodyB", "value": 7})",
         "SEPhysicsPinJoint: bodyA or bodyB names no node: no joint made"},
        {"SEPhysicsPinJoint", R"({"type": "Point", "name": "anchorA", "value": [1, 1]})",
         "Joint without a point \"anchorB\": no joint made"},
        {"SEPhysicsSpringJoint", R"({"type": "Float", "name": "anchorA", "value": 1},
                                    {"type": "Point", "name": "anchorB", "value": [1, 1]})",
         "Joint without a point \"anchorA\": no joint made"},
        {"SEPhysicsPivotJoint", R"({"type": "Check", "name": "motorEnabled", "value": true})",
         "Joint without a point \"anchorA\": no joint made"},
        {"SEPhysicsPinJoint", R"({"type": "NodeReference", "name": "bodyB", "value": 1})",
         "SEPhysicsPinJoint: joins a body to itself: no joint made"},
        {"SEPhysicsSliderJoint", "", nullptr},
    };
    for (const Case& c : cases) {
        log.clear();
        ASSERT_NE(readJoint(c.className, c.properties), nullptr) << c.properties;
        EXPECT_TRUE(joints().empty()) << c.properties;
        if (c.line) {
            EXPECT_TRUE(log.contains(c.line)) << c.line;
        }
        // A refused joint does not stop the read; the reader still gets to its closing line.
        EXPECT_TRUE(log.contains("Node and joints read"));
    }

    // A node without a body, and bodies outside every physics node.
    log.clear();
    // Only the log is checked here: joints would go through the missing body of node 1.
    readPhysics(R"({"class": "SENode", "ref": 1},)" + bodyNode(2, 0, 0, circle()),
                R"([{"class": "SEPhysicsPinJoint",
        "properties": [{"type": "NodeReference", "name": "bodyA", "value": 1},
                       {"type": "NodeReference", "name": "bodyB", "value": 2}]}])");
    EXPECT_TRUE(log.contains("SEPhysicsPinJoint: a joined node has no physics body: no joint made"));
    log.clear();
    // The root is a plain node, so neither body has a world to hold the joint. The read still
    // returns the tree, with the assertion as a log line.
    engine::Node* root =
        readFile(R"({"root": {"class": "SENode", "children": [)" + bodyNode(1, 0, 0, circle()) + "," +
                 bodyNode(2, 9, 0, circle()) + R"(]}, "joints": [{"class": "SEPhysicsPivotJoint",
        "properties": [{"type": "NodeReference", "name": "bodyA", "value": 1},
                       {"type": "NodeReference", "name": "bodyB", "value": 2},
                       {"type": "Point", "name": "anchorA", "value": [0, 0]},
                       {"type": "Check", "name": "motorEnabled", "value": true}]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.contains("Assert failed: This node is not added to PhysicNode!"));
    // A substring, so that the test does not depend on the line number at the end of the message.
    EXPECT_TRUE(log.containsSubstring("ScnReader.cpp function:readJoint line:"));
    EXPECT_TRUE(joints().empty());
}

// A physics node below another keeps its own world: its bodies and joints stay there, and a joint
// between bodies of the two worlds is none.
TEST_F(PhysicsJointsTest, ANestedPhysicsNodeKeepsItsBodiesAndJoints) {
    // The inner file uses the references 1 and 2 again, and the outer file also has a node 1.
    // References count within their own file, so the pin joins the two inner bodies.
    writeScn("inner.scnb", R"({"root": {"class": "SEPhysicsNode", "children": [)" +
                               bodyNode(1, 0, 100, circle()) + "," + bodyNode(2, 50, 100, circle()) +
                               R"(]}, "joints": )" + jointRecord("SEPhysicsPinJoint", anchors()) + "}");
    PhysicsNode* outer = readPhysics(bodyNode(1, 0, 0, circle()) + R"(, {"class": "ScnFile", "properties": [
        {"type": "ScnFile", "name": "scnFile", "value": "inner.scnb"}]})");
    ASSERT_NE(outer, nullptr);
    // The second child of the outer node is the root of the inner file itself, which is why the
    // cast to a physics node works.
    auto* inner = dynamic_cast<PhysicsNode*>(outer->getChildren().at(1));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(world(inner)->getJointCount(), 1u);
    for (engine::Node* node : inner->getChildren())
        EXPECT_EQ(node->getPhysicsBody()->getWorld(), world(inner));
    run(outer);
    step(1.0f / 60, 2);
    // Counted again after some frames: running the outer node must not draw the inner bodies into
    // its own world.
    EXPECT_EQ(world(outer)->getAllBodies().size(), 1u);
    EXPECT_EQ(world(inner)->getAllBodies().size(), 2u);
    EXPECT_EQ(world(inner)->getJointCount(), 1u);

    // The same in one file, with a pivot and its motor from the outer body to an inner one.
    log.clear();
    outer = readPhysics(
        bodyNode(1, 0, 0, circle()) + R"(, {"class": "SEPhysicsNode", "children": [)" +
            bodyNode(2, 50, 0, circle()) + "]}",
        jointRecord("SEPhysicsPivotJoint", R"({"type": "Point", "name": "anchorA", "value": [0, 0]},
                            {"type": "Check", "name": "motorEnabled", "value": true})"));
    ASSERT_NE(outer, nullptr);
    inner = dynamic_cast<PhysicsNode*>(outer->getChildren().at(1));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(reader->getNodeByRef(2)->getPhysicsBody()->getWorld(), world(inner));
    EXPECT_TRUE(joints().empty());
    // The motor is enabled, so two joints could have been made; neither may remain in either
    // world.
    EXPECT_EQ(world(outer)->getJointCount() + world(inner)->getJointCount(), 0u);
    EXPECT_TRUE(log.contains("SEPhysicsPivotJoint: joins bodies of two physics worlds: no joint made"));
    // Run once more to show that the refused joint has left nothing behind that a step would trip
    // over.
    run(outer);
    step(1.0f / 60, 2);
}

// Only what reaches the physics layer must be a finite number: a breaking force that is none sets
// no break check, an infinite maximum force is its own default, and what a joint does not use is
// not looked at. 1234.5 stands for a NaN, which the writer cannot take.
TEST_F(PhysicsJointsTest, OnlyNumbersAJointUsesMustBeFinite) {
    // Swaps the bytes of the mark for those of a NaN wherever they occur, working on a copy of the
    // data. 1234.5 is exact in a float, so its four bytes in the file are known in advance. The
    // search goes on behind each replacement.
    auto withNaN = [](const scenefile::ScnData& data) {
        const float mark = 1234.5f, nan = std::nanf("");
        unsigned char from[4], to[4];
        std::memcpy(from, &mark, 4);
        std::memcpy(to, &nan, 4);
        std::vector<unsigned char> bytes = *data;
        for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), from, from + 4)) != bytes.end();)
            at = std::copy(to, to + 4, at);
        return scnBytes(bytes);
    };
    // Starts with a comma so that it can be appended to anchors or to another property, and
    // switches the value on.
    auto floatCheck = [](const char* name, const char* value) {
        return std::string(R"(, {"type": "FloatCheck", "name": ")") + name + R"(", "value": [)" + value +
               ", true]}";
    };
    const std::string pivot = R"({"type": "Point", "name": "anchorA", "value": [0, 0]})";
    const std::string motor = pivot + R"(, {"type": "Check", "name": "motorEnabled", "value": true})";
    struct Case {
        const char* className;
        std::string properties;
        size_t made;
        // Name of the property that the log must call not finite, or null when the joint is made.
        const char* notFinite;
    };
    // 1e39 is beyond the largest float, about 3.4e38, and becomes infinity. Forces of that kind
    // are harmless, and so are a stiffness on a pin and a rate without a motor, since nothing uses
    // them. With the motor on, the same rate refuses the whole record: no pivot is made without
    // its motor. 1e37 still fits a float and is refused as a rotary spring's stiffness all the
    // same.
    const Case cases[] = {
        {"SEPhysicsPinJoint", anchors() + floatCheck("breakingForce", "1234.5"), 1, nullptr},
        {"SEPhysicsSpringJoint", anchors() + floatCheck("breakingForce", "1e39"), 1, nullptr},
        {"SEPhysicsPinJoint", anchors() + floatCheck("breakingForce", "-1e39"), 1, nullptr},
        {"SEPhysicsPinJoint", anchors() + floatCheck("maxForce", "1e39"), 1, nullptr},
        {"SEPhysicsPinJoint", anchors() + R"(, {"type": "Float", "name": "stiffness", "value": 1234.5})", 1,
         nullptr},
        {"SEPhysicsPivotJoint", pivot + R"(, {"type": "Float", "name": "motorRate", "value": 1e39})", 1,
         nullptr},
        {"SEPhysicsPivotJoint", motor + R"(, {"type": "Float", "name": "motorRate", "value": 1e39})", 0,
         "motorRate"},
        {"SEPhysicsPivotJoint", motor + R"(, {"type": "Check", "name": "dampedSpringEnabled", "value": true},
                     {"type": "Float", "name": "dampedSpringStiffness", "value": 1e37})",
         0, "dampedSpringStiffness"},
        {"SEPhysicsPinJoint",
         R"({"type": "Point", "name": "anchorA", "value": [1234.5, 5]},
            {"type": "Point", "name": "anchorB", "value": [5, 5]})",
         0, "anchorA"},
        {"SEPhysicsPinJoint", anchors() + floatCheck("minDistance", "1e39"), 0, "minDistance"},
        {"SEPhysicsSpringJoint", anchors() + R"(, {"type": "Float", "name": "damping", "value": 1234.5})", 0,
         "damping"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.properties);
        log.clear();
        // Read from bytes in memory, as the NaN has to be put in after the text has been turned
        // into the file format.
        auto* root = dynamic_cast<PhysicsNode*>(readData(
            withNaN(scnFromJson(R"({"root": {"class": "SEPhysicsNode", "children": [)" +
                                bodyNode(1, 0, 100, circle()) + "," + bodyNode(2, 50, 100, circle()) +
                                R"(]}, "joints": )" + jointRecord(c.className, c.properties) + "}"))));
        ASSERT_NE(root, nullptr);
        auto list = joints();
        ASSERT_EQ(list.size(), c.made);
        for (auto* joint : list) {
            EXPECT_TRUE(std::isinf(joint->getMaxForce()));
            EXPECT_EQ(cpConstraintGetPostSolveFunc(constraint(joint)), nullptr);
            // A pivot has no breaking force and is passed over here.
            if (auto* info = dynamic_cast<scenefile::ExternalJointsInfo*>(joint)) {
                // Compared with plus infinity and not just tested for being infinite, which the
                // case of -1e39 would pass with the wrong sign.
                EXPECT_EQ(info->getBreakingForce(), INFINITY);
            }
        }
        if (c.notFinite) {
            EXPECT_TRUE(log.contains(std::string(c.className) + ": \"" + c.notFinite +
                                     "\" is not a finite number: no joint made"));
        }
        // Runs refused and accepted records alike: a bad number that slipped through would abort
        // in one of these steps.
        run(root);
        step(1.0f / 60, 3);
    }
}

// Chipmunk aborts on a negative maximum force: a damaged file's leaves the joint unbounded.
TEST_F(PhysicsJointsTest, NegativeMaximumForcesAreIgnored) {
    // The negative force sits on the pin itself in the first case and on the motor of a pivot in
    // the second.
    const std::pair<const char*, std::string> cases[] = {
        {"SEPhysicsPinJoint",
         anchors() + R"(, {"type": "FloatCheck", "name": "maxForce", "value": [-5, true]})"},
        {"SEPhysicsPivotJoint", R"({"type": "Point", "name": "anchorA", "value": [0, 0]},
            {"type": "Check", "name": "motorEnabled", "value": true},
            {"type": "FloatCheck", "name": "motorMaxForce", "value": [-5, true]})"},
    };
    for (const auto& c : cases) {
        log.clear();
        PhysicsNode* root = readJoint(c.first, c.second);
        ASSERT_NE(root, nullptr);
        // Without this, the loop below would pass on an empty list and prove nothing.
        ASSERT_FALSE(joints().empty()) << c.first;
        // Infinity is the value the joint had before, so the refused -5 has changed nothing, on
        // the motor or on the pivot.
        for (auto* joint : joints()) EXPECT_TRUE(std::isinf(joint->getMaxForce())) << c.first;
        EXPECT_TRUE(log.contains("PhysicsJoint::setMaxForce: max force -5 ignored")) << c.first;
        run(root);
        step(1.0f / 60, 3);
    }
}

// Chipmunk aborts on a constraint it cannot solve: none is made between bodies that cannot move,
// nor one on the angle between bodies that cannot turn.
TEST_F(PhysicsJointsTest, JointsBetweenBodiesThatCannotMoveAreNotMade) {
    // A dynamic body that can move but not turn: its rotation is off, which gives it an infinite
    // moment.
    const std::string fixed = R"({"shape": 1, "radius": 5, "center": [5, 5], "dynamic": true,
        "gravity": true, "rotation": false, "density": 1})";
    // Both switches are on, so the record asks for motor, spring, limit, ratchet and pivot at
    // once.
    const std::string pivot = R"({"type": "Point", "name": "anchorA", "value": [0, 0]},
        {"type": "Check", "name": "motorEnabled", "value": true},
        {"type": "Check", "name": "dampedSpringEnabled", "value": true})";
    struct Case {
        const char* className;
        std::string properties;
        bool dynamicB;
        size_t made;
    };
    // Body A is static in each case. With B static too, nothing can give way and no joint is made.
    // With B free to move but not to turn, the pivot can still pull on it, while the four joints
    // on the angle have nothing to act on: one joint out of five.
    const Case cases[] = {
        {"SEPhysicsPinJoint", anchors(), false, 0},
        {"SEPhysicsSpringJoint", anchors(), false, 0},
        {"SEPhysicsPivotJoint", pivot, false, 0},
        {"SEPhysicsPivotJoint", pivot, true, 1},  // the pivot holds; nothing can turn
    };
    for (const Case& c : cases) {
        log.clear();
        PhysicsNode* root = readPhysics(bodyNode(1, 0, 100, circle(false)) + "," +
                                            bodyNode(2, 50, 100, c.dynamicB ? fixed : circle(false)),
                                        jointRecord(c.className, c.properties), "[0, -98]");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(joints().size(), c.made) << c.className;
        // Logged in the last case as well, there for the joints on the angle.
        EXPECT_TRUE(log.contains("PhysicsWorld::addJoint: neither body can move under the joint"));
        run(root);
        step(1.0f / 60, 3);
    }
}

// Nodes so large that their anchors are no finite numbers: a spring's impulse is none either, and
// Chipmunk aborts on the velocity it gives, in its step or when the node moves; the bodies stop.
TEST_F(PhysicsJointsTest, SpringsBetweenNodesTooLargeForNumbersStopTheirBodies) {
    // x is passed as text so that 3e38 reaches the record unchanged. It fits a float, but the size
    // times the anchor, 3e38 x 3e30, does not and becomes infinite.
    auto huge = [](int ref, const char* x) {
        return R"({"class": "SENode", "ref": )" + std::to_string(ref) + R"(, "properties": [
            {"type": "Position", "name": "position", "value": [)" +
               x + R"(, 3e38, 0, 0, 0]},
            {"type": "Size", "name": "contentSize", "value": [3e38, 3e38, 0, 0]},
            {"type": "Point", "name": "anchorPoint", "value": [3e30, -3e30]}], "body": )" +
               circle() + "}";
    };
    // One spring along a line and one on the angle, so that the motion that goes bad is a velocity
    // in one case and may be a turning speed in the other.
    const std::pair<const char*, std::string> cases[] = {
        {"SEPhysicsSpringJoint", anchors()},
        {"SEPhysicsPivotJoint", R"({"type": "Point", "name": "anchorA", "value": [0, 0]},
            {"type": "Check", "name": "dampedSpringEnabled", "value": true})"},
    };
    // The message is expected after both the steps and the moves, since either may be where the
    // motion stops being finite. Getting past them without an abort is the other half of the test.
    for (const auto& c : cases) {
        log.clear();
        PhysicsNode* root =
            readPhysics(huge(1, "0") + "," + huge(2, "3e38"), jointRecord(c.first, c.second), "[0, -98]");
        ASSERT_NE(root, nullptr);
        run(root);
        step(1.0f / 60, 3);
        // Moving and turning the node passes new values to its body outside a step, which is the
        // second way into Chipmunk's checks.
        reader->getNodeByRef(2)->setPosition(engine::Vec2(1, 1));
        reader->getNodeByRef(2)->setRotation(10);
        step(1.0f / 60, 1);
        EXPECT_TRUE(log.contains("PhysicsBody: a body's motion is not a finite number any more: it stops"))
            << c.first;
    }
}

TEST_F(PhysicsJointsTest, ABreakIsAForceStrictlyAboveTheBreakingForce) {
    struct Case {
        double impulse, step;
        float force;
        bool breaks;
    };
    // The force is the size of the impulse divided by the step. 0.75 / 0.0625 = 12 breaks at 10
    // whatever the sign, while 0.625 / 0.0625 is exactly 10 and holds. At a step of 1/60, 0.2
    // gives 12 and 0.1 gives 6. An infinite force is never exceeded, and no load does not break a
    // joint of force 0.
    const Case cases[] = {
        {0.75, 0.0625, 10, true},  {-0.75, 0.0625, 10, true},  {0.625, 0.0625, 10, false},
        {0.2, 1.0 / 60, 10, true}, {0.1, 1.0 / 60, 10, false}, {1e30, 1.0 / 60, INFINITY, false},
        {0.0, 1.0 / 60, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scenefile::isOverloaded(c.impulse, c.step, c.force), c.breaks)
            << c.impulse << " " << c.force;
}

TEST_F(PhysicsJointsTest, ALoadedPinBreaksMidRunAndIsFreedButPivotsHold) {
    struct Case {
        const char* className;
        bool breaks;
    };
    // Both records carry the same breaking force of 1, far below the weight of body B, but only
    // the pin watches for it.
    for (const Case& c : {Case{"SEPhysicsPinJoint", true}, Case{"SEPhysicsPivotJoint", false}}) {
        // Body A hangs nothing: it is static; body B hangs from it under gravity.
        PhysicsNode* root = readJoint(c.className, anchors() + R"(,
            {"type": "FloatCheck", "name": "breakingForce", "value": [1, true]})",
                                      true);
        ASSERT_NE(root, nullptr);
        engine::PhysicsWorld* w = world(root);
        // Counted before the run, so that the 0 further down means a break and not a joint that
        // was never made.
        EXPECT_EQ(w->getJointCount(), 1u);
        run(root);
        step(1.0f / 60, 5);
        EXPECT_EQ(w->getJointCount(), c.breaks ? 0u : 1u) << c.className;
        EXPECT_EQ(joints().size(), c.breaks ? 0u : 1u);
        // A break has to clear the joint from three places: the world, body A and body B.
        EXPECT_EQ(reader->getNodeByRef(2)->getPhysicsBody()->getJoints().size(), c.breaks ? 0u : 1u);
        // Once free, body B falls.
        float y = reader->getNodeByRef(2)->getPositionY();
        // Five more frames without the pin are enough to show B lower than before. The pivot case
        // has no such check, because its B is still held.
        step(1.0f / 60, 5);
        if (c.breaks) {
            EXPECT_LT(reader->getNodeByRef(2)->getPositionY(), y);
        }
    }
}

}  // namespace

namespace {

TEST_F(PhysicsJointsTest, DebugDrawingShowsShapesAndJointsInPoints) {
    // The shapes are two circles and the joint is a pin between their centres, 50 apart.
    PhysicsNode* root = readJoint("SEPhysicsPinJoint", anchors());
    ASSERT_NE(root, nullptr);
    // Set before the run, so that the frame drawn there already fills the list of primitives.
    world(root)->setDebugDrawMask(engine::PhysicsWorld::DEBUGDRAW_ALL);
    run(root);
    auto* draw = dynamic_cast<scenefile::ScnPhysicsDebugDraw*>(world(root)->getDebugDraw());
    ASSERT_NE(draw, nullptr);
    using Kind = engine::DrawNode::Kind;
    std::vector<Kind> kinds;
    for (const auto& p : draw->getDrawNode()->getPrimitives()) kinds.push_back(p.kind);
    // Shapes come first and the joint after them, as a line with a dot at each end. The indexes 0
    // and 2 used below depend on this order.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::POLYGON, Kind::POLYGON, Kind::SEGMENT, Kind::DOT, Kind::DOT}));
    const auto& circle = draw->getDrawNode()->getPrimitives()[0];
    // Circles are drawn as polygons of twelve points.
    EXPECT_EQ(circle.points.size(), 12u);
    EXPECT_FLOAT_EQ(circle.fill.a, 0.3f);
    const auto& line = draw->getDrawNode()->getPrimitives()[2];
    // The line is as long as the distance between the two nodes, 50, so the drawing is in points.
    EXPECT_NEAR(std::hypot(line.points[1].x - line.points[0].x, line.points[1].y - line.points[0].y), 50,
                1e-3);
    EXPECT_FLOAT_EQ(line.fill.b, 1);
}

}  // namespace

namespace {

// Chipmunk aborts on bad numbers: no damaged physics file may reach it with one.
TEST_F(PhysicsJointsTest, DamagedPhysicsFilesNeverAbortWhenRead) {
    // One body is a polygon and the other a circle, and the joints cover a slide, a breaking
    // force, a motor and a spring, so that damage can hit many different kinds of value.
    std::string polygon = R"({"shape": 0, "polygons": [[[0, 0], [10, 0], [10, 10]]], "dynamic": true,
        "gravity": true, "rotation": true, "density": 2, "friction": 0.5, "elasticity": 0.5})";
    std::string joints = R"([{"class": "SEPhysicsPinJoint", "properties": [
            {"type": "NodeReference", "name": "bodyA", "value": 1}, {"type": "NodeReference", "name": "bodyB", "value": 2},
            {"type": "Point", "name": "anchorA", "value": [5, 5]}, {"type": "Position", "name": "anchorB", "value": [5, 5, 0, 0, 0]},
            {"type": "FloatCheck", "name": "maxDistance", "value": [80, true]},
            {"type": "FloatCheck", "name": "breakingForce", "value": [3, true]}]},
        {"class": "SEPhysicsPivotJoint", "properties": [
            {"type": "NodeReference", "name": "bodyA", "value": 1}, {"type": "NodeReference", "name": "bodyB", "value": 2},
            {"type": "Point", "name": "anchorA", "value": [0, 0]}, {"type": "Check", "name": "motorEnabled", "value": true},
            {"type": "Check", "name": "dampedSpringEnabled", "value": true}]}])";
    std::string file = R"({"root": {"class": "SEPhysicsNode", "properties": [
        {"type": "Point", "name": "gravity", "value": [0, -98]}], "children": [)" +
                       bodyNode(1, 0, 100, polygon) + "," + bodyNode(2, 50, 100, circle()) +
                       R"(]}, "joints": )" + joints + "}";
    auto full = scnFromJson(file);
    // The intact file has to be readable, or the damaged ones would be turned away early and the
    // loop would test very little.
    ASSERT_NE(readData(full), nullptr);
    // Damages one place at a time, moving on by a byte: three flips of a single byte and up to two
    // bad floats give at most five files for each position.
    for (size_t at = 5; at < full->size(); ++at) {
        std::vector<std::vector<unsigned char>> damaged;
        for (unsigned char flip : {0xA5, 0x7F, 0xFF}) {
            // Each variant starts from the intact bytes, so damage never adds up.
            damaged.push_back(*full);
            damaged.back()[at] ^= flip;
        }
        // A float that is not a number, or an infinite one, in place of whatever was there.
        for (const auto& bad :
             {std::vector<unsigned char>{5, 0xFF, 0xFF, 0xFF, 0x7F}, {5, 0, 0, 0x80, 0x7F}}) {
            // Near the end the pattern no longer fits and is left out, as the copy below would run
            // past the last byte.
            if (at + bad.size() > full->size()) continue;
            damaged.push_back(*full);
            std::copy(bad.begin(), bad.end(), damaged.back().begin() + static_cast<std::ptrdiff_t>(at));
        }
        for (const auto& bytes : damaged) {
            // A damaged file may give no root at all, which is a valid outcome. There is no
            // expectation on the result: the test passes when the process is still alive at the
            // end.
            if (engine::Node* root = readData(scnBytes(bytes))) {
                run(root);
                // Damage that the read lets through may show only when the world steps, so each
                // tree that was read is run for a few frames too.
                step(1.0f / 60, 4);
            }
        }
    }
}

}  // namespace
