/*
 * Owns a draw node and offers empty drawing hooks for subclasses to override; clear() wipes
 * whatever was drawn into that node.
 */
#include "engine/physics/PhysicsDebugDraw.h"

namespace engine {

PhysicsDebugDraw::PhysicsDebugDraw(PhysicsWorld& world) : _world(world), _drawNode(DrawNode::create()) {}

PhysicsDebugDraw::~PhysicsDebugDraw() = default;

void PhysicsDebugDraw::drawShape(PhysicsShape&) {}
void PhysicsDebugDraw::drawJoint(PhysicsJoint&) {}
void PhysicsDebugDraw::drawContact() {}
void PhysicsDebugDraw::clear() { _drawNode->clear(); }

}  // namespace engine
