/*
 * Builds Chipmunk constraints between two bodies and ties their lifetime to a joint. The init()
 * methods first have PhysicsJoint::init() store the bodies, then create a constraint and hand it
 * to addConstraint(), which applies the joint's current settings. That order matters, since cpA()
 * and cpB() read the stored bodies. Nothing here adds a constraint to a space.
 */
#include "engine/physics/PhysicsJoint.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Runs before the RefPtr members let go, so the constraints are freed while both bodies still
// exist.
PhysicsJoint::~PhysicsJoint() {
    // The world takes the constraints out of its space before it lets a joint go.
    for (cpConstraint* c : _constraints) cpConstraintFree(c);
}

bool PhysicsJoint::init(PhysicsBody* a, PhysicsBody* b) {
    ENGINE_FAIL_IF(!a || !b, false, "PhysicsJoint::init: a joint needs two bodies");
    ENGINE_FAIL_IF(a == b, false, "PhysicsJoint::init: a joint cannot join a body to itself");
    _bodyA = a;
    _bodyB = b;
    return true;
}

bool PhysicsJoint::addConstraint(cpConstraint* constraint) {
    ENGINE_FAIL_IF(!constraint, false, "PhysicsJoint::addConstraint: Chipmunk made no constraint");
    // Settings made before the constraint existed were only stored, so they are applied now.
    cpConstraintSetMaxForce(constraint, _maxForce);
    cpConstraintSetCollideBodies(constraint, _collisionEnable);
    _constraints.push_back(constraint);
    return true;
}

// Chipmunk aborts on a maximum force below zero (or not a number): the joint keeps its own.
void PhysicsJoint::setMaxForce(float force) {
    // NaN fails the comparison too; infinity, the default, passes and means no limit.
    ENGINE_FAIL_IF(!(force >= 0), , "PhysicsJoint::setMaxForce: max force %g ignored",
                   static_cast<double>(force));
    _maxForce = force;
    for (cpConstraint* c : _constraints) cpConstraintSetMaxForce(c, force);
}

void PhysicsJoint::setCollisionEnable(bool enable) {
    _collisionEnable = enable;
    for (cpConstraint* c : _constraints) cpConstraintSetCollideBodies(c, enable);
}

// With one static body and one dynamic body that may not rotate, a motor is not solvable but a
// pivot is.
bool PhysicsJoint::isSolvable() const {
    auto acts = [this](const PhysicsBody* body) {
        return body->isDynamic() && (!onAngleOnly() || body->isRotationEnabled());
    };
    return acts(_bodyA) || acts(_bodyB);
}

// Since the world frees the joint, it must not be used after this call. Outside a world nothing
// happens.
void PhysicsJoint::removeFormWorld() {
    if (_world) _world->removeJoint(this);
}

bool PhysicsJointPivot::init(PhysicsBody* a, PhysicsBody* b, const Vec2& pivot) {
    // Chipmunk turns the world point into an anchor on each body from their present places, so
    // position the bodies first.
    return PhysicsJoint::init(a, b) && addConstraint(cpPivotJointNew(cpA(), cpB(), toCp(pivot)));
}

bool PhysicsJointDistance::init(PhysicsBody* a, PhysicsBody* b, const Vec2& anchorA, const Vec2& anchorB) {
    return PhysicsJoint::init(a, b) &&
           addConstraint(cpPinJointNew(cpA(), cpB(), toCp(anchorA), toCp(anchorB)));
}

bool PhysicsJointDistance::init(PhysicsBody* a, PhysicsBody* b, const Vec2& anchorA, const Vec2& anchorB,
                                float min, float max) {
    return PhysicsJoint::init(a, b) &&
           addConstraint(cpSlideJointNew(cpA(), cpB(), toCp(anchorA), toCp(anchorB), min, max));
}

bool PhysicsJointSpring::init(PhysicsBody* a, PhysicsBody* b, const Vec2& anchorA, const Vec2& anchorB,
                              float stiffness, float damping) {
    if (!PhysicsJoint::init(a, b)) return false;
    // The anchors are in different body spaces, so they are compared in world space. Unturned
    // bodies at (0, 0) and (30, 40) with zero anchors give a rest length of 50.
    cpVect worldA = cpBodyLocalToWorld(cpA(), toCp(anchorA));
    cpVect worldB = cpBodyLocalToWorld(cpB(), toCp(anchorB));
    return addConstraint(cpDampedSpringNew(cpA(), cpB(), toCp(anchorA), toCp(anchorB),
                                           cpvdist(worldA, worldB), stiffness, damping));
}

void PhysicsJointSpring::setRestLength(float length) {
    // Needs a successful init(), as front() on an empty vector is undefined.
    cpDampedSpringSetRestLength(_constraints.front(), length);
}

float PhysicsJointSpring::getRestLength() const {
    return static_cast<float>(cpDampedSpringGetRestLength(_constraints.front()));
}

bool PhysicsJointMotor::init(PhysicsBody* a, PhysicsBody* b, float rate) {
    // The rate is in radians per second; a finite maximum force makes the bodies approach it
    // gradually.
    return PhysicsJoint::init(a, b) && addConstraint(cpSimpleMotorNew(cpA(), cpB(), rate));
}

bool PhysicsJointRotarySpring::init(PhysicsBody* a, PhysicsBody* b, float stiffness, float damping) {
    if (!PhysicsJoint::init(a, b)) return false;
    cpFloat rest = cpBodyGetAngle(cpB()) - cpBodyGetAngle(cpA());
    return addConstraint(cpDampedRotarySpringNew(cpA(), cpB(), rest, stiffness, damping));
}

// Takes radians, unlike PhysicsBody::setRotation(), and needs a successful init().
void PhysicsJointRotarySpring::setRestAngle(float radians) {
    cpDampedRotarySpringSetRestAngle(_constraints.front(), radians);
}

float PhysicsJointRotarySpring::getRestAngle() const {
    return static_cast<float>(cpDampedRotarySpringGetRestAngle(_constraints.front()));
}

bool PhysicsJointRotaryLimit::init(PhysicsBody* a, PhysicsBody* b, float min, float max) {
    // Body angles do not wrap, so the range may span more than a full turn.
    return PhysicsJoint::init(a, b) && addConstraint(cpRotaryLimitJointNew(cpA(), cpB(), min, max));
}

bool PhysicsJointRatchet::init(PhysicsBody* a, PhysicsBody* b, float phase, float ratchet) {
    // ratchet is the angle between clicks and phase shifts where they fall.
    return PhysicsJoint::init(a, b) && addConstraint(cpRatchetJointNew(cpA(), cpB(), phase, ratchet));
}

}  // namespace engine
