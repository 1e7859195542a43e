#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/DrawNode.h"

namespace engine {

class PhysicsJoint;
class PhysicsShape;
class PhysicsWorld;

// Draws a world's shapes and joints into a draw node of its own. This base draws nothing; a
// game supplies the drawing it wants.
class PhysicsDebugDraw {
public:
    explicit PhysicsDebugDraw(PhysicsWorld& world);
    virtual ~PhysicsDebugDraw();

    virtual void drawShape(PhysicsShape& shape);
    virtual void drawJoint(PhysicsJoint& joint);
    virtual void drawContact();
    void clear();

    PhysicsWorld& getWorld() const { return _world; }
    DrawNode* getDrawNode() const { return _drawNode; }

protected:
    PhysicsWorld& _world;
    RefPtr<DrawNode> _drawNode;
};

}  // namespace engine
