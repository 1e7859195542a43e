/*
 * Resolves a joint record in two steps: prepare() finds the nodes, bodies, world and shared
 * settings and picks a build method by class name, and build() runs that method. Each build method
 * reads its numbers first, noting the first one that is not finite, and gives up through
 * allFinite() before it constructs a joint. Lengths and positions are read in points and divided
 * by the reader's ratio on their way to the physics layer. Finished joints pass through
 * addToWorld(), which sets the shared limits and gives up ownership to the world.
 */
#include "scenefile/ScnJointBuilder.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "scenefile/ScnPhysicsJoints.h"
#include "scenefile/ScnReader.h"

namespace scenefile {

// Both arguments are kept as references, so the reader and the property map must outlive the
// builder.
ScnJointBuilder::ScnJointBuilder(ScnReader& reader, const engine::ValueMap& properties)
    : _reader(reader), _properties(properties) {}

bool ScnJointBuilder::isOn(const char* name) const { return engine::valueAt(_properties, name).asBool(); }

float ScnJointBuilder::floatOr(const char* name, float fallback) const {
    auto it = _properties.find(name);
    return it == _properties.end() ? fallback : it->second.asFloat();
}

// Keeps the pointer and not a copy of the name, so callers must pass text that lives on until
// allFinite() logs it, as the string literals here do.
void ScnJointBuilder::noteIfNotFinite(const char* name, float value) {
    if (!std::isfinite(value) && !_notFinite) _notFinite = name;
}

// The test comes after the scaling, so a finite value that overflows in the product is caught too.
// The fallback is scaled like a value from the file: a fallback of 90 with kRadiansPerDegree gives
// about 1.571.
float ScnJointBuilder::number(const char* name, float fallback, float scale) {
    float v = floatOr(name, fallback) * scale;
    noteIfNotFinite(name, v);
    return v;
}

// Answers for every number() and point() read since prepare(), so it belongs after the last read
// and before the first construct call.
bool ScnJointBuilder::allFinite() const {
    ENGINE_FAIL_IF(_notFinite, false, "%s: \"%s\" is not a finite number: no joint made", _className.c_str(),
                   _notFinite);
    return true;
}

bool ScnJointBuilder::point(const char* name, engine::Vec2& out) {
    auto it = _properties.find(name);
    ENGINE_FAIL_IF(it == _properties.end() || it->second.getType() != engine::Value::Type::MAP, false,
                   "Joint without a point \"%s\": no joint made", name);
    const engine::ValueMap& p = it->second.asValueMap();
    out = engine::Vec2(engine::valueAt(p, "x").asFloat(), engine::valueAt(p, "y").asFloat());
    noteIfNotFinite(name, out.x);
    noteIfNotFinite(name, out.y);
    return true;
}

// An anchor point of (0.5, 0.5) on a node of 100 by 40 gives (-50, -20).
engine::Vec2 ScnJointBuilder::offsetOf(const engine::Node* node) {
    const engine::Vec2& anchor = node->getAnchorPoint();
    const engine::Size& size = node->getContentSize();
    return engine::Vec2(-anchor.x * size.width, -anchor.y * size.height);
}

// The anchors are in their nodes' own space (from the bottom-left corner), where the engine's
// conversion expects them.
float ScnJointBuilder::worldDistance(const engine::Vec2& anchorA, const engine::Vec2& anchorB) const {
    // The two anchors lie in different node spaces and can only be subtracted once both are in
    // world space. The result is still in points; callers divide it by the ratio.
    engine::Vec2 a = _nodeA->convertToWorldSpace(anchorA);
    engine::Vec2 b = _nodeB->convertToWorldSpace(anchorB);
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool ScnJointBuilder::prepare(const std::string& className) {
    auto ref = [this](const char* name) { return engine::valueAt(_properties, name).asInt(); };
    _nodeA = _reader.getNodeByRef(ref("bodyA"));
    _nodeB = _reader.getNodeByRef(ref("bodyB"));
    if (_nodeA) _offsetA = offsetOf(_nodeA);
    if (_nodeB) _offsetB = offsetOf(_nodeB);
    _className = className;
    // Cleared for each record, or a bad number noted in an earlier one would reject this one as
    // well.
    _notFinite = nullptr;
    // A breaking force that is no finite number breaks nothing; the joints bound a maximum force
    // themselves.
    _breakingForce = isOn("breakingForceEnabled") ? floatOr("breakingForce", 0) : INFINITY;
    // INFINITY is the value finishMainJoint() takes as unbreakable, so NaN must not stay here.
    if (!std::isfinite(_breakingForce)) _breakingForce = INFINITY;
    _maxForce = isOn("maxForceEnabled") ? floatOr("maxForce", 0) : INFINITY;
    _collideBodies = isOn("collideBodies");

    _builder = nullptr;
    if (className == "SEPhysicsPivotJoint")
        _builder = &ScnJointBuilder::buildPivot;
    else if (className == "SEPhysicsSpringJoint")
        _builder = &ScnJointBuilder::buildSpring;
    else if (className == "SEPhysicsPinJoint")
        _builder = &ScnJointBuilder::buildPin;
    // Leaves before the logged checks, so a record of another class is not reported as a broken
    // joint.
    if (!_builder) return false;

    ENGINE_FAIL_IF(!_nodeA || !_nodeB, false, "%s: bodyA or bodyB names no node: no joint made",
                   className.c_str());
    _bodyA = _nodeA->getPhysicsBody();
    _bodyB = _nodeB->getPhysicsBody();
    ENGINE_FAIL_IF(!_bodyA || !_bodyB, false, "%s: a joined node has no physics body: no joint made",
                   className.c_str());
    // Has to follow the null check above, as two missing bodies would also compare equal.
    ENGINE_FAIL_IF(_bodyA == _bodyB, false, "%s: joins a body to itself: no joint made", className.c_str());
    _world = _bodyA->getWorld();
    // When body A has no world the test is skipped: prepare() succeeds, getWorld() is null and
    // build() does nothing. When body A has one, a body B without a world fails here too.
    ENGINE_FAIL_IF(_world && _bodyB->getWorld() != _world, false,
                   "%s: joins bodies of two physics worlds: no joint made", className.c_str());
    return true;
}

// Call it only after prepare() returned true: the test here covers the class and the world, not
// the other reasons for a refusal.
void ScnJointBuilder::build() {
    if (_builder && _world) (this->*_builder)();
}

void ScnJointBuilder::addSubJoint(std::unique_ptr<engine::PhysicsJoint> joint, float maxForce,
                                  const char* what) {
    // A sub-joint that could not be made is logged and left out; the caller goes on with the next
    // one.
    ENGINE_FAIL_IF(!joint, , "SEPhysicsPivotJoint: cannot make its %s", what);
    addToWorld(std::move(joint), maxForce);
}

void ScnJointBuilder::addToWorld(std::unique_ptr<engine::PhysicsJoint> joint, float maxForce) {
    joint->setMaxForce(maxForce);
    // Only joints that also derive from ExternalJointsInfo can hold a breaking force; others are
    // added without it. All settings come before addJoint(), since the pointer is empty after the
    // move.
    if (auto* info = dynamic_cast<ExternalJointsInfo*>(joint.get())) info->setBreakingForce(_breakingForce);
    joint->setCollisionEnable(_collideBodies);
    _world->addJoint(std::move(joint));
}

void ScnJointBuilder::buildPivot() {
    engine::Vec2 anchorA;
    if (!point("anchorA", anchorA)) return;
    const float k = kRadiansPerDegree;
    // Every number a sub-joint uses is read before the first is made: a record that cannot be
    // built makes none of them.
    const bool motor = isOn("motorEnabled");
    // The editor has one switch for the spring, the limit and the ratchet.
    const bool spring = isOn("dampedSpringEnabled");
    float rate = motor ? number("motorRate", 1.0f) : 0;
    float stiffness = 0, damping = 0, restAngle = 0, limitMin = 0, limitMax = 0, phase = 0, ratchet = 0;
    if (spring) {
        // Without entries in the file, stiffness becomes 1 * 1000 = 1000 and damping 4 * 100 =
        // 400.
        stiffness = number("dampedSpringStiffness", 1.0f, 1000.0f);
        damping = number("dampedSpringDamping", 4.0f, 100.0f);
        restAngle = number("dampedSpringRestAngle", 0, k);
        limitMin = number("limitMin", 0, k);
        limitMax = number("limitMax", 90, k);
        phase = number("ratchetPhase", 0, k);
        ratchet = number("ratchetValue", 30, k);
    }
    if (!allFinite()) return;
    if (motor) {
        // The motor has its own force switch and ignores _maxForce. It is read with floatOr()
        // because INFINITY is a valid limit here, while number() would note it and reject the
        // record.
        float maxForce = isOn("motorMaxForceEnabled") ? floatOr("motorMaxForce", INFINITY) : INFINITY;
        addSubJoint(ScnPhysicsJointMotor::construct(_bodyA, _bodyB, rate), maxForce, "motor");
    }
    if (spring) {
        auto rotary = ScnPhysicsJointRotarySpring::construct(_bodyA, _bodyB, stiffness, damping);
        // A null spring is passed on, so that addSubJoint() logs it.
        if (rotary) rotary->setRestAngle(restAngle);
        addSubJoint(std::move(rotary), _maxForce, "rotary spring");
        addSubJoint(ScnPhysicsJointRotaryLimit::construct(_bodyA, _bodyB, limitMin, limitMax), _maxForce,
                    "rotary limit");
        addSubJoint(ScnPhysicsJointRatchet::construct(_bodyA, _bodyB, phase, ratchet), _maxForce, "ratchet");
    }
    // With node A at (200, 100), an offset of (-50, -20), an anchor of (50, 20) and a ratio of 32,
    // the pivot is (200, 100) / 32 = (6.25, 3.125).
    engine::Vec2 pivot = (anchorA + _nodeA->getPosition() + _offsetA) / ScnReader::getPTMRatio();
    auto joint = std::make_unique<engine::PhysicsJointPivot>();
    ENGINE_FAIL_IF(!joint->init(_bodyA, _bodyB, pivot), , "SEPhysicsPivotJoint: cannot make the pivot");
    finishMainJoint(std::move(joint));
}

void ScnJointBuilder::buildSpring() {
    engine::Vec2 anchorA, anchorB;
    if (!point("anchorA", anchorA) || !point("anchorB", anchorB)) return;
    const float ratio = ScnReader::getPTMRatio();
    // Without an explicit rest length, the present distance between the anchors is used, so the
    // spring starts out relaxed.
    float rest = isOn("restLengthEnabled") ? number("restLength", 0) : worldDistance(anchorA, anchorB);
    float stiffness = number("stiffness", 0), damping = number("damping", 0);
    if (!allFinite()) return;
    // Adding the offset moves the origin of an anchor from the node's bottom-left corner to its
    // anchor point.
    auto joint = ScnPhysicsJointSpring::construct(_bodyA, _bodyB, (anchorA + _offsetA) / ratio,
                                                  (anchorB + _offsetB) / ratio, stiffness, damping);
    ENGINE_FAIL_IF(!joint, , "SEPhysicsSpringJoint: cannot make the spring");
    joint->setRestLength(rest / ratio);
    finishMainJoint(std::move(joint));
}

void ScnJointBuilder::buildPin() {
    engine::Vec2 anchorA, anchorB;
    if (!point("anchorA", anchorA) || !point("anchorB", anchorB)) return;
    const float ratio = ScnReader::getPTMRatio();
    engine::Vec2 localA = (anchorA + _offsetA) / ratio;
    engine::Vec2 localB = (anchorB + _offsetB) / ratio;
    bool minOn = isOn("minDistanceEnabled");
    bool maxOn = isOn("maxDistanceEnabled");
    // A bound that is switched off is not read, so a bad number in it cannot reject the record.
    float min = minOn ? number("minDistance", 0) : 0;
    float max = maxOn ? number("maxDistance", 0) : 0;
    if (!allFinite()) return;
    std::unique_ptr<ScnPhysicsJointDistance> joint;
    // With one bound on, the present distance serves as the other: a maximum of 200, a distance of
    // 120 and a ratio of 32 give a range of 3.75 to 6.25.
    if (minOn || maxOn) {
        float distance = worldDistance(anchorA, anchorB);
        joint = ScnPhysicsJointDistance::construct(_bodyA, _bodyB, localA, localB,
                                                   (minOn ? min : distance) / ratio,
                                                   (maxOn ? max : distance) / ratio);
    } else {
        joint = ScnPhysicsJointDistance::construct(_bodyA, _bodyB, localA, localB);
    }
    ENGINE_FAIL_IF(!joint, , "SEPhysicsPinJoint: cannot make the pin");
    finishMainJoint(std::move(joint));
}

void ScnJointBuilder::finishMainJoint(std::unique_ptr<engine::PhysicsJoint> joint) {
    const auto& constraints = joint->getConstraints();
    if (!constraints.empty()) {
        cpConstraint* last = constraints.back();
        // The solver callback receives only the constraint, so the joint's address travels as user
        // data. Moving the unique_ptr afterwards does not change that address. A breaking force of
        // 0 is finite and still installs the callback.
        cpConstraintSetUserData(last, joint.get());
        cpConstraintSetPostSolveFunc(last, _breakingForce < INFINITY ? breakJointIfOverloaded : nullptr);
    }
    addToWorld(std::move(joint), _maxForce);
}

}  // namespace scenefile
