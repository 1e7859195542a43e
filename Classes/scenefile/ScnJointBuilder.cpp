#include "scenefile/ScnJointBuilder.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "scenefile/ScnPhysicsJoints.h"
#include "scenefile/ScnReader.h"

namespace scenefile {

ScnJointBuilder::ScnJointBuilder(ScnReader& reader, const engine::ValueMap& properties)
    : _reader(reader), _properties(properties) {}

bool ScnJointBuilder::isOn(const char* name) const { return engine::valueAt(_properties, name).asBool(); }

float ScnJointBuilder::floatOr(const char* name, float fallback) const {
    auto it = _properties.find(name);
    return it == _properties.end() ? fallback : it->second.asFloat();
}

bool ScnJointBuilder::point(const char* name, engine::Vec2& out) const {
    auto it = _properties.find(name);
    ENGINE_FAIL_IF(it == _properties.end() || it->second.getType() != engine::Value::Type::MAP, false,
                   "Joint without a point \"%s\": no joint made", name);
    const engine::ValueMap& p = it->second.asValueMap();
    out = engine::Vec2(engine::valueAt(p, "x").asFloat(), engine::valueAt(p, "y").asFloat());
    return true;
}

engine::Vec2 ScnJointBuilder::offsetOf(const engine::Node* node) {
    const engine::Vec2& anchor = node->getAnchorPoint();
    const engine::Size& size = node->getContentSize();
    return engine::Vec2(-anchor.x * size.width, -anchor.y * size.height);
}

// The anchors are in their nodes' own space (from the bottom-left corner), where the engine's
// conversion expects them.
float ScnJointBuilder::worldDistance(const engine::Vec2& anchorA, const engine::Vec2& anchorB) const {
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
    _breakingForce = isOn("breakingForceEnabled") ? floatOr("breakingForce", 0) : INFINITY;
    _maxForce = isOn("maxForceEnabled") ? floatOr("maxForce", 0) : INFINITY;
    _collideBodies = isOn("collideBodies");

    _builder = nullptr;
    if (className == "SEPhysicsPivotJoint")
        _builder = &ScnJointBuilder::buildPivot;
    else if (className == "SEPhysicsSpringJoint")
        _builder = &ScnJointBuilder::buildSpring;
    else if (className == "SEPhysicsPinJoint")
        _builder = &ScnJointBuilder::buildPin;
    if (!_builder) return false;

    // Chipmunk aborts on values that are not finite numbers.
    for (const auto& entry : _properties) {
        const engine::Value& v = entry.second;
        bool finite = v.getType() != engine::Value::Type::FLOAT || std::isfinite(v.asFloat());
        if (v.getType() == engine::Value::Type::MAP)
            for (const auto& c : v.asValueMap()) finite = finite && std::isfinite(c.second.asFloat());
        ENGINE_FAIL_IF(!finite, false, "%s: \"%s\" is not a finite number: no joint made", className.c_str(),
                       entry.first.c_str());
    }

    ENGINE_FAIL_IF(!_nodeA || !_nodeB, false, "%s: bodyA or bodyB names no node: no joint made",
                   className.c_str());
    _bodyA = _nodeA->getPhysicsBody();
    _bodyB = _nodeB->getPhysicsBody();
    ENGINE_FAIL_IF(!_bodyA || !_bodyB, false, "%s: a joined node has no physics body: no joint made",
                   className.c_str());
    ENGINE_FAIL_IF(_bodyA == _bodyB, false, "%s: joins a body to itself: no joint made", className.c_str());
    _world = _bodyA->getWorld();
    return true;
}

void ScnJointBuilder::build() {
    if (_builder && _world) (this->*_builder)();
}

void ScnJointBuilder::addSubJoint(std::unique_ptr<engine::PhysicsJoint> joint, float maxForce,
                                  const char* what) {
    ENGINE_FAIL_IF(!joint, , "SEPhysicsPivotJoint: cannot make its %s", what);
    addToWorld(std::move(joint), maxForce);
}

void ScnJointBuilder::addToWorld(std::unique_ptr<engine::PhysicsJoint> joint, float maxForce) {
    joint->setMaxForce(maxForce);
    if (auto* info = dynamic_cast<ExternalJointsInfo*>(joint.get())) info->setBreakingForce(_breakingForce);
    joint->setCollisionEnable(_collideBodies);
    _world->addJoint(std::move(joint));
}

void ScnJointBuilder::buildPivot() {
    engine::Vec2 anchorA;
    if (!point("anchorA", anchorA)) return;
    const float k = kRadiansPerDegree;
    if (isOn("motorEnabled")) {
        float maxForce = isOn("motorMaxForceEnabled") ? floatOr("motorMaxForce", INFINITY) : INFINITY;
        addSubJoint(ScnPhysicsJointMotor::construct(_bodyA, _bodyB, floatOr("motorRate", 1.0f)), maxForce,
                    "motor");
    }
    // The editor has one switch for the spring, the limit and the ratchet.
    if (isOn("dampedSpringEnabled")) {
        auto spring = ScnPhysicsJointRotarySpring::construct(_bodyA, _bodyB,
                                                             floatOr("dampedSpringStiffness", 1.0f) * 1000.0f,
                                                             floatOr("dampedSpringDamping", 4.0f) * 100.0f);
        if (spring) spring->setRestAngle(floatOr("dampedSpringRestAngle", 0) * k);
        addSubJoint(std::move(spring), _maxForce, "rotary spring");
        addSubJoint(ScnPhysicsJointRotaryLimit::construct(_bodyA, _bodyB, floatOr("limitMin", 0) * k,
                                                          floatOr("limitMax", 90) * k),
                    _maxForce, "rotary limit");
        addSubJoint(ScnPhysicsJointRatchet::construct(_bodyA, _bodyB, floatOr("ratchetPhase", 0) * k,
                                                      floatOr("ratchetValue", 30) * k),
                    _maxForce, "ratchet");
    }
    engine::Vec2 pivot = (anchorA + _nodeA->getPosition() + _offsetA) / ScnReader::getPTMRatio();
    auto joint = std::make_unique<engine::PhysicsJointPivot>();
    ENGINE_FAIL_IF(!joint->init(_bodyA, _bodyB, pivot), , "SEPhysicsPivotJoint: cannot make the pivot");
    finishMainJoint(std::move(joint));
}

void ScnJointBuilder::buildSpring() {
    engine::Vec2 anchorA, anchorB;
    if (!point("anchorA", anchorA) || !point("anchorB", anchorB)) return;
    const float ratio = ScnReader::getPTMRatio();
    float rest = isOn("restLengthEnabled") ? floatOr("restLength", 0) : worldDistance(anchorA, anchorB);
    auto joint = ScnPhysicsJointSpring::construct(_bodyA, _bodyB, (anchorA + _offsetA) / ratio,
                                                  (anchorB + _offsetB) / ratio, floatOr("stiffness", 0),
                                                  floatOr("damping", 0));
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
    std::unique_ptr<ScnPhysicsJointDistance> joint;
    if (minOn || maxOn) {
        float distance = worldDistance(anchorA, anchorB);
        float min = minOn ? floatOr("minDistance", 0) : distance;
        float max = maxOn ? floatOr("maxDistance", 0) : distance;
        joint = ScnPhysicsJointDistance::construct(_bodyA, _bodyB, localA, localB, min / ratio, max / ratio);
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
        cpConstraintSetUserData(last, joint.get());
        cpConstraintSetPostSolveFunc(last, _breakingForce < INFINITY ? breakJointIfOverloaded : nullptr);
    }
    addToWorld(std::move(joint), _maxForce);
}

}  // namespace scenefile
