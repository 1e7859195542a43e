/*
 * Scales positions by the reader's shared ratio at the body's boundary: with a ratio of 32, 64
 * points go in as 2.
 */
#include "scenefile/ScnPhysicsBody.h"

#include "engine/base/Macros.h"
#include "scenefile/ScnReader.h"

namespace scenefile {

ScnPhysicsBody* ScnPhysicsBody::create() {
    auto* body = new ScnPhysicsBody();
    return engine::finishCreate(body, body->init());
}

void ScnPhysicsBody::setPosition(const engine::Vec2& position) {
    engine::PhysicsBody::setPosition(position / ScnReader::getPTMRatio());
}

engine::Vec2 ScnPhysicsBody::getPosition() const {
    return engine::PhysicsBody::getPosition() * ScnReader::getPTMRatio();
}

void ScnPhysicsBody::update(float delta) {
    if (!_node) return;
    // This class's getPosition(), so the node is handed points.
    moveNodeToBody(getPosition());
    applyDamping(delta);
}

}  // namespace scenefile
