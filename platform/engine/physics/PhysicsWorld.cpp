/*
 * Runs a Chipmunk space for a scene and keeps changes away from it while it steps. Requests to add
 * or remove bodies and joints are queued and flagged in _hasPending; update() applies the queues,
 * steps the space when enough frames have passed, then updates each body. Removals asked for
 * during a step go through post-step callbacks instead. A body's _world tells which world it is
 * meant to be in, while _bodies tells which bodies are in this space, and the two can differ until
 * a change is applied.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Scenes without physics never look for a world.
int s_liveWorlds = 0;

// Drops the first match only and tells whether there was one; removeJoint uses the answer to know
// that a joint was still waiting to be added.
template <class List, class T>
bool eraseFrom(List& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

std::unique_ptr<PhysicsWorld> PhysicsWorld::construct(Scene& scene) {
    std::unique_ptr<PhysicsWorld> world(new PhysicsWorld());
    // On failure the half-built world is destroyed here, which also takes back the count its
    // constructor added. The destructor therefore has to cope with a null _space.
    if (!world->init(scene)) return nullptr;
    return world;
}

PhysicsWorld::PhysicsWorld() { ++s_liveWorlds; }

bool PhysicsWorld::init(Scene& scene) {
    _scene = &scene;
    _space = cpSpaceNew();
    ENGINE_FAIL_IF(!_space, false, "PhysicsWorld::init: Chipmunk made no space");
    cpSpaceSetUserData(_space, this);
    return true;
}

PhysicsWorld::~PhysicsWorld() {
    --s_liveWorlds;
    while (!_joints.empty()) destroyJoint(_joints.back().get());
    // Joints went first because their constraints refer to the bodies. Bodies still in the add
    // queue are not in this space and only need their back pointer cleared.
    for (PhysicsBody* body : _delayAddBodies) body->_world = nullptr;
    _delayAddBodies.clear();
    _delayRemoveBodies.clear();
    // A copy, since doRemoveBody erases from _bodies during the loop.
    Vector<PhysicsBody*> bodies = _bodies;
    for (PhysicsBody* body : bodies) {
        doRemoveBody(body);
        // A body that has meanwhile been given to another world keeps its pointer to that one.
        if (body->_world == this) body->_world = nullptr;
    }
    if (_space) cpSpaceFree(_space);
}

bool PhysicsWorld::isLocked() const { return cpSpaceIsLocked(_space); }

// A gravity that is not a finite number would make every body's position one, which Chipmunk
// aborts on.
void PhysicsWorld::setGravity(const Vec2& gravity) {
    ENGINE_FAIL_IF(!std::isfinite(gravity.x) || !std::isfinite(gravity.y), ,
                   "PhysicsWorld::setGravity: gravity ignored");
    cpSpaceSetGravity(_space, toCp(gravity));
}

Vec2 PhysicsWorld::getGravity() const { return fromCp(cpSpaceGetGravity(_space)); }

// ---- bodies ----

void PhysicsWorld::addBody(PhysicsBody* body) {
    ENGINE_FAIL_IF(!body, , "PhysicsWorld::addBody: no body to add");
    ENGINE_FAIL_IF(body->_world == this, , "PhysicsWorld::addBody: the body is in this world already");
    // The old world may keep the body in its space until its own update; doAddBody deals with
    // that.
    if (body->_world) body->_world->removeBody(body);
    body->_world = this;
    if (_bodies.contains(body)) {
        // Back before its removal happened: the removal is called off.
        _delayRemoveBodies.eraseObject(body);
        return;
    }
    _delayAddBodies.pushBack(body);
    _hasPending = true;
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    ENGINE_FAIL_IF(!body || body->_world != this, ,
                   "PhysicsWorld::removeBody: the body is not in this world");
    // A copy, because removeJoint destroys a still waiting joint at once, and that edits
    // body->_joints.
    std::vector<PhysicsJoint*> joints = body->_joints;
    for (PhysicsJoint* joint : joints) removeJoint(joint);
    body->_world = nullptr;
    // Added and removed between two updates: the body has not entered this space, so the two
    // requests cancel out.
    if (_delayAddBodies.contains(body)) {
        _delayAddBodies.eraseObject(body);
        return;
    }
    if (isLocked()) {
        // Registered after the callbacks of the joints above. Chipmunk runs them in that order, so
        // the constraints are gone before the body leaves.
        cpSpaceAddPostStepCallback(_space, removeBodyAfterStep, body, this);
        return;
    }
    _delayRemoveBodies.pushBack(body);
    _hasPending = true;
}

void PhysicsWorld::removeBodyAfterStep(cpSpace*, void* key, void* data) {
    auto* world = static_cast<PhysicsWorld*>(data);
    auto* body = static_cast<PhysicsBody*>(key);
    // The second test spots a body that was added back during the same step; it stays.
    if (world->_bodies.contains(body) && body->_world != world) world->doRemoveBody(body);
}

// Changes the space at once, so it must not run during a step. A body already inside is left
// alone.
void PhysicsWorld::doAddBody(PhysicsBody* body) {
    if (_bodies.contains(body)) return;
    // Still in the space of the world it left, whose update has not come yet (Chipmunk aborts on
    // a body in two spaces): out of that one first.
    cpSpace* left = cpBodyGetSpace(body->getCpBody());
    if (left && left != _space) static_cast<PhysicsWorld*>(cpSpaceGetUserData(left))->doRemoveBody(body);
    if (body->isDynamic() && body->getShapes().empty())
        log("PhysicsWorld::doAddBody: a dynamic body without shapes has mass 1");
    cpSpaceAddBody(_space, body->getCpBody());
    for (auto& shape : body->getShapes()) cpSpaceAddShape(_space, shape->getCpShape());
    _bodies.pushBack(body);
}

void PhysicsWorld::doRemoveBody(PhysicsBody* body) {
    // Covers a body that is gone already, for instance one that another world's doAddBody took out
    // while it still stood in this world's removal queue.
    if (!_bodies.contains(body)) return;
    for (auto& shape : body->getShapes())
        if (cpShapeGetSpace(shape->getCpShape()) == _space) cpSpaceRemoveShape(_space, shape->getCpShape());
    if (cpBodyGetSpace(body->getCpBody()) == _space) cpSpaceRemoveBody(_space, body->getCpBody());
    _bodies.eraseObject(body);
}

void PhysicsWorld::addShapeOf(PhysicsBody* body, cpShape* shape) {
    if (!_bodies.contains(body)) return;  // comes in with its body
    ENGINE_FAIL_IF(isLocked(), , "PhysicsWorld::addShapeOf: a shape cannot join a body during a step");
    cpSpaceAddShape(_space, shape);
}

void PhysicsWorld::reindex(PhysicsBody* body) {
    // Chipmunk keeps the shapes' bounding boxes in an index that goes stale when a body is moved
    // from outside the step. Bodies still waiting have nothing in this space's index yet.
    if (_bodies.contains(body) && !isLocked()) cpSpaceReindexShapesForBody(_space, body->getCpBody());
}

PhysicsWorld* PhysicsWorld::nearest(const Node* node) {
    if (s_liveWorlds == 0) return nullptr;
    for (const Node* n = node; n; n = n->getParent()) {
        auto* scene = dynamic_cast<const Scene*>(n);
        if (scene && scene->getPhysicsWorld()) return scene->getPhysicsWorld();
    }
    return nullptr;
}

namespace {
// A node with a world of its own: it and everything below it belong to that world.
bool hasOwnWorld(const Node* node) {
    auto* scene = dynamic_cast<const Scene*>(node);
    return scene && scene->getPhysicsWorld();
}
}  // namespace

void PhysicsWorld::addBodiesBelow(Node* node) {
    if (hasOwnWorld(node)) return;
    if (PhysicsBody* body = node->getPhysicsBody()) {
        addBody(body);
        body->onNodeMoved();
        body->onNodeRotated();
    }
    for (Node* child : node->getChildren()) addBodiesBelow(child);
}

void PhysicsWorld::removeBodiesBelow(Node* node) {
    if (hasOwnWorld(node)) return;
    PhysicsBody* body = node->getPhysicsBody();
    // Bodies of other worlds are passed over, since removeBody reports those as an error.
    if (body && body->_world == this) removeBody(body);
    for (Node* child : node->getChildren()) removeBodiesBelow(child);
}

// ---- joints ----

bool PhysicsWorld::owns(const PhysicsJoint* joint) const {
    return std::any_of(_joints.begin(), _joints.end(), [joint](const auto& j) { return j.get() == joint; });
}

PhysicsJoint* PhysicsWorld::addJoint(std::unique_ptr<PhysicsJoint> joint) {
    ENGINE_FAIL_IF(!joint, nullptr, "PhysicsWorld::addJoint: no joint to add");
    ENGINE_FAIL_IF(joint->_world, nullptr, "PhysicsWorld::addJoint: the joint is in a world already");
    // Bodies still in the add queue pass, because addBody sets _world at once; a body whose
    // removal is queued is refused, because removeBody has cleared it.
    ENGINE_FAIL_IF(joint->_bodyA->_world != this || joint->_bodyB->_world != this, nullptr,
                   "PhysicsWorld::addJoint: a joint's bodies must be in its world");
    // Chipmunk aborts on a constraint between bodies that cannot move (or turn) at all.
    ENGINE_FAIL_IF(!joint->isSolvable(), nullptr,
                   "PhysicsWorld::addJoint: neither body can move under the joint");
    PhysicsJoint* added = joint.get();
    added->_world = this;
    // Both bodies note the joint so that removeBody can take it along when either of them leaves.
    added->_bodyA->_joints.push_back(added);
    added->_bodyB->_joints.push_back(added);
    _joints.push_back(std::move(joint));
    _delayAddJoints.push_back(added);
    _hasPending = true;
    return added;
}

void PhysicsWorld::removeJoint(PhysicsJoint* joint) {
    ENGINE_FAIL_IF(!joint || joint->_world != this, ,
                   "PhysicsWorld::removeJoint: the joint is not in this world");
    if (isLocked()) {
        // Chipmunk keeps one callback per key: asked twice, the joint still leaves once.
        cpSpaceAddPostStepCallback(_space, removeJointAfterStep, joint, this);
        return;
    }
    // None of its constraints is in the space yet, so it need not wait for the update. The pointer
    // is dead afterwards.
    if (eraseFrom(_delayAddJoints, joint)) {
        destroyJoint(joint);
        return;
    }
    // A second entry would make updateDelayedChanges destroy a joint that is already freed.
    if (std::find(_delayRemoveJoints.begin(), _delayRemoveJoints.end(), joint) != _delayRemoveJoints.end())
        return;
    _delayRemoveJoints.push_back(joint);
    _hasPending = true;
}

void PhysicsWorld::removeJointAfterStep(cpSpace*, void* key, void* data) {
    auto* world = static_cast<PhysicsWorld*>(data);
    auto* joint = static_cast<PhysicsJoint*>(key);
    // owns() only compares addresses, so the joint is not read before it is known to be alive.
    if (world->owns(joint)) world->destroyJoint(joint);
}

void PhysicsWorld::doAddJoint(PhysicsJoint* joint) {
    // Bodies waiting to come in come in first: a constraint needs them in the space.
    for (PhysicsBody* body : {joint->getBodyA(), joint->getBodyB()}) {
        if (_delayAddBodies.contains(body)) {
            doAddBody(body);
            _delayAddBodies.eraseObject(body);
        }
    }
    for (cpConstraint* c : joint->_constraints) cpSpaceAddConstraint(_space, c);
}

// Ends the joint's life: erasing its owner from _joints frees it, so the queues and both bodies
// have to let go of it first.
void PhysicsWorld::destroyJoint(PhysicsJoint* joint) {
    for (cpConstraint* c : joint->_constraints)
        if (cpConstraintGetSpace(c) == _space) cpSpaceRemoveConstraint(_space, c);
    eraseFrom(_delayAddJoints, joint);
    eraseFrom(_delayRemoveJoints, joint);
    eraseFrom(joint->_bodyA->_joints, joint);
    eraseFrom(joint->_bodyB->_joints, joint);
    joint->_world = nullptr;
    auto it =
        std::find_if(_joints.begin(), _joints.end(), [joint](const auto& j) { return j.get() == joint; });
    if (it != _joints.end()) _joints.erase(it);
}

// ---- stepping ----

void PhysicsWorld::updateDelayedChanges() {
    // The order matters. New joints go first and pull their waiting bodies in with them; old
    // joints go before bodies leave, so that no constraint stays behind on a body outside the
    // space. Swapping a queue out means that a request made meanwhile lands in a fresh one.
    std::vector<PhysicsJoint*> addJoints;
    addJoints.swap(_delayAddJoints);
    for (PhysicsJoint* joint : addJoints) doAddJoint(joint);
    // Copied rather than swapped: destroyJoint erases from the live queue itself.
    std::vector<PhysicsJoint*> removeJoints = _delayRemoveJoints;
    for (PhysicsJoint* joint : removeJoints) destroyJoint(joint);

    Vector<PhysicsBody*> addBodies;
    addBodies.swap(_delayAddBodies);
    for (PhysicsBody* body : addBodies)
        if (body->_world == this) doAddBody(body);
    Vector<PhysicsBody*> removeBodies;
    removeBodies.swap(_delayRemoveBodies);
    for (PhysicsBody* body : removeBodies) doRemoveBody(body);

    // Requests that came in while the queues were worked off wait for the next update.
    _hasPending = !_delayAddBodies.empty() || !_delayRemoveBodies.empty() || !_delayAddJoints.empty() ||
                  !_delayRemoveJoints.empty();
}

void PhysicsWorld::update(float delta) {
    if (_hasPending) updateDelayedChanges();
    _updateTime += delta;
    if (++_updateCounter >= _updateRate) {
        // Covers all the time since the last step. With a rate of 3, a delta of 0.02 and a speed
        // of 2, the third update steps by 0.06 * 2 = 0.12.
        float step = _updateTime * _speed;
        cpSpaceStep(_space, step);
        // A copy, so that a change to _bodies from within a body's update cannot upset the loop.
        Vector<PhysicsBody*> bodies = _bodies;
        for (PhysicsBody* body : bodies) {
            body->keepMotionFinite();
            body->update(step);
        }
        _updateCounter = 0;
        _updateTime = 0;
    }
    // Also runs on updates that do not step.
    if (_debugDrawMask != DEBUGDRAW_NONE) debugDraw();
}

void PhysicsWorld::debugDraw() {
    if (!_debugDraw) _debugDraw = std::make_unique<PhysicsDebugDraw>(*this);
    drawWith(*_debugDraw);
}

void PhysicsWorld::drawWith(PhysicsDebugDraw& draw) {
    // Old drawings go first, then each bit of the mask adds its part: 5 is 1 + 4 and gives shapes
    // and contacts but no joints.
    draw.clear();
    if (_debugDrawMask & DEBUGDRAW_SHAPE)
        for (PhysicsBody* body : _bodies)
            for (auto& shape : body->getShapes()) draw.drawShape(*shape);
    if (_debugDrawMask & DEBUGDRAW_JOINT)
        for (auto& joint : _joints) draw.drawJoint(*joint);
    if (_debugDrawMask & DEBUGDRAW_CONTACT) draw.drawContact();
}

}  // namespace engine
