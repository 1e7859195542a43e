#pragma once

#include "engine/scene/Scene.h"

// The physics root of a scene file: owns a world of its own and steps it every frame it runs.
// Its world transform stops at its parent, so its bodies live in its parent's space.
class PhysicsNode : public engine::Scene {
public:
    static PhysicsNode* create();
    bool initWithPhysics();

    void setGravity(const engine::Vec2& gravity);
    engine::Vec2 getGravity() const;

    engine::AffineTransform getNodeToWorldTransform() const override;
};
