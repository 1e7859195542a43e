/*
 * Wraps a Chipmunk body and its shapes and keeps a scene node in the same place. Node changes come
 * in through onNodeMoved() and onNodeRotated(), and update() writes the body's place back to the
 * node, with the reset tags breaking the loop between the two. The callbacks registered in init()
 * run while Chipmunk steps and stop a body whose numbers are no longer finite. Mass and moment
 * come from the shapes by way of onMassChanged().
 */
#include "engine/physics/PhysicsBody.h"

#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

constexpr double kDegreesPerRadian = 180.0 / M_PI;

bool finite(cpVect v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void stop(cpBody* body) {
    log("PhysicsBody: a body's motion is not a finite number any more: it stops");
    // The bias velocities go too: the position update adds them to v and w, so a bad value left
    // there would still spoil the position.
    body->v = body->v_bias = cpvzero;
    body->w = body->w_bias = 0;
}

// The gravity switch: a body that ignores gravity integrates without it. A spring's impulse comes
// just before, and from a damaged file's numbers it may not be a finite one, which Chipmunk
// aborts on here.
void keepFinite(cpBody* body) {
    if (!finite(body->v) || !std::isfinite(body->w)) stop(body);
}

void velocityWithOwnGravity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat dt) {
    keepFinite(body);
    auto* self = static_cast<PhysicsBody*>(cpBodyGetUserData(body));
    // The switch is read at each velocity update, so setGravityEnable() needs no call into
    // Chipmunk. Zero gravity still lets the space's damping act.
    cpBodyUpdateVelocity(body, self && !self->isGravityEnabled() ? cpvzero : gravity, damping, dt);
}

// Chipmunk aborts when a step would leave a body somewhere that is not a finite number, as
// values from a damaged file can make the solver do: such a body stops instead.
void positionStayingFinite(cpBody* body, cpFloat dt) {
    // Works out the same sums as cpBodyUpdatePosition, because finite inputs can still overflow:
    // in double precision, 1e308 plus 1e308 is infinite.
    cpVect v = cpvadd(body->v, body->v_bias);
    cpFloat w = body->w + body->w_bias;
    cpVect next = cpvadd(body->p, cpvmult(v, dt));
    if (!finite(next) || !std::isfinite(body->a + w * dt)) stop(body);
    cpBodyUpdatePosition(body, dt);
}

// The share of velocity kept over delta seconds: 0.1 s at damping 2 keeps 0.8. At 0.5 s and
// damping 3 the raw value is -0.5, and the clamp makes it 0, so the body halts instead of
// reversing. Negative damping is held at 1 and adds no speed.
double dampingFactor(float delta, float damping) {
    float factor = 1.0f - delta * damping;
    return std::clamp(static_cast<double>(factor), 0.0, 1.0);
}

bool usable(cpFloat v) { return std::isfinite(v) && v > 0; }

}  // namespace

PhysicsBody* PhysicsBody::create() {
    auto* body = new PhysicsBody();
    return finishCreate(body, body->init());
}

PhysicsBody::PhysicsBody() = default;

PhysicsBody::~PhysicsBody() {
    // A world holds its bodies, so by now none has this one; shapes go before their body.
    _shapes.clear();
    if (_body) cpBodyFree(_body);
}

bool PhysicsBody::init() {
    _body = cpBodyNew(0, 0);
    if (!_body) return false;
    // velocityWithOwnGravity() gets from the Chipmunk body back to this object through this
    // pointer.
    cpBodySetUserData(_body, this);
    cpBodySetVelocityUpdateFunc(_body, velocityWithOwnGravity);
    cpBodySetPositionUpdateFunc(_body, positionStayingFinite);
    // There are no shapes yet, so this replaces the zeros above with a mass and moment of 1.
    onMassChanged();
    return true;
}

PhysicsShape* PhysicsBody::adopt(PhysicsShape::Type type, cpShape* shape) {
    ENGINE_FAIL_IF(!shape, nullptr, "PhysicsBody::adopt: Chipmunk made no shape");
    // Each wrapper lives on the heap, so the pointer returned below stays valid when the vector
    // grows.
    _shapes.push_back(std::unique_ptr<PhysicsShape>(new PhysicsShape(this, type, shape)));
    // The mask setters reach only shapes already present, so a new one has to pick up the current
    // masks here.
    applyFilter(shape);
    if (_world) _world->addShapeOf(this, shape);
    // Must follow the push_back, or the new shape would not count towards the mass.
    onMassChanged();
    return _shapes.back().get();
}

PhysicsShape* PhysicsBody::addCircle(float radius, const Vec2& offset) {
    // The negated comparison rejects NaN as well as negative values; a radius of zero passes.
    ENGINE_FAIL_IF(!(radius >= 0) || !std::isfinite(radius), nullptr,
                   "PhysicsBody::addCircle: bad circle radius %g", static_cast<double>(radius));
    ENGINE_FAIL_IF(!std::isfinite(offset.x) || !std::isfinite(offset.y), nullptr,
                   "PhysicsBody::addCircle: bad circle offset");
    return adopt(PhysicsShape::Type::CIRCLE, cpCircleShapeNew(_body, radius, toCp(offset)));
}

PhysicsShape* PhysicsBody::addPolygon(const std::vector<Vec2>& points, const Vec2& offset) {
    ENGINE_FAIL_IF(points.size() < 3, nullptr, "PhysicsBody::addPolygon: a polygon needs 3 points, not %zu",
                   points.size());
    std::vector<cpVect> verts;
    verts.reserve(points.size());
    for (const Vec2& p : points) {
        ENGINE_FAIL_IF(!std::isfinite(p.x) || !std::isfinite(p.y), nullptr,
                       "PhysicsBody::addPolygon: bad polygon point");
        verts.push_back(toCp(p));
    }
    cpTransform move = cpTransformTranslate(toCp(offset));
    // Chipmunk takes the convex hull of the points, so their winding does not matter and dents are
    // filled in. The final 0 is the corner radius.
    return adopt(PhysicsShape::Type::POLYGON,
                 cpPolyShapeNew(_body, static_cast<int>(verts.size()), verts.data(), move, 0));
}

// Shapes carry no mass in Chipmunk, so that Chipmunk never sums them up on its own: the body's
// mass and moment are set here, about the body's origin (its node's anchor).
void PhysicsBody::onMassChanged() {
    // A static body has infinite mass in Chipmunk; setDynamic() calls again when it becomes
    // dynamic.
    if (!_dynamic) return;
    double mass = 0, moment = 0;
    for (const auto& shape : _shapes) {
        double m = static_cast<double>(shape->getDensity()) * shape->getArea();
        // A shape without a positive, finite mass adds nothing. Areas 100 and 50 with densities 2
        // and 0 give a mass of 200 from the first alone.
        if (!usable(m)) continue;
        mass += m;
        moment += shape->getMoment(static_cast<float>(m));
    }
    // Chipmunk aborts on a dynamic body without mass or moment: such a body weighs one.
    cpBodySetMass(_body, usable(mass) ? mass : 1);
    // An infinite moment keeps any torque from turning the body.
    cpBodySetMoment(_body, !_rotationEnabled ? INFINITY : usable(moment) ? moment : 1);
}

void PhysicsBody::applyFilter(cpShape* shape) const {
    // Two shapes collide only when each one's category is in the other's mask. The default of -1
    // becomes all bits set, which matches every category except 0. The contact test mask is not
    // part of this filter.
    cpShapeSetFilter(shape, cpShapeFilterNew(CP_NO_GROUP, static_cast<cpBitmask>(_categoryBitmask),
                                             static_cast<cpBitmask>(_collisionBitmask)));
}

// Chipmunk aborts on a position or angle that is not a finite number.
void PhysicsBody::setPosition(const Vec2& position) {
    ENGINE_FAIL_IF(!std::isfinite(position.x) || !std::isfinite(position.y), ,
                   "PhysicsBody::setPosition: position (%g, %g) ignored", static_cast<double>(position.x),
                   static_cast<double>(position.y));
    cpBodySetPosition(_body, toCp(position));
    // A step refreshes the index entries of moving bodies only, so a static body would still be
    // found at its old place.
    if (_world && !_dynamic) _world->reindex(this);
}

Vec2 PhysicsBody::getPosition() const { return fromCp(cpBodyGetPosition(_body)); }

// Nodes turn clockwise, Chipmunk counter-clockwise.
void PhysicsBody::setRotation(float degrees) {
    ENGINE_FAIL_IF(!std::isfinite(degrees), , "PhysicsBody::setRotation: rotation %g ignored",
                   static_cast<double>(degrees));
    // 90 degrees clockwise becomes about -1.571 radians; getRotation() turns the sign back.
    cpBodySetAngle(_body, -degrees / kDegreesPerRadian);
    if (_world && !_dynamic) _world->reindex(this);
}

float PhysicsBody::getRotation() const {
    // Full turns are kept: 450 degrees reads back as about 450, not 90.
    return static_cast<float>(-cpBodyGetAngle(_body) * kDegreesPerRadian);
}

Vec2 PhysicsBody::getVelocity() const { return fromCp(cpBodyGetVelocity(_body)); }
void PhysicsBody::setVelocity(const Vec2& velocity) {
    ENGINE_FAIL_IF(!std::isfinite(velocity.x) || !std::isfinite(velocity.y), ,
                   "PhysicsBody::setVelocity: velocity ignored");
    cpBodySetVelocity(_body, toCp(velocity));
}
float PhysicsBody::getAngularVelocity() const { return static_cast<float>(cpBodyGetAngularVelocity(_body)); }
void PhysicsBody::setAngularVelocity(float velocity) {
    ENGINE_FAIL_IF(!std::isfinite(velocity), , "PhysicsBody::setAngularVelocity: angular velocity ignored");
    cpBodySetAngularVelocity(_body, velocity);
}
float PhysicsBody::getMass() const { return static_cast<float>(cpBodyGetMass(_body)); }
float PhysicsBody::getMoment() const { return static_cast<float>(cpBodyGetMoment(_body)); }

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic == _dynamic) return;
    ENGINE_FAIL_IF(_world && _world->isLocked(), ,
                   "PhysicsBody::setDynamic: cannot change a body's kind during a step");
    // Set before onMassChanged(), which returns early for a body that is not dynamic.
    _dynamic = dynamic;
    cpBodySetType(_body, dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_STATIC);
    // Chipmunk clears mass and moment when a body becomes dynamic, so they have to be set again
    // after the type.
    onMassChanged();
}

// On a static body the choice is only stored; setDynamic() applies it later through
// onMassChanged().
void PhysicsBody::setRotationEnable(bool enable) {
    if (enable == _rotationEnabled) return;
    _rotationEnabled = enable;
    if (!_dynamic) return;
    onMassChanged();
}

bool PhysicsBody::isResting() const { return cpBodyIsSleeping(_body); }

void PhysicsBody::setCategoryBitmask(int bitmask) {
    _categoryBitmask = bitmask;
    for (auto& shape : _shapes) applyFilter(shape->getCpShape());
}

void PhysicsBody::setCollisionBitmask(int bitmask) {
    _collisionBitmask = bitmask;
    for (auto& shape : _shapes) applyFilter(shape->getCpShape());
}

void PhysicsBody::setLinearDamping(float damping) {
    _linearDamping = damping;
    _isDamping = _linearDamping != 0 || _angularDamping != 0;
}

void PhysicsBody::setAngularDamping(float damping) {
    _angularDamping = damping;
    _isDamping = _linearDamping != 0 || _angularDamping != 0;
}

// The node's position is in its parent's space, so it is converted unless there is no parent.
// Callers check _node first.
Vec2 PhysicsBody::nodeWorldPosition() const {
    Node* parent = _node->getParent();
    return parent ? parent->convertToWorldSpace(_node->getPosition()) : _node->getPosition();
}

void PhysicsBody::onNodeMoved() {
    if (!_positionResetTag && _node) setPosition(nodeWorldPosition());
}

void PhysicsBody::onNodeRotated() {
    if (!_rotationResetTag && _node) setRotation(_node->getRotation());
}

void PhysicsBody::moveNodeToBody(const Vec2& position) {
    Node* parent = _node->getParent();
    Vec2 local = parent ? parent->convertToNodeSpace(position) : position;
    // Both tags are up before either setter runs, so neither half of the move can write into the
    // body.
    _positionResetTag = true;
    _rotationResetTag = true;
    _node->setPosition(local);
    _node->setRotation(getRotation());
    _positionResetTag = false;
    _rotationResetTag = false;
}

void PhysicsBody::applyDamping(float delta) {
    // Setting a velocity wakes a sleeping body, so a resting one is left alone.
    if (!_isDamping || !_dynamic || isResting()) return;
    cpVect v = cpBodyGetVelocity(_body);
    double linear = dampingFactor(delta, _linearDamping);
    cpBodySetVelocity(_body, cpv(v.x * linear, v.y * linear));
    cpBodySetAngularVelocity(_body, cpBodyGetAngularVelocity(_body) * dampingFactor(delta, _angularDamping));
}

void PhysicsBody::keepMotionFinite() { keepFinite(_body); }

void PhysicsBody::update(float delta) {
    // A body without a node is not damped here either.
    if (!_node) return;
    moveNodeToBody(getPosition());
    // The node has already moved, so damping shows only from the next step on.
    applyDamping(delta);
}

}  // namespace engine
