/*
 * Implements the scene tree: ownership and draw order of children, transforms, cascading opacity
 * and colour, and the enter and exit calls of a running scene. Children are kept sorted by z-order
 * and then by arrival, but sorting and the removal of emptied slots are put off until
 * sortedChildren is called, so code that needs the order must go through it. Adding and removing
 * pass through addChildHelper and exitChild, which keep the parent pointer, physics world and
 * running state in step. Actions and timers are handed to the Director's managers with the node as
 * their target.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Grows with each node created, inserted or reordered, and breaks ties between siblings of equal
// z-order.
unsigned int s_nextArrival = 0;
// Goes up whenever a child list or its order changes, in any tree, so a stored draw order can be
// checked for being out of date. Moving or scaling a node does not change it.
unsigned long s_graphVersion = 0;
constexpr size_t NOT_A_CHILD = static_cast<size_t>(-1);

float radians(float degrees) { return degrees * static_cast<float>(M_PI) / 180.0f; }

// 2x2 product in the transform's (a, b, c, d) layout: columns (a, b) and (c, d).
AffineTransform mul2(const AffineTransform& l, const AffineTransform& r) {
    AffineTransform m;
    m.a = l.a * r.a + l.c * r.b;
    m.b = l.b * r.a + l.d * r.b;
    m.c = l.a * r.c + l.c * r.d;
    m.d = l.b * r.c + l.d * r.d;
    // Covers the linear part only; getNodeToParentTransform works out the translation afterwards.
    m.tx = m.ty = 0;
    return m;
}

// Children whose parent is being freed, released one after the other by the outermost node
// destruction, so that freeing a deep tree does not recurse once per level.
std::vector<Node*>* s_orphans = nullptr;

// Lower z first, then the earlier arrival: with equal z, arrival 3 draws before arrival 5.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// Sorted children with z < 0 come first: they are drawn before their parent.
size_t childrenBehind(const std::vector<Node*>& children) {
    // A binary search, so the list must be sorted and free of emptied slots, as sortedChildren
    // leaves it.
    auto it = std::partition_point(children.begin(), children.end(),
                                   [](const Node* c) { return c->getLocalZOrder() < 0; });
    return static_cast<size_t>(it - children.begin());
}

}  // namespace

Node* Node::create() {
    auto* node = new Node();
    return finishCreate(node, node->init());
}

Node::Node() : _orderOfArrival(++s_nextArrival) {}

Node::Extras::~Extras() = default;

// Rarely used attributes are allocated on first write. Readers test `_extras` instead, so that
// asking for a default value allocates nothing.
Node::Extras& Node::extras() {
    if (!_extras) _extras = std::make_unique<Extras>();
    return *_extras;
}

Node::~Node() {
    // Comes first, while the extras still exist: it takes the body out of its world and clears the
    // body's pointer to this node.
    if (getPhysicsBody()) setPhysicsBody(nullptr);
    std::vector<Node*> orphans;
    bool outermost = s_orphans == nullptr;
    // The first destructor to run provides the list; destructors started by its releases find it
    // set and only append to it.
    if (outermost) s_orphans = &orphans;
    for (Node* child : _children) {
        if (!child) continue;  // a slot emptied by a removal
        // The parent is on its way out, so a child that others still hold must not point to it.
        child->_parent = nullptr;
        child->retain();  // the orphan list's reference outlives the child list's
        s_orphans->push_back(child);
    }
    _children.clear();
    if (_extras) _extras->userObject = nullptr;
    Director* director = Director::getInstance();
    // Listeners and timers are registered under this node's address and must not outlive it.
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    // With a chain A, B, C, destroying A queues B; releasing B queues C and returns, and the loop
    // then releases C. The loop goes by index and rereads the size because the vector grows while
    // it runs.
    if (!outermost) return;
    // A released child appends its own children here; they are released in their turn.
    for (size_t i = 0; i < orphans.size(); ++i) orphans[i]->release();
    s_orphans = nullptr;
}

bool Node::init() { return true; }

// ---- tree ----

bool Node::canAdopt(const Node* child) const {
    // The null test must come first, as the next one reads the child's parent.
    ENGINE_ASSERT_OR_RETURN(child, false, "Node::addChild: the child is null");
    ENGINE_ASSERT_OR_RETURN(!child->_parent, false, "Node::addChild: the child already has a parent");
    // Walks from this node up to the root, so both adding a node to itself and closing a loop
    // through an ancestor are refused.
    for (const Node* n = this; n; n = n->_parent) {
        ENGINE_ASSERT_OR_RETURN(n != child, false, "Node::addChild: a node cannot be added below itself");
    }
    return true;
}

// Not through the z-order form: a node that lays out or checks on that form must not see this one.
void Node::addChild(Node* child) {
    if (!canAdopt(child)) return;
    addChildHelper(child, child->_localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!canAdopt(child)) return;
    addChildHelper(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!canAdopt(child)) return;
    // Set only after the check, so a refused child keeps its old tag.
    child->setTag(tag);
    addChildHelper(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!canAdopt(child)) return;
    child->setName(name);
    addChildHelper(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    // Both sort keys must be in place before drawsBefore compares the child below.
    child->_localZOrder = z;
    child->_orderOfArrival = ++s_nextArrival;
    // Brings the list up to date first, because the shortcut and the binary search both need it
    // sorted.
    const auto& list = sortedChildren().data();
    // The newest child draws after every sibling of its z-order or below: most are appended.
    if (list.empty() || !drawsBefore(child, list.back())) {
        _children.pushBack(child);
    } else {
        // Goes behind all siblings that draw before it: among z-orders 0, 0, 2 a new child with z
        // 1 gets index 2.
        auto pos = std::upper_bound(list.begin(), list.end(), child, drawsBefore);
        _children.insert(static_cast<size_t>(pos - list.begin()), child);
    }
    ++s_graphVersion;
}

// Does the postponed work on the child list and returns it. It is const because readers need it
// too; the contents stay the same and only emptied slots and order change.
Vector<Node*>& Node::sortedChildren() const {
    auto& children = const_cast<Vector<Node*>&>(_children);
    // Emptied slots are all at the front. After removing a and b from a, b, c the list is null,
    // null, c with `_childrenGone` at 2, and c alone is copied over.
    if (_childrenGone) {
        Vector<Node*> rest;
        rest.reserve(children.size() - _childrenGone);
        for (size_t i = _childrenGone; i < children.size(); ++i) rest.pushBack(children.at(i));
        children.swap(rest);
        _childrenGone = 0;
    }
    if (_reorderChildDirty) {
        _reorderChildDirty = false;
        children.stableSort(drawsBefore);
    }
    return children;
}

size_t Node::indexOfChild(const Node* child) const {
    const auto& list = sortedChildren().data();
    // Finds the child by its sort keys; the linear search steps in when the keys do not lead to
    // it.
    auto it = std::lower_bound(list.begin(), list.end(), child, drawsBefore);
    if (it == list.end() || *it != child) it = std::find(list.begin(), list.end(), child);
    return it == list.end() ? NOT_A_CHILD : static_cast<size_t>(it - list.begin());
}

void Node::eraseChild(Node* child) {
    ++s_graphVersion;
    // Removing the first remaining child just empties its slot, so taking children away from the
    // front one by one does not shift the list each time.
    if (_childrenGone < _children.size() && _children.at(_childrenGone) == child) {
        _children.replace(_childrenGone++, nullptr);
        return;
    }
    // indexOfChild drops the emptied slots first, so the index fits the list as it is now.
    size_t index = indexOfChild(child);
    if (index != NOT_A_CHILD) _children.erase(index);
}

// The child is in the list, has its parent, its bodies in the physics world and its cascaded
// colours before onEnter runs, so the callback sees a finished node.
void Node::addChildHelper(Node* child, int localZOrder) {
    insertChild(child, localZOrder);
    child->setParent(this);
    if (PhysicsWorld* world = PhysicsWorld::nearest(this)) world->addBodiesBelow(child);
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(_displayedOpacity);
    if (_cascadeColorEnabled) child->updateDisplayedColor(_displayedColor);
    // Under a parent that is not running, the child enters later, through the parent's own
    // onEnter.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // Erasing drops the list's reference, which may be the last one, and the callbacks may drop
    // others.
    RefGuard guard(child);
    // Callbacks run while the child is still in the list and still has its parent.
    exitChild(child, cleanup);
    eraseChild(child);
}

// All of a removal but taking it out of the list.
void Node::exitChild(Node* child, bool cleanup) {
    if (child->isRunning()) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the actions and timers stay, merely paused by onExit, and go on if the child
    // is added again.
    if (cleanup) child->cleanup();
    if (PhysicsWorld* world = PhysicsWorld::nearest(this)) world->removeBodiesBelow(child);
    // A callback may already have given the child to another parent, which must then be kept.
    if (child->_parent == this) child->setParent(nullptr);
}

// Does nothing for null or for another node's child.
void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    detachChild(child, cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    // If the parent held the last reference, this node is destroyed by the time the call returns.
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    ENGINE_FAIL_IF(!child, , "Node::removeChildByTag(tag = %d): child not found", tag);
    removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Works on a copy, since the exit callbacks may add or remove children.
    Vector<Node*> snapshot = sortedChildren();
    for (Node* child : snapshot) {
        // An earlier callback has already removed or moved this one.
        if (child->_parent != this) continue;
        // Each one leaves the list in the single pass below, not by a search of its own.
        exitChild(child, cleanup);
    }
    // Keep what was added meanwhile, once each, even a child that left and came back.
    Vector<Node*> kept;
    // A child that left and was added again from a callback is in the list twice, in its old slot
    // and its new one, and both pass the parent test. The set keeps just the first.
    std::unordered_set<const Node*> seen;
    for (Node* child : _children)
        if (child && child->_parent == this && seen.insert(child).second) kept.pushBack(child);
    _children.swap(kept);
    // The new list has no emptied slots left to skip.
    _childrenGone = 0;
    // A child that came back keeps its old place but has a newer arrival number, so the list may
    // need sorting.
    if (!std::is_sorted(_children.begin(), _children.end(), drawsBefore)) _reorderChildDirty = true;
    ++s_graphVersion;
}

// Looks at direct children only and returns the first match in draw order, or null.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : sortedChildren())
        if (child->getTag() == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : sortedChildren())
        if (child->getName() == name) return child;
    return nullptr;
}

void Node::sortAllChildren() {
    sortedChildren();  // without the emptied slots
    // Sorts even when nothing is marked as changed, unlike sortedChildren.
    _children.stableSort(drawsBefore);
    _reorderChildDirty = false;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    // The fresh arrival number puts the child behind its equals even if z stays the same: for a, b
    // at z 0, reordering a to 0 gives b, a.
    child->_orderOfArrival = ++s_nextArrival;
    // The sort waits for the next sortedChildren call, so many changes in a row cost one sort.
    _reorderChildDirty = true;
    ++s_graphVersion;
}

// A node with a parent must go through it, as the parent's list has to be marked for sorting.
// Without one the value is simply stored, and addChild without a z-order uses it later.
void Node::setLocalZOrder(int z) {
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

unsigned long Node::getSceneGraphVersion() { return s_graphVersion; }

const Node* Node::getDrawOrderPath(std::vector<unsigned>* path) const {
    path->clear();
    // Starts with the node's own place among its children: after those with z below 0.
    path->push_back(static_cast<unsigned>(childrenBehind(sortedChildren().data())));
    const Node* node = this;
    for (; node->_parent; node = node->_parent) {
        const Node* parent = node->_parent;
        size_t index = parent->indexOfChild(node);
        if (index == NOT_A_CHILD) return nullptr;
        size_t behind = childrenBehind(parent->sortedChildren().data());
        // Leaves a gap for the parent itself. With children at z -1, 0, 0 they get 0, 2 and 3,
        // while the parent's own path ends in 1, so comparing two paths entry by entry gives the
        // draw order.
        path->push_back(static_cast<unsigned>(index < behind ? index : index + 1));
    }
    // Collected from the node upwards, but compared from the root down. The returned root tells
    // whether two paths belong to the same tree.
    std::reverse(path->begin(), path->end());
    return node;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // Null when the topmost node is not a scene, as in a tree not yet added to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// ---- geometry ----

void Node::setPosition(const Vec2& position) {
    _position = position;
    // Told after the new position is stored, so that the body can read it from the node.
    if (PhysicsBody* body = getPhysicsBody()) body->onNodeMoved();
}

void Node::setPosition(float x, float y) { setPosition(Vec2(x, y)); }

// The single-axis setters go through setPosition as well, so the physics body hears of them.
void Node::setPositionX(float x) { setPosition(Vec2(x, _position.y)); }

void Node::setPositionY(float y) { setPosition(Vec2(_position.x, y)); }

void Node::setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }

void Node::setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchorPointForPosition = ignore; }

void Node::setContentSize(const Size& size) { _contentSize = size; }

void Node::setScale(float scale) { _scaleX = _scaleY = scale; }

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
}

void Node::setScaleX(float scaleX) { _scaleX = scaleX; }

void Node::setScaleY(float scaleY) { _scaleY = scaleY; }

float Node::getScale() const {
    // One value can only stand for both axes when they agree; the X scale is returned.
    ENGINE_ASSERT(_scaleX == _scaleY, "Node::getScale: scale X and Y differ");
    return _scaleX;
}

// Writes the angle that `which` points to. Negative zero equals 0 in a comparison, so its sign is
// tested separately to keep it.
void Node::setAngle(float Extras::*which, float degrees) {
    // A node without extras answers a plain zero already.
    if (_extras || degrees != 0.0f || std::signbit(degrees)) extras().*which = degrees;
}

// A plain rotation is the two rotation skews set to the same angle. The body is told once, after
// both are stored.
void Node::setRotation(float degrees) {
    setAngle(&Extras::rotationX, degrees);
    setAngle(&Extras::rotationY, degrees);
    if (PhysicsBody* body = getPhysicsBody()) body->onNodeRotated();
}

float Node::getRotation() const {
    ENGINE_ASSERT(getRotationSkewX() == getRotationSkewY(),
                  "Node::getRotation: rotation skews X and Y differ");
    return getRotationSkewX();
}

void Node::setRotationSkewX(float degrees) { setAngle(&Extras::rotationX, degrees); }

void Node::setRotationSkewY(float degrees) { setAngle(&Extras::rotationY, degrees); }

void Node::setSkewX(float degrees) { setAngle(&Extras::skewX, degrees); }

void Node::setSkewY(float degrees) { setAngle(&Extras::skewY, degrees); }

// ---- transforms ----

// Local point p lands at position + R * K * S * (p - anchor): scale, skew, then rotate clockwise.
AffineTransform Node::getNodeToParentTransform() const {
    AffineTransform scale;
    scale.a = _scaleX;
    scale.d = _scaleY;
    AffineTransform skew;
    skew.c = std::tan(radians(getSkewX()));
    skew.b = std::tan(radians(getSkewY()));
    AffineTransform rotate;
    const float rotationX = getRotationSkewX(), rotationY = getRotationSkewY();
    // Y rotation turns the x axis and X rotation the y axis; equal angles give a plain rotation.
    // At 90 degrees a is 0 and b is -1, so the point (1, 0) goes to (0, -1), which is clockwise
    // with y pointing up.
    rotate.a = std::cos(radians(rotationY));
    rotate.b = -std::sin(radians(rotationY));
    rotate.c = std::sin(radians(rotationX));
    rotate.d = std::cos(radians(rotationX));
    AffineTransform m = mul2(rotate, mul2(skew, scale));
    const Vec2 ap = getAnchorPointInPoints();
    // With the anchor ignored, the position places the local origin of an unscaled, unrotated
    // node: anchor point (50, 25) and position (10, 10) give (60, 35), and subtracting the anchor
    // below returns to (10, 10).
    Vec2 origin = _ignoreAnchorPointForPosition ? _position + ap : _position;
    // Chooses the translation so that the anchor point lands exactly on `origin`, whatever the
    // scale and rotation.
    m.tx = origin.x - (m.a * ap.x + m.c * ap.y);
    m.ty = origin.y - (m.b * ap.x + m.d * ap.y);
    return m;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }

// Through the parent's own (virtual) form, so that a node can end the chain below the root.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // The node's own transform applies first, then the parent's, up to the root.
    return _parent ? t.concat(_parent->getNodeToWorldTransform()) : t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measured from the anchor point instead of the local origin, so a touch right on the anchor
    // gives (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 Node::convertTouchToNodeSpaceAR(Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    AffineTransform t = getNodeToParentTransform();
    // All four corners are needed, since rotation or skew can make any of them the extreme one. A
    // 100 x 50 node turned by 90 degrees gets a 50 x 100 box, in the parent's coordinates.
    const Vec2 corners[] = {t.apply(Vec2(0, 0)), t.apply(Vec2(_contentSize.width, 0)),
                            t.apply(Vec2(0, _contentSize.height)),
                            t.apply(Vec2(_contentSize.width, _contentSize.height))};
    // Starts from a real corner, not from 0, which might lie outside the box.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// ---- attributes ----

const std::string& Node::getName() const {
    // Gives nodes without extras something that lives long enough to return by reference.
    static const std::string none;
    return _extras ? _extras->name : none;
}

void Node::setUserObject(Ref* object) {
    // Clearing a value that was never set does not allocate extras.
    if (object || _extras) extras().userObject = object;
}

void Node::setUserData(void* data) {
    if (data || _extras) extras().userData = data;
}

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = _displayedOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateCascadeOpacity() {
    uint8_t parentOpacity = 255;
    // A parent that does not cascade counts as fully opaque.
    if (_parent && _parent->isCascadeOpacityEnabled()) parentOpacity = _parent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Integer arithmetic, rounded down: 128 under a parent of 128 gives 16384 / 255 = 64. It
    // starts from the real opacity each time, so repeated updates do not add up rounding errors.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    if (!_cascadeOpacityEnabled) return;
    for (Node* child : sortedChildren()) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) return;
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        _displayedOpacity = _realOpacity;
        // Children go back to their own opacity, as if the parent were opaque.
        for (Node* child : sortedChildren()) child->updateDisplayedOpacity(255);
    }
}

void Node::setColor(const Color3B& color) {
    _realColor = _displayedColor = color;
    updateCascadeColor();
}

// Works as the opacity cascade does, with white as the neutral parent colour.
void Node::updateCascadeColor() {
    Color3B parentColor = Color3B::WHITE;
    if (_parent && _parent->isCascadeColorEnabled()) parentColor = _parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is scaled on its own: 200 under 128 gives 25600 / 255 = 100.
    _displayedColor.r = static_cast<uint8_t>(_realColor.r * parentColor.r / 255);
    _displayedColor.g = static_cast<uint8_t>(_realColor.g * parentColor.g / 255);
    _displayedColor.b = static_cast<uint8_t>(_realColor.b * parentColor.b / 255);
    if (!_cascadeColorEnabled) return;
    for (Node* child : sortedChildren()) child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled == enabled) return;
    _cascadeColorEnabled = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        _displayedColor = _realColor;
        for (Node* child : sortedChildren()) child->updateDisplayedColor(Color3B::WHITE);
    }
}

void Node::setPhysicsBody(PhysicsBody* body) {
    PhysicsBody* current = getPhysicsBody();
    if (body == current) return;
    if (current) {
        // The old body leaves its world and forgets this node before the pointer to it is
        // replaced.
        if (PhysicsWorld* world = current->getWorld()) world->removeBody(current);
        current->_node = nullptr;
    }
    if (body || _extras) extras().physicsBody = body;
    if (!body) return;
    // A body belongs to one node at a time. The old owner's call clears the body's node pointer,
    // so this must run before the new one is set.
    if (Node* old = body->getNode()) old->setPhysicsBody(nullptr);
    body->_node = this;
    if (PhysicsWorld* world = PhysicsWorld::nearest(this)) {
        world->addBody(body);
        // Brings the body to the node's present place and angle, which may have been set before
        // the body was attached.
        body->onNodeMoved();
        body->onNodeRotated();
    }
}

// ---- life in the running scene ----

void Node::onEnter() {
    // Set before the children are visited, so a child added by one of their callbacks enters at
    // once; the isRunning test below then keeps it from entering twice.
    _running = true;
    resume();
    // Callbacks may change the child list, so the loop runs over a copy and the parent test skips
    // children that have left.
    Vector<Node*> snapshot = sortedChildren();
    for (Node* child : snapshot)
        if (child->_parent == this && !child->isRunning()) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    Vector<Node*> snapshot = sortedChildren();
    for (Node* child : snapshot)
        if (child->_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    Vector<Node*> snapshot = sortedChildren();
    for (Node* child : snapshot)
        if (child->_parent == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added from their callbacks does not enter a
    // node that is leaving.
    _running = false;
    Vector<Node*> snapshot = sortedChildren();
    for (Node* child : snapshot)
        if (child->_parent == this && child->isRunning()) child->onExit();
}

// Ends the actions and timers of the whole subtree, running or not.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Vector<Node*> snapshot = sortedChildren();
    for (Node* child : snapshot) child->cleanup();
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    ENGINE_ASSERT_OR_RETURN(action, nullptr, "Node::runAction: the action is null");
    // On a node that is not running the action is added paused; resume, called from onEnter, sets
    // it going.
    Director::getInstance()->getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

ssize_t Node::getNumberOfRunningActions() const {
    return static_cast<ssize_t>(
        Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this));
}

// ---- scheduling ----

void Node::update(float) {}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // Paused in the same way as actions until the node runs.
    Director::getInstance()->getScheduler()->scheduleUpdate(this, priority, !_running);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

// The other forms end here. The key names the callback for unschedule and isScheduled.
void Node::schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(callback, this, interval, repeat, delay, !_running,
                                                      key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
    schedule(callback, interval, REPEAT_FOREVER, 0, key);
}

void Node::schedule(const SchedulerFunc& callback, const std::string& key) { schedule(callback, 0, key); }

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single call after the delay.
    schedule(callback, 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

// Stops timers and actions of this node alone; children are paused by their own onExit.
void Node::pause() {
    Director::getInstance()->getScheduler()->pauseTarget(this);
    Director::getInstance()->getActionManager()->pauseTarget(this);
}

void Node::resume() {
    Director::getInstance()->getScheduler()->resumeTarget(this);
    Director::getInstance()->getActionManager()->resumeTarget(this);
}

std::string Node::getDescription() const {
    // Room enough for the fixed text and the longest int, sign included.
    char buf[64];
    std::snprintf(buf, sizeof buf, "<Node | Tag = %d>", _tag);
    return buf;
}

}  // namespace engine
