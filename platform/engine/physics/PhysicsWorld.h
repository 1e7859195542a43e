#pragma once

#include <chipmunk/chipmunk.h>

#include <memory>
#include <vector>

#include "engine/base/Types.h"
#include "engine/base/Vector.h"

namespace engine {

class Node;
class PhysicsBody;
class PhysicsDebugDraw;
class PhysicsJoint;
class Scene;

// A Chipmunk space with its bodies and joints, owned and stepped by one scene. Additions and
// removals wait in four lists until the next update; a removal asked for while the space steps
// (from a Chipmunk callback) happens once the step is over.
class PhysicsWorld {
public:
    enum DebugDraw {
        DEBUGDRAW_NONE = 0,
        DEBUGDRAW_SHAPE = 1,
        DEBUGDRAW_JOINT = 2,
        DEBUGDRAW_CONTACT = 4,
        DEBUGDRAW_ALL = 7
    };

    static std::unique_ptr<PhysicsWorld> construct(Scene& scene);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    virtual ~PhysicsWorld();

    Scene* getScene() const { return _scene; }
    cpSpace* getCpSpace() const { return _space; }
    // The space is inside its step: it must not be changed now.
    bool isLocked() const;

    void setGravity(const Vec2& gravity);
    Vec2 getGravity() const;
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }
    // Frames per step: the space steps every this many updates, by their time together.
    void setUpdateRate(int rate) { _updateRate = rate > 0 ? rate : 1; }
    int getUpdateRate() const { return _updateRate; }
    void setDebugDrawMask(int mask) { _debugDrawMask = mask; }
    int getDebugDrawMask() const { return _debugDrawMask; }

    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    // Bodies in the space, in the order they came in.
    const Vector<PhysicsBody*>& getAllBodies() const { return _bodies; }
    // The world takes the joint and frees it once it leaves. Returns it, or null when refused.
    PhysicsJoint* addJoint(std::unique_ptr<PhysicsJoint> joint);
    void removeJoint(PhysicsJoint* joint);
    size_t getJointCount() const { return _joints.size(); }
    bool hasPendingChanges() const { return _hasPending; }

    // One frame of the owning scene.
    virtual void update(float delta);
    virtual void debugDraw();
    PhysicsDebugDraw* getDebugDraw() const { return _debugDraw.get(); }

    // The world of the node or of its nearest ancestor that has one; null when none.
    static PhysicsWorld* nearest(const Node* node);
    // The bodies of a subtree just added to, or about to leave, the tree below this world; a
    // scene with a world of its own keeps its bodies there.
    void addBodiesBelow(Node* node);
    void removeBodiesBelow(Node* node);

protected:
    friend class PhysicsBody;

    PhysicsWorld();
    bool init(Scene& scene);
    void updateDelayedChanges();
    void drawWith(PhysicsDebugDraw& draw);

    void addShapeOf(PhysicsBody* body, cpShape* shape);
    void reindex(PhysicsBody* body);

    std::unique_ptr<PhysicsDebugDraw> _debugDraw;

private:
    void doAddBody(PhysicsBody* body);
    void doRemoveBody(PhysicsBody* body);
    void doAddJoint(PhysicsJoint* joint);
    void destroyJoint(PhysicsJoint* joint);
    bool owns(const PhysicsJoint* joint) const;
    static void removeBodyAfterStep(cpSpace* space, void* key, void* data);
    static void removeJointAfterStep(cpSpace* space, void* key, void* data);

    Scene* _scene = nullptr;
    cpSpace* _space = nullptr;
    float _speed = 1.0f;
    int _updateRate = 1;
    int _updateCounter = 0;
    float _updateTime = 0;
    int _debugDrawMask = DEBUGDRAW_NONE;
    bool _hasPending = false;

    Vector<PhysicsBody*> _bodies;
    std::vector<std::unique_ptr<PhysicsJoint>> _joints;
    Vector<PhysicsBody*> _delayAddBodies;
    Vector<PhysicsBody*> _delayRemoveBodies;
    std::vector<PhysicsJoint*> _delayAddJoints;
    std::vector<PhysicsJoint*> _delayRemoveJoints;
};

}  // namespace engine
