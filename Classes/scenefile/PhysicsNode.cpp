#include "scenefile/PhysicsNode.h"

#include "engine/base/Director.h"
#include "engine/base/Macros.h"
#include "scenefile/ScnPhysicsWorld.h"

PhysicsNode* PhysicsNode::create() {
    auto* node = new PhysicsNode();
    return engine::finishCreate(node, node->initWithPhysics());
}

bool PhysicsNode::initWithPhysics() {
    if (!engine::Scene::init()) return false;
    setContentSize(engine::Director::getInstance()->getWinSize());
    auto world = scenefile::ScnPhysicsWorld::construct(*this);
    if (!world) return false;
    setPhysicsWorld(std::move(world));
    scheduleUpdate();
    return true;
}

void PhysicsNode::setGravity(const engine::Vec2& gravity) { getPhysicsWorld()->setGravity(gravity); }

engine::Vec2 PhysicsNode::getGravity() const { return getPhysicsWorld()->getGravity(); }

engine::AffineTransform PhysicsNode::getNodeToWorldTransform() const { return getNodeToParentTransform(); }
