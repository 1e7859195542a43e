/*
 * Wraps one Chipmunk shape and keeps its material in step with it. Each setter turns an unusable
 * value into 0 and stores the result; friction and restitution then go to Chipmunk, while a
 * density change is reported to the body. Area and moment are worked out from the live geometry at
 * each call and are not cached.
 */
#include "engine/physics/PhysicsShape.h"

#include <cmath>

#include "engine/physics/PhysicsBody.h"

namespace engine {

PhysicsShape::PhysicsShape(PhysicsBody* body, Type type, cpShape* shape)
    : _body(body), _type(type), _shape(shape) {
    // Lets code that holds only the cpShape, such as a Chipmunk callback, find this object again.
    cpShapeSetUserData(_shape, this);
    cpShapeSetFriction(_shape, _friction);
    cpShapeSetElasticity(_shape, _restitution);
}

// Freeing does not take the shape out of a space, so it must have left its space by now.
PhysicsShape::~PhysicsShape() { cpShapeFree(_shape); }

void PhysicsShape::setDensity(float density) {
    // Chipmunk refuses a negative mass; such a shape weighs nothing.
    _density = density > 0 && std::isfinite(density) ? density : 0;
    _body->onMassChanged();
}

// Chipmunk aborts on a negative (or not-a-number) friction or restitution, and an infinite one
// turns every velocity it touches into not-a-number: those count as none.
void PhysicsShape::setFriction(float friction) {
    _friction = friction >= 0 && std::isfinite(friction) ? friction : 0;
    cpShapeSetFriction(_shape, _friction);
}

void PhysicsShape::setRestitution(float restitution) {
    _restitution = restitution >= 0 && std::isfinite(restitution) ? restitution : 0;
    cpShapeSetElasticity(_shape, _restitution);
}

float PhysicsShape::getMoment(float mass) const {
    // Written as a negation so that a not-a-number mass also gives 0.
    if (!(mass > 0)) return 0;
    if (_type == Type::CIRCLE)
        return static_cast<float>(
            cpMomentForCircle(mass, 0, cpCircleShapeGetRadius(_shape), cpCircleShapeGetOffset(_shape)));
    int count = cpPolyShapeGetCount(_shape);
    std::vector<cpVect> verts(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) verts[static_cast<size_t>(i)] = cpPolyShapeGetVert(_shape, i);
    return static_cast<float>(cpMomentForPoly(mass, count, verts.data(), cpvzero, 0));
}

float PhysicsShape::getArea() const {
    if (_type == Type::CIRCLE) return static_cast<float>(cpAreaForCircle(0, cpCircleShapeGetRadius(_shape)));
    int count = cpPolyShapeGetCount(_shape);
    std::vector<cpVect> verts(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) verts[static_cast<size_t>(i)] = cpPolyShapeGetVert(_shape, i);
    return static_cast<float>(cpAreaForPoly(count, verts.data(), cpPolyShapeGetRadius(_shape)));
}

bool PhysicsShape::isConvexClockwise(const std::vector<Vec2>& points) {
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % n];
        const Vec2& c = points[(i + 2) % n];
        // Above 0 means a left turn. For (0,0), (0,1), (1,0) this is 0*0 - 1*1 = -1, a clockwise
        // turn, which passes. Points in a line give 0 and pass too, as do lists of fewer than
        // three points.
        float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (cross > 0) return false;
    }
    return true;
}

}  // namespace engine
