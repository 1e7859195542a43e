#pragma once

#include <chipmunk/chipmunk.h>

#include <vector>

#include "engine/base/Types.h"

namespace engine {

class PhysicsBody;

// One Chipmunk shape of a body, in physics units. Made and owned by its body.
class PhysicsShape {
public:
    enum class Type { CIRCLE, POLYGON };

    // The material a shape starts with.
    static constexpr float DEFAULT_DENSITY = 0.0f;
    static constexpr float DEFAULT_FRICTION = 0.5f;
    static constexpr float DEFAULT_RESTITUTION = 0.5f;

    PhysicsShape(const PhysicsShape&) = delete;
    PhysicsShape& operator=(const PhysicsShape&) = delete;
    ~PhysicsShape();

    Type getType() const { return _type; }
    PhysicsBody* getBody() const { return _body; }
    cpShape* getCpShape() const { return _shape; }

    // Density gives the shape its mass (density times area) and with it the body's. The body
    // works its mass out itself: Chipmunk would only know it once the shape is in a space.
    void setDensity(float density);
    float getDensity() const { return _density; }
    void setFriction(float friction);
    float getFriction() const { return _friction; }
    void setRestitution(float restitution);
    float getRestitution() const { return _restitution; }
    float getArea() const;
    // About the body's origin, for the given mass.
    float getMoment(float mass) const;

    // Convex with clockwise winding (y up), the order older Chipmunk releases wanted.
    static bool isConvexClockwise(const std::vector<Vec2>& points);

private:
    friend class PhysicsBody;
    PhysicsShape(PhysicsBody* body, Type type, cpShape* shape);

    PhysicsBody* _body;
    Type _type;
    cpShape* _shape;
    float _density = DEFAULT_DENSITY;
    float _friction = DEFAULT_FRICTION;
    float _restitution = DEFAULT_RESTITUTION;
};

inline cpVect toCp(const Vec2& p) { return cpv(p.x, p.y); }
inline Vec2 fromCp(const cpVect& v) { return Vec2(static_cast<float>(v.x), static_cast<float>(v.y)); }

}  // namespace engine
