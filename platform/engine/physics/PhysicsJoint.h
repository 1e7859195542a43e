#pragma once

#include <chipmunk/chipmunk.h>

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

class PhysicsWorld;

// Chipmunk constraints between two bodies. A world owns the joints added to it and frees each
// one when it leaves; until then whoever made the joint owns it.
class PhysicsJoint {
public:
    PhysicsJoint(const PhysicsJoint&) = delete;
    PhysicsJoint& operator=(const PhysicsJoint&) = delete;
    virtual ~PhysicsJoint();

    PhysicsBody* getBodyA() const { return _bodyA; }
    PhysicsBody* getBodyB() const { return _bodyB; }
    PhysicsWorld* getWorld() const { return _world; }
    const std::vector<cpConstraint*>& getConstraints() const { return _constraints; }

    void setMaxForce(float force);
    float getMaxForce() const { return _maxForce; }
    // Whether the two bodies still collide with each other.
    void setCollisionEnable(bool enable);
    bool isCollisionEnabled() const { return _collisionEnable; }
    // Leaves the world, which then frees the joint.
    void removeFormWorld();
    // Whether Chipmunk can solve it: one of the bodies can move (or turn, for a joint on the angle).
    bool isSolvable() const;

protected:
    friend class PhysicsWorld;

    PhysicsJoint() = default;
    // Fails (logged) without two different bodies.
    bool init(PhysicsBody* a, PhysicsBody* b);
    // Takes the constraint; false (logged) for none.
    bool addConstraint(cpConstraint* constraint);
    cpBody* cpA() const { return _bodyA->getCpBody(); }
    cpBody* cpB() const { return _bodyB->getCpBody(); }
    // A joint that acts on the angle between the bodies only.
    virtual bool onAngleOnly() const { return false; }

    RefPtr<PhysicsBody> _bodyA;
    RefPtr<PhysicsBody> _bodyB;
    PhysicsWorld* _world = nullptr;
    std::vector<cpConstraint*> _constraints;
    float _maxForce = INFINITY;
    bool _collisionEnable = false;
};

// Turns about one point given in the world.
class PhysicsJointPivot : public PhysicsJoint {
public:
    bool init(PhysicsBody* a, PhysicsBody* b, const Vec2& pivot);
};

// Anchors (body-local) kept at their present distance (pin), or within a range (slide).
class PhysicsJointDistance : public PhysicsJoint {
public:
    bool init(PhysicsBody* a, PhysicsBody* b, const Vec2& anchorA, const Vec2& anchorB);
    bool init(PhysicsBody* a, PhysicsBody* b, const Vec2& anchorA, const Vec2& anchorB, float min, float max);
};

// A damped spring between body-local anchors; it rests at their present distance.
class PhysicsJointSpring : public PhysicsJoint {
public:
    bool init(PhysicsBody* a, PhysicsBody* b, const Vec2& anchorA, const Vec2& anchorB, float stiffness,
              float damping);
    void setRestLength(float length);
    float getRestLength() const;
};

// Keeps the bodies' relative spin at a rate.
class PhysicsJointMotor : public PhysicsJoint {
public:
    bool init(PhysicsBody* a, PhysicsBody* b, float rate);

protected:
    bool onAngleOnly() const override { return true; }
};

// A damped spring on the angle between the bodies; it rests at their present angle.
class PhysicsJointRotarySpring : public PhysicsJoint {
public:
    bool init(PhysicsBody* a, PhysicsBody* b, float stiffness, float damping);
    void setRestAngle(float radians);
    float getRestAngle() const;

protected:
    bool onAngleOnly() const override { return true; }
};

// Keeps the angle between the bodies within a range (radians).
class PhysicsJointRotaryLimit : public PhysicsJoint {
public:
    bool init(PhysicsBody* a, PhysicsBody* b, float min, float max);

protected:
    bool onAngleOnly() const override { return true; }
};

// Lets the angle between the bodies grow one way only, in steps (radians).
class PhysicsJointRatchet : public PhysicsJoint {
public:
    bool init(PhysicsBody* a, PhysicsBody* b, float phase, float ratchet);

protected:
    bool onAngleOnly() const override { return true; }
};

}  // namespace engine
