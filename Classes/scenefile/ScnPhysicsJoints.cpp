/*
 * Builds the breakable joints and decides when one breaks. The construct functions pass their
 * arguments through one helper, which makes the joint and runs its init. While the world steps,
 * breakJointIfOverloaded goes from a Chipmunk constraint back to its joint, turns the last impulse
 * into a force and compares that with the joint's own limit.
 */
#include "scenefile/ScnPhysicsJoints.h"

#include <cmath>
#include <utility>

namespace scenefile {

namespace {

// The number of arguments picks the init overload: four for a distance joint at its present
// distance, six with a minimum and maximum. When init refuses, the half-made joint is destroyed on
// return.
template <class Joint, class... Args>
std::unique_ptr<Joint> made(Args&&... args) {
    auto joint = std::make_unique<Joint>();
    if (!joint->init(std::forward<Args>(args)...)) return nullptr;
    return joint;
}

}  // namespace

std::unique_ptr<ScnPhysicsJointDistance> ScnPhysicsJointDistance::construct(engine::PhysicsBody* a,
                                                                            engine::PhysicsBody* b,
                                                                            const engine::Vec2& anchorA,
                                                                            const engine::Vec2& anchorB) {
    return made<ScnPhysicsJointDistance>(a, b, anchorA, anchorB);
}

std::unique_ptr<ScnPhysicsJointDistance> ScnPhysicsJointDistance::construct(engine::PhysicsBody* a,
                                                                            engine::PhysicsBody* b,
                                                                            const engine::Vec2& anchorA,
                                                                            const engine::Vec2& anchorB,
                                                                            float min, float max) {
    return made<ScnPhysicsJointDistance>(a, b, anchorA, anchorB, min, max);
}

std::unique_ptr<ScnPhysicsJointSpring> ScnPhysicsJointSpring::construct(engine::PhysicsBody* a,
                                                                        engine::PhysicsBody* b,
                                                                        const engine::Vec2& anchorA,
                                                                        const engine::Vec2& anchorB,
                                                                        float stiffness, float damping) {
    return made<ScnPhysicsJointSpring>(a, b, anchorA, anchorB, stiffness, damping);
}

std::unique_ptr<ScnPhysicsJointMotor> ScnPhysicsJointMotor::construct(engine::PhysicsBody* a,
                                                                      engine::PhysicsBody* b, float rate) {
    return made<ScnPhysicsJointMotor>(a, b, rate);
}

std::unique_ptr<ScnPhysicsJointRotarySpring> ScnPhysicsJointRotarySpring::construct(engine::PhysicsBody* a,
                                                                                    engine::PhysicsBody* b,
                                                                                    float stiffness,
                                                                                    float damping) {
    return made<ScnPhysicsJointRotarySpring>(a, b, stiffness, damping);
}

std::unique_ptr<ScnPhysicsJointRotaryLimit> ScnPhysicsJointRotaryLimit::construct(engine::PhysicsBody* a,
                                                                                  engine::PhysicsBody* b,
                                                                                  float min, float max) {
    return made<ScnPhysicsJointRotaryLimit>(a, b, min, max);
}

std::unique_ptr<ScnPhysicsJointRatchet> ScnPhysicsJointRatchet::construct(engine::PhysicsBody* a,
                                                                          engine::PhysicsBody* b, float phase,
                                                                          float ratchet) {
    return made<ScnPhysicsJointRatchet>(a, b, phase, ratchet);
}

// An impulse is force times time, so an impulse of 5 over a step of 0.02 is a force of 250. That
// breaks a joint with a limit of 200, but not one with a limit of 250, as the comparison is
// strict. The sign of the impulse does not matter.
bool isOverloaded(double impulse, double step, float breakingForce) {
    return std::fabs(impulse / step) > static_cast<double>(breakingForce);
}

void breakJointIfOverloaded(cpConstraint* constraint, cpSpace* space) {
    // The cast from a void pointer adjusts nothing, so the user data must have been stored as a
    // PhysicsJoint pointer, not as a pointer to another base.
    auto* joint = static_cast<engine::PhysicsJoint*>(cpConstraintGetUserData(constraint));
    // The info is a sibling base of the joint, reachable only by a dynamic cast; joints without it
    // do not break here.
    auto* info = dynamic_cast<ExternalJointsInfo*>(joint);
    if (!info) return;
    if (isOverloaded(cpConstraintGetImpulse(constraint), cpSpaceGetCurrentTimeStep(space),
                     info->getBreakingForce()))
        joint->removeFormWorld();
}

}  // namespace scenefile
