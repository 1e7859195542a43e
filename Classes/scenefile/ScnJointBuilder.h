#pragma once

#include <memory>
#include <string>

#include "engine/base/Types.h"
#include "engine/base/Value.h"

namespace engine {
class Node;
class PhysicsBody;
class PhysicsJoint;
class PhysicsWorld;
}  // namespace engine

namespace scenefile {

class ScnReader;

// Turns one joint record's properties into the engine joints of its class and hands them to the
// world of body A. A record that cannot be built is logged and makes no joint.
class ScnJointBuilder {
public:
    ScnJointBuilder(ScnReader& reader, const engine::ValueMap& properties);
    // Finds the nodes, bodies and common values; false (logged, but silently for a class that is
    // not a joint) when the record makes no joint.
    bool prepare(const std::string& className);
    // The world of body A, or null when its node is outside every physics node.
    engine::PhysicsWorld* getWorld() const { return _world; }
    // Makes the joints and adds them to that world.
    void build();

    // Degrees in the file to radians.
    static constexpr float kRadiansPerDegree = 0.017453292f;

private:
    bool isOn(const char* name) const;
    float floatOr(const char* name, float fallback) const;
    // A number that reaches the physics layer, times the scale: Chipmunk aborts on one that is not
    // finite, so the first such name is noted and the record then makes no joint.
    float number(const char* name, float fallback, float scale = 1.0f);
    void noteIfNotFinite(const char* name, float value);
    // False (logged) when a number the joint uses was noted as not finite.
    bool allFinite() const;
    // The map {"x", "y"} under the name; false (logged) when absent or not a map. Its numbers
    // reach the physics layer.
    bool point(const char* name, engine::Vec2& out);
    // Minus the anchor point in points: from a node's anchor to its bottom-left corner.
    static engine::Vec2 offsetOf(const engine::Node* node);
    // The distance between two body-local anchors placed in the world.
    float worldDistance(const engine::Vec2& localA, const engine::Vec2& localB) const;

    void buildPivot();
    void buildSpring();
    void buildPin();
    void addSubJoint(std::unique_ptr<engine::PhysicsJoint> joint, float maxForce, const char* what);
    void finishMainJoint(std::unique_ptr<engine::PhysicsJoint> joint);
    // The force limit, breaking force and collision switch every joint of the record shares.
    void addToWorld(std::unique_ptr<engine::PhysicsJoint> joint, float maxForce);

    ScnReader& _reader;
    std::string _className;
    const char* _notFinite = nullptr;
    void (ScnJointBuilder::*_builder)() = nullptr;
    const engine::ValueMap& _properties;
    engine::Node* _nodeA = nullptr;
    engine::Node* _nodeB = nullptr;
    engine::PhysicsBody* _bodyA = nullptr;
    engine::PhysicsBody* _bodyB = nullptr;
    engine::PhysicsWorld* _world = nullptr;
    engine::Vec2 _offsetA;
    engine::Vec2 _offsetB;
    float _breakingForce = 0;
    float _maxForce = 0;
    bool _collideBodies = false;
};

}  // namespace scenefile
