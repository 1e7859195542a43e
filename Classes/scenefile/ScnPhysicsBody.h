#pragma once

#include "engine/physics/PhysicsBody.h"

namespace scenefile {

// A body whose positions outside are in points, inside in metres (the reader's ratio).
class ScnPhysicsBody : public engine::PhysicsBody {
public:
    static ScnPhysicsBody* create();

    void setPosition(const engine::Vec2& position) override;
    engine::Vec2 getPosition() const;
    // After a world step: the node follows the body, then damping applies.
    void update(float delta) override;
};

}  // namespace scenefile
