/*
 * Hands out a world only when its init succeeds, and draws it through a debug drawer that is made
 * on first use and then kept.
 */
#include "scenefile/ScnPhysicsWorld.h"

#include "scenefile/PhysicsNode.h"
#include "scenefile/ScnPhysicsDebugDraw.h"

namespace scenefile {

std::unique_ptr<ScnPhysicsWorld> ScnPhysicsWorld::construct(PhysicsNode& node) {
    std::unique_ptr<ScnPhysicsWorld> world(new ScnPhysicsWorld());
    if (!world->init(node)) return nullptr;
    return world;
}

void ScnPhysicsWorld::debugDraw() {
    if (!_debugDraw) _debugDraw = std::make_unique<ScnPhysicsDebugDraw>(*this);
    drawWith(*_debugDraw);
}

}  // namespace scenefile
