#pragma once

#include "engine/physics/PhysicsDebugDraw.h"

namespace scenefile {

// Shapes in translucent red, joints in blue with green dots at their anchors, in points.
class ScnPhysicsDebugDraw : public engine::PhysicsDebugDraw {
public:
    using engine::PhysicsDebugDraw::PhysicsDebugDraw;
    void drawShape(engine::PhysicsShape& shape) override;
    void drawJoint(engine::PhysicsJoint& joint) override;
};

}  // namespace scenefile
