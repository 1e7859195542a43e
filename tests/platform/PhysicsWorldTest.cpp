/*
 * Runs scenes that own a physics world through the director's main loop and checks when bodies and
 * joints enter and leave it. Attaching a node sets the body's world at once, but the world's own
 * list changes on the next update, so the tests look both before and after step(). The fixture's
 * scene pointer decides which world world() and bodyNode() work on. Other tests cover bad input,
 * which is refused with a log line, and the opposite turning directions of nodes and Chipmunk
 * bodies.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class PhysicsScene : public Scene {
public:
    // The result is autoreleased, so something has to retain it, such as the director or a parent
    // node, if it is to outlive the current pool.
    static PhysicsScene* create() {
        auto* scene = new PhysicsScene();
        scene->init();
        scene->setPhysicsWorld(PhysicsWorld::construct(*scene));
        scene->scheduleUpdate();
        scene->autorelease();
        return scene;
    }
};

class PhysicsWorldTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = PhysicsScene::create();
        Director::getInstance()->runWithScene(scene);
        // One frame runs here so that a test starts with the scene already in place.
        step();
    }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(1.0f / 60);
    }
    // The body is attached to the node before the node joins the scene, so it is addChild that
    // brings the body into the world. The node goes into whatever scene points to at that moment.
    Node* bodyNode(const Vec2& position, bool dynamic = true) {
        auto* node = Node::create();
        node->setPosition(position);
        auto* body = PhysicsBody::create();
        body->addCircle(5)->setDensity(1);
        body->setDynamic(dynamic);
        node->setPhysicsBody(body);
        scene->addChild(node);
        return node;
    }
    PhysicsWorld* world() const { return scene->getPhysicsWorld(); }
    PhysicsScene* scene = nullptr;
};

TEST_F(PhysicsWorldTest, BodiesComeAndGoWithTheirNodesOnTheNextUpdate) {
    Node* node = bodyNode(Vec2(10, 20));
    PhysicsBody* body = node->getPhysicsBody();
    // The body already names its world while the world's list is still empty; the addition waits
    // as a pending change until step().
    EXPECT_EQ(body->getWorld(), world());
    EXPECT_TRUE(world()->getAllBodies().empty());
    EXPECT_TRUE(world()->hasPendingChanges());
    step();
    EXPECT_EQ(world()->getAllBodies().size(), 1u);
    EXPECT_FALSE(world()->hasPendingChanges());

    // Adding a body that is already listed leaves one entry, not two.
    world()->addBody(body);
    EXPECT_EQ(world()->getAllBodies().size(), 1u);
    scene->removeChild(node);
    // Removal follows the same pattern: the body lets go of its world at once, and the list
    // shrinks on the next update.
    EXPECT_EQ(body->getWorld(), nullptr);
    step();
    EXPECT_TRUE(world()->getAllBodies().empty());
}

TEST_F(PhysicsWorldTest, ARemovalDuringTheStepHappensOnceAfterIt) {
    Node* a = bodyNode(Vec2(0, 0), false);
    Node* b = bodyNode(Vec2(30, 0));
    auto joint = std::make_unique<PhysicsJointDistance>();
    ASSERT_TRUE(joint->init(a->getPhysicsBody(), b->getPhysicsBody(), Vec2(), Vec2()));
    PhysicsJoint* added = world()->addJoint(std::move(joint));
    ASSERT_NE(added, nullptr);
    // Asked twice from inside the step, for the joint and for a body.
    cpConstraint* c = added->getConstraints().back();
    cpConstraintSetUserData(c, added);
    // Chipmunk takes a plain function pointer, so the lambda cannot capture anything and finds its
    // joint through the user data. It is called inside the space's step, when the space is locked
    // and nothing can be taken out of it directly.
    cpConstraintSetPostSolveFunc(c, [](cpConstraint* constraint, cpSpace*) {
        auto* j = static_cast<PhysicsJoint*>(cpConstraintGetUserData(constraint));
        PhysicsWorld* w = j->getWorld();
        // Once the joint has left its world there is nothing more to ask for, so a further call
        // ends here.
        if (!w) return;
        // The body, like the world above, is fetched before the removal requests, while the joint
        // still has both.
        PhysicsBody* body = j->getBodyB();
        j->removeFormWorld();
        j->removeFormWorld();
        w->removeBody(body);
    });
    b->getPhysicsBody()->setVelocity(Vec2(100, 0));
    step(2);
    EXPECT_EQ(world()->getJointCount(), 0u);
    // The one body left is a's, since the callback removed only b's.
    EXPECT_EQ(world()->getAllBodies().size(), 1u);
    EXPECT_EQ(b->getPhysicsBody()->getWorld(), nullptr);
    EXPECT_TRUE(b->getPhysicsBody()->getJoints().empty());
}

// Whichever world updates first, the body is never in two spaces at once.
TEST_F(PhysicsWorldTest, ABodyMovedToAnotherWorldJoinsItWhicheverUpdatesFirst) {
    auto* other = PhysicsScene::create();
    scene->addChild(other);
    Node* node = bodyNode(Vec2(10, 20));
    step();
    // The node goes to the other world and back again, so each world is once the source and once
    // the target. The other scene hangs below the running one, so a single step() updates both.
    for (PhysicsScene* to : {other, scene}) {
        // Removing the node drops its parent's reference; the guard holds one until the new parent
        // has taken the node.
        RefGuard keep(node);
        node->removeFromParent();
        to->addChild(node);
        step();
        EXPECT_EQ(node->getPhysicsBody()->getWorld(), to->getPhysicsWorld());
        EXPECT_EQ(other->getPhysicsWorld()->getAllBodies().size(), to == other ? 1u : 0u);
        EXPECT_EQ(world()->getAllBodies().size(), to == scene ? 1u : 0u);
    }
}

// A scene with a world of its own keeps its bodies and joints when it is placed below another.
TEST_F(PhysicsWorldTest, AWorldPlacedBelowAnotherKeepsItsBodiesAndJoints) {
    // The outer scene is remembered here because the member is about to point to the inner one,
    // and world() follows it.
    PhysicsScene* outer = scene;
    scene = PhysicsScene::create();  // bodyNode() fills the inner one
    Node* a = bodyNode(Vec2(0, 0), false);
    Node* b = bodyNode(Vec2(30, 0));
    auto joint = std::make_unique<PhysicsJointDistance>();
    ASSERT_TRUE(joint->init(a->getPhysicsBody(), b->getPhysicsBody(), Vec2(), Vec2()));
    ASSERT_NE(world()->addJoint(std::move(joint)), nullptr);
    outer->addChild(scene);
    step(2);
    for (Node* n : {a, b}) EXPECT_EQ(n->getPhysicsBody()->getWorld(), world());
    EXPECT_EQ(world()->getAllBodies().size(), 2u);
    EXPECT_EQ(world()->getJointCount(), 1u);
    EXPECT_TRUE(outer->getPhysicsWorld()->getAllBodies().empty());
    RefGuard keep(scene);
    scene->removeFromParent();
    // Taking the inner scene out of the tree does not cost its world the joint either.
    EXPECT_EQ(world()->getJointCount(), 1u);
}

TEST_F(PhysicsWorldTest, WhatChipmunkWouldAbortOnIsRefusedWithALine) {
    auto* body = PhysicsBody::create();
    // Two points do not enclose an area, a radius cannot be negative, and a NaN coordinate leaves
    // the old position standing.
    EXPECT_EQ(body->addPolygon({Vec2(0, 0), Vec2(1, 1)}), nullptr);
    EXPECT_EQ(body->addCircle(-1), nullptr);
    body->setPosition(Vec2(NAN, 0));
    EXPECT_EQ(body->getPosition(), Vec2(0, 0));
    // A dynamic body without shapes still has a mass and a moment to step with.
    EXPECT_FLOAT_EQ(body->getMass(), 1);
    EXPECT_FLOAT_EQ(body->getMoment(), 1);
    auto* node = Node::create();
    node->setPhysicsBody(body);
    scene->addChild(node);
    // The addChild above has already claimed the body for this world, so this second request only
    // produces the log line.
    world()->addBody(body);
    EXPECT_TRUE(log.contains("PhysicsWorld::addBody: the body is in this world already"));
    step(2);
    EXPECT_TRUE(log.contains("PhysicsWorld::doAddBody: a dynamic body without shapes has mass 1"));
    auto joint = std::make_unique<PhysicsJointPivot>();
    EXPECT_FALSE(joint->init(body, body, Vec2()));
    EXPECT_TRUE(log.contains("PhysicsJoint::init: a joint cannot join a body to itself"));
}

TEST_F(PhysicsWorldTest, BodiesTurnTheOtherWayFromTheirNodes) {
    Node* node = bodyNode(Vec2(0, 0));
    node->setRotation(30);
    // A node turned by 30 degrees has a body angle of minus pi/6, about -0.524 radians.
    EXPECT_NEAR(cpBodyGetAngle(node->getPhysicsBody()->getCpBody()), -M_PI / 6, 1e-6);
    // Two frames at this speed turn the body by at most 1/30 radian, about 1.9 degrees, and the
    // node's rotation grows from 30.
    node->getPhysicsBody()->setAngularVelocity(-1);  // clockwise in Chipmunk's terms
    step(2);
    EXPECT_GT(node->getRotation(), 30);
}

}  // namespace
