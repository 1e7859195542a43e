#pragma once

#include <memory>

#include "engine/physics/PhysicsWorld.h"

class PhysicsNode;

namespace scenefile {

// The world of a physics node; draws, when asked, in points.
class ScnPhysicsWorld : public engine::PhysicsWorld {
public:
    static std::unique_ptr<ScnPhysicsWorld> construct(PhysicsNode& node);
    void debugDraw() override;

private:
    ScnPhysicsWorld() = default;
};

}  // namespace scenefile
