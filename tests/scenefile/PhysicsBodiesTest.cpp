/*
 * Reads bodies from JSON records and compares them with what the underlying Chipmunk objects hold,
 * then runs physics nodes frame by frame to see which of them move. bodyOf serves the tests that
 * need a lone body and no world; readPhysics, run and step from the fixture serve those that need
 * a world. Nodes are looked up again through the reader by the reference number given in the
 * record. The expected values follow the path of a number from the file through the node's anchor,
 * its parent's position and the scene ratio into Chipmunk.
 */
#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "PhysicsFixture.h"
#include "scenefile/ScnPhysicsBody.h"

using engine::Vec2;

namespace {

class PhysicsBodiesTest : public ScnPhysicsTest {
protected:
    // The body read for a lone node of content size 100 x 100, anchored at its centre.
    engine::PhysicsBody* bodyOf(const std::string& body) {
        engine::Node* node = readRoot(R"({"class": "SENode", "properties": [
            {"type": "Size", "name": "contentSize", "value": [100, 100, 0, 0]},
            {"type": "Point", "name": "anchorPoint", "value": [0.5, 0.5]}], "body": )" +
                                      body + "}");
        // Null when the node could not be read as well as when it has no body, so callers assert
        // before they use it.
        return node ? node->getPhysicsBody() : nullptr;
    }
    // A set makes the comparison independent of the corner at which Chipmunk starts its list. The
    // coordinates are narrowed to float so that they match the expected pairs exactly.
    static std::set<std::pair<float, float>> vertices(const engine::PhysicsShape& shape) {
        std::set<std::pair<float, float>> out;
        for (int i = 0; i < cpPolyShapeGetCount(shape.getCpShape()); ++i) {
            cpVect v = cpPolyShapeGetVert(shape.getCpShape(), i);
            out.insert({static_cast<float>(v.x), static_cast<float>(v.y)});
        }
        return out;
    }
};

TEST_F(PhysicsBodiesTest, ShapesAreTakenRelativeToTheNodesAnchor) {
    auto* polygon = bodyOf(R"({"shape": 0, "polygons": [[[0, 0], [100, 0], [100, 100], [0, 100]]],
        "dynamic": true, "density": 2, "friction": 0.25, "elasticity": 0.75})");
    ASSERT_NE(polygon, nullptr);
    ASSERT_EQ(polygon->getShapes().size(), 1u);
    const auto& square = *polygon->getShapes()[0];
    // The node is 100 x 100 with its anchor at the centre, so (50, 50) is taken off each point:
    // (0, 0) becomes (-50, -50) and (100, 0) becomes (50, -50).
    std::set<std::pair<float, float>> corners = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    EXPECT_EQ(vertices(square), corners);
    EXPECT_FLOAT_EQ(square.getDensity(), 2);
    EXPECT_FLOAT_EQ(square.getFriction(), 0.25f);
    EXPECT_FLOAT_EQ(square.getRestitution(), 0.75f);
    // Density gives mass: 2 per unit of area.
    EXPECT_FLOAT_EQ(polygon->getMass(), 2 * 100 * 100);

    auto* circle = bodyOf(R"({"shape": 1, "radius": 12, "center": [50, 50], "dynamic": true, "density": 1})");
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(circle->getShapes().size(), 1u);
    cpShape* c = circle->getShapes()[0]->getCpShape();
    EXPECT_DOUBLE_EQ(cpCircleShapeGetRadius(c), 12);
    // The circle's centre (50, 50) is the anchor point itself, which leaves no offset.
    EXPECT_DOUBLE_EQ(cpCircleShapeGetOffset(c).x, 0);
    EXPECT_DOUBLE_EQ(cpCircleShapeGetOffset(c).y, 0);
}

TEST_F(PhysicsBodiesTest, SwitchesAndMasksFollowTheKindOfBody) {
    struct Case {
        const char* body;
        bool dynamic, gravity, rotation;
        // Masks are 32 bits held in an int: -1 has each bit set, and the top bit alone needs the
        // cast from 0x80000000.
        int category, contact, collision;
        size_t shapes;
    };
    // Mask text lists bit numbers counted from 1 and separated by semicolons: "1;3" is 1 + 4 = 5,
    // "2" is 2, and "32" is the top bit. A record without masks gives category and collision -1
    // and contact 0.
    const Case cases[] = {
        {R"({"shape": 1, "radius": 3, "dynamic": true, "gravity": false, "rotation": false,
             "category": "1;3", "contact": "2", "collision": "32"})",
         true, false, false, 5, 2, static_cast<int>(0x80000000u), 1},
        // A static body reads both switches and keeps the defaults.
        {R"({"shape": 1, "radius": 3, "dynamic": false, "gravity": false, "rotation": false})", false, true,
         true, -1, 0, -1, 1},
        // Another shape type reads the radius only and makes no shape.
        {R"({"shape": 2, "radius": 3, "dynamic": true, "gravity": true, "rotation": true})", true, true, true,
         -1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        auto* body = bodyOf(c.body);
        ASSERT_NE(body, nullptr) << c.body;
        EXPECT_EQ(body->isDynamic(), c.dynamic) << c.body;
        EXPECT_EQ(body->isGravityEnabled(), c.gravity) << c.body;
        EXPECT_EQ(body->isRotationEnabled(), c.rotation) << c.body;
        EXPECT_EQ(body->getCategoryBitmask(), c.category) << c.body;
        EXPECT_EQ(body->getContactTestBitmask(), c.contact) << c.body;
        EXPECT_EQ(body->getCollisionBitmask(), c.collision) << c.body;
        EXPECT_EQ(body->getShapes().size(), c.shapes) << c.body;
        for (const auto& shape : body->getShapes()) {
            // The masks have to reach the Chipmunk shape too, since that filter is what decides on
            // collisions there. The contact mask has no place in the filter and is checked on the
            // body alone.
            cpShapeFilter filter = cpShapeGetFilter(shape->getCpShape());
            EXPECT_EQ(filter.categories, static_cast<cpBitmask>(c.category));
            EXPECT_EQ(filter.mask, static_cast<cpBitmask>(c.collision));
        }
    }
    // A body that cannot turn has no finite moment.
    EXPECT_TRUE(std::isinf(bodyOf(cases[0].body)->getMoment()));
}

TEST_F(PhysicsBodiesTest, BadPolygonsAreSkippedAndTrianglesAreCheckedForWinding) {
    auto* body = bodyOf(R"({"shape": 0, "polygons": [[[0, 0], [10, 0]], [[0, 0], [10, 0], [0, 10]]],
        "dynamic": true, "density": 1})");
    ASSERT_NE(body, nullptr);
    // The two-point polygon is dropped by itself and the triangle after it still makes a shape,
    // although its points run counter-clockwise.
    EXPECT_EQ(body->getShapes().size(), 1u);
    EXPECT_TRUE(log.contains("PhysicsBody::addPolygon: a polygon needs 3 points, not 2"));

    struct Winding {
        std::vector<Vec2> points;
        bool valid;
    };
    // With y pointing up, (0, 0), (0, 10), (10, 0) runs clockwise and the same points the other
    // way round do not. The last outline is clockwise as a whole but has a dent at (2, 2), where
    // it turns left, so it is not convex.
    const Winding windings[] = {
        {{{0, 0}, {0, 10}, {10, 0}}, true},
        {{{0, 0}, {10, 0}, {0, 10}}, false},
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true},
        {{{0, 0}, {0, 10}, {2, 2}, {10, 0}}, false},
    };
    for (const Winding& w : windings) EXPECT_EQ(engine::PhysicsShape::isConvexClockwise(w.points), w.valid);
}

TEST_F(PhysicsBodiesTest, BodiesTakeTheWorldPositionOfTheirNodeInThePhysicsNodesParentSpace) {
    PhysicsNode* root = readPhysics(bodyNode(1, 10, 20, circle()));
    ASSERT_NE(root, nullptr);
    auto* node = reader->getNodeByRef(1);
    auto* body = dynamic_cast<scenefile::ScnPhysicsBody*>(node->getPhysicsBody());
    ASSERT_NE(body, nullptr);
    // It joined the world with its node, before the node is running.
    EXPECT_EQ(body->getWorld(), world(root));
    EXPECT_EQ(body->getPosition(), Vec2(10, 20));

    // The body reports the two positions added up: 100 + 15 = 115 across and 0 + 20 = 20 up.
    root->setPosition(Vec2(100, 0));
    node->setPosition(Vec2(15, 20));
    EXPECT_EQ(body->getPosition(), Vec2(115, 20));
    node->setRotation(90);
    // Nodes turn clockwise in degrees while Chipmunk turns counter-clockwise in radians, so 90
    // becomes minus half of pi.
    EXPECT_NEAR(cpBodyGetAngle(body->getCpBody()), -M_PI / 2, 1e-6);

    // Leaving the tree leaves the world.
    root->removeChild(node);
    EXPECT_EQ(body->getWorld(), nullptr);
}

TEST_F(PhysicsBodiesTest, PositionsPassThroughTheRatio) {
    auto* body = scenefile::ScnPhysicsBody::create();
    for (float ratio : {1.0f, 2.0f}) {
        scenefile::ScnReader::setupSceneEditor("", ratio);
        body->setPosition(Vec2(10, 4));
        // The qualified call goes past the override and shows what the base class stores: (5, 2)
        // at ratio 2. The plain call multiplies it back to (10, 4), so callers never see the
        // ratio.
        EXPECT_EQ(body->engine::PhysicsBody::getPosition(), Vec2(10, 4) / ratio);
        EXPECT_EQ(body->getPosition(), Vec2(10, 4));
    }
    // The ratio is set through a static call and belongs to no one reader, so it is put back
    // instead of being left at 2.
    scenefile::ScnReader::setupSceneEditor("", 1.0f);
}

TEST_F(PhysicsBodiesTest, TheWorldStepsEveryUpdateRateFramesByTheirTimeTogether) {
    struct Case {
        int rate;
        int movingFrames;  // of six
    };
    // At rate 3 the world steps in one frame out of three, so six frames hold two steps and the
    // node moves twice; at rate 1 it moves in each.
    for (const Case& c : {Case{1, 6}, Case{3, 2}}) {
        PhysicsNode* root = readPhysics(bodyNode(1, 0, 100, circle()), "[]", "[0, -60]");
        ASSERT_NE(root, nullptr);
        world(root)->setUpdateRate(c.rate);
        auto* node = reader->getNodeByRef(1);
        // Chipmunk moves bodies before it updates their velocities, so the first step from rest
        // changes no position. The loop below waits for the first real movement and gives up after
        // ten frames.
        run(root);
        // From the first step on, count the frames in which the node moves.
        for (int frame = 0; frame < 10 && node->getPositionY() == 100; ++frame) step();
        int moving = 0;
        for (int frame = 0; frame < 6; ++frame) {
            float y = node->getPositionY();
            step();
            if (node->getPositionY() != y) ++moving;
        }
        EXPECT_EQ(moving, c.movingFrames) << "rate " << c.rate;
    }
}

TEST_F(PhysicsBodiesTest, GravityMovesABodysNodeOnlyWhileRunning) {
    // The physics node is placed away from its parent's origin: its bodies live in that space.
    PhysicsNode* root = readPhysics(bodyNode(1, 0, 100, circle()) + "," +
                                        bodyNode(2, 50, 100, circle(true, R"(, "gravity": false)")) + "," +
                                        bodyNode(3, 100, 100, circle(false)),
                                    "[]", "[0, -98]", "200, 40");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getGravity(), Vec2(0, -98));
    // The node is in no scene for the next ten frames, so the test holds a reference of its own to
    // keep it alive meanwhile; it is given back at the end.
    root->retain();
    step(1.0f / 60, 10);
    // Ten frames pass without any fall because the physics node has not been put into a running
    // scene yet.
    EXPECT_FLOAT_EQ(reader->getNodeByRef(1)->getPositionY(), 100);
    run(root);
    step(1.0f / 60, 30);
    EXPECT_LT(reader->getNodeByRef(1)->getPositionY(), 100);
    EXPECT_FLOAT_EQ(reader->getNodeByRef(1)->getPositionX(), 0);
    EXPECT_FLOAT_EQ(reader->getNodeByRef(2)->getPositionY(), 100);
    EXPECT_FLOAT_EQ(reader->getNodeByRef(2)->getPositionX(), 50);
    // The body is in the space of the physics node's parent, so its x is 200 + 50 = 250 while the
    // node keeps 50.
    EXPECT_FLOAT_EQ(reader->getNodeByRef(2)->getPhysicsBody()->getPosition().x, 250);
    EXPECT_FLOAT_EQ(reader->getNodeByRef(3)->getPositionY(), 100);
    EXPECT_FALSE(log.containsSubstring("Unexpected property"));
    root->release();
}

TEST_F(PhysicsBodiesTest, DampingScalesVelocitiesByAClampedFactor) {
    struct Case {
        bool dynamic;
        float damping;
        float left;  // share of the velocities left after a step of 0.1 s
    };
    // The factor is 1 - damping x step, held between 0 and 1. With a step of 0.1, damping 20 gives
    // -1 and so 0, -5 gives 1.5 and so 1, and 5 gives 0.5. A static body is not damped.
    const Case cases[] = {{true, 20, 0}, {true, -5, 1}, {true, 5, 0.5f}, {false, 20, 1}, {true, 0, 1}};
    for (const Case& c : cases) {
        PhysicsNode* root = readPhysics(bodyNode(1, 0, 0, circle(c.dynamic)));
        ASSERT_NE(root, nullptr);
        auto* body = reader->getNodeByRef(1)->getPhysicsBody();
        body->setLinearDamping(c.damping);
        body->setAngularDamping(c.damping);
        run(root);
        // Set after run, which steps a frame itself and would already have damped them. Gravity is
        // zero here, so nothing but damping changes the velocity.
        body->setVelocity(Vec2(10, 0));
        body->setAngularVelocity(2);
        step(0.1f);
        EXPECT_NEAR(body->getVelocity().x, 10 * c.left, 1e-4) << c.damping;
        EXPECT_NEAR(body->getAngularVelocity(), 2 * c.left, 1e-4) << c.damping;
    }
}

TEST_F(PhysicsBodiesTest, PhysicsNodeTakesTheWindowAndPassesOtherPropertiesOn) {
    auto* node = readFile(R"({"root": {"class": "SEPhysicsNode", "properties": [
        {"type": "Point", "name": "gravity", "value": [0, -98]}, {"type": "Point", "name": "wind", "value": [1, 2]}]}})");
    auto* physics = dynamic_cast<PhysicsNode*>(node);
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(physics->getGravity(), Vec2(0, -98));
    // The record gives no size: the node takes that of the window.
    EXPECT_EQ(physics->getContentSize(), engine::Director::getInstance()->getWinSize());
    EXPECT_TRUE(log.containsSubstring("Unexpected property: 'wind'"));
}

}  // namespace
