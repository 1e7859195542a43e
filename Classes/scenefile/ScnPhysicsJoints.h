#pragma once

#include <chipmunk/chipmunk.h>

#include <memory>

#include "engine/physics/PhysicsJoint.h"
#include "scenefile/ExternalJointsInfo.h"

namespace scenefile {

// The engine's joints of each kind with a breaking force. `construct` gives none when the joint
// cannot be made; the caller owns the joint until it hands it to a world.
class ScnPhysicsJointDistance : public engine::PhysicsJointDistance, public virtual ExternalJointsInfo {
public:
    // Anchors kept at their present distance.
    static std::unique_ptr<ScnPhysicsJointDistance> construct(engine::PhysicsBody* a, engine::PhysicsBody* b,
                                                              const engine::Vec2& anchorA,
                                                              const engine::Vec2& anchorB);
    // Anchors kept between `min` and `max` apart.
    static std::unique_ptr<ScnPhysicsJointDistance> construct(engine::PhysicsBody* a, engine::PhysicsBody* b,
                                                              const engine::Vec2& anchorA,
                                                              const engine::Vec2& anchorB, float min,
                                                              float max);
};

class ScnPhysicsJointSpring : public engine::PhysicsJointSpring, public virtual ExternalJointsInfo {
public:
    static std::unique_ptr<ScnPhysicsJointSpring> construct(engine::PhysicsBody* a, engine::PhysicsBody* b,
                                                            const engine::Vec2& anchorA,
                                                            const engine::Vec2& anchorB, float stiffness,
                                                            float damping);
};

class ScnPhysicsJointMotor : public engine::PhysicsJointMotor, public virtual ExternalJointsInfo {
public:
    static std::unique_ptr<ScnPhysicsJointMotor> construct(engine::PhysicsBody* a, engine::PhysicsBody* b,
                                                           float rate);
};

class ScnPhysicsJointRotarySpring : public engine::PhysicsJointRotarySpring,
                                    public virtual ExternalJointsInfo {
public:
    static std::unique_ptr<ScnPhysicsJointRotarySpring> construct(engine::PhysicsBody* a,
                                                                  engine::PhysicsBody* b, float stiffness,
                                                                  float damping);
};

class ScnPhysicsJointRotaryLimit : public engine::PhysicsJointRotaryLimit, public virtual ExternalJointsInfo {
public:
    static std::unique_ptr<ScnPhysicsJointRotaryLimit> construct(engine::PhysicsBody* a,
                                                                 engine::PhysicsBody* b, float min,
                                                                 float max);
};

class ScnPhysicsJointRatchet : public engine::PhysicsJointRatchet, public virtual ExternalJointsInfo {
public:
    static std::unique_ptr<ScnPhysicsJointRatchet> construct(engine::PhysicsBody* a, engine::PhysicsBody* b,
                                                             float phase, float ratchet);
};

// Whether a constraint's last impulse over the step is a force beyond the breaking force.
bool isOverloaded(double impulse, double step, float breakingForce);

// Post-solve callback of a breakable joint's last constraint: takes the joint out of its world
// when it is overloaded.
void breakJointIfOverloaded(cpConstraint* constraint, cpSpace* space);

}  // namespace scenefile
