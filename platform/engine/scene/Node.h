#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"

namespace engine {

class Action;
class Scene;
class PhysicsBody;
class Touch;

using SchedulerFunc = std::function<void(float)>;

// A node of the scene graph. Nothing is drawn: a node holds its state and its children.
class Node : public Ref {
public:
    static const int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // Tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const Vector<Node*>& getChildren() const { return sortedChildren(); }
    ssize_t getChildrenCount() const { return static_cast<ssize_t>(_children.size() - _childrenGone); }
    // Room for that many more children, so that adding a known number does not grow the list
    // step by step.
    void reserveChildren(size_t count) { _children.reserve(_children.size() + count); }
    Node* getParent() const { return _parent; }
    virtual void setParent(Node* parent) { _parent = parent; }
    // Children sorted by local z-order, then order of arrival. Z-order changes only mark the
    // parent; the sort runs once, when the children are next looked at.
    void sortAllChildren();
    void reorderChild(Node* child, int localZOrder);
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    unsigned int getOrderOfArrival() const { return _orderOfArrival; }
    // The scene this node is in, or null.
    Scene* getScene() const;
    // Moves on with every change of any parent, child list or z-order, so that orders built
    // from the tree can tell they are stale.
    static unsigned long getSceneGraphVersion();
    // This node's place in drawing order, from the root down (lexicographic order of two paths
    // is drawing order); returns the root. Costs the depth, not the size of the tree.
    const Node* getDrawOrderPath(std::vector<unsigned>* path) const;

    // Geometry
    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y);
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x);
    void setPositionY(float y);
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const {
        return Vec2(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
    }
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const;  // scale X; asserts when X and Y differ
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Degrees, clockwise. Sets both rotation skews.
    virtual void setRotation(float degrees);
    float getRotation() const;
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return angle(&Extras::rotationX); }
    float getRotationSkewY() const { return angle(&Extras::rotationY); }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return angle(&Extras::skewX); }
    float getSkewY() const { return angle(&Extras::skewY); }

    // Transforms
    virtual AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    virtual AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(Touch* touch) const;
    // In the parent's space.
    virtual Rect getBoundingBox() const;

    // Attributes
    virtual void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    virtual void setName(const std::string& name) { extras().name = name; }
    const std::string& getName() const;
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _extras ? _extras->userObject.get() : nullptr; }
    void setUserData(void* data);
    void* getUserData() const { return _extras ? _extras->userData : nullptr; }

    // Opacity and colour; displayed values include the parent's when cascading is on.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }

    // The node holds its body; the body joins the world of the nearest ancestor that has one.
    virtual void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return _extras ? _extras->physicsBody.get() : nullptr; }

    // Life in the running scene
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers, recursively.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // Actions (run by the director's action manager; paused while the node is not running)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    ssize_t getNumberOfRunningActions() const;

    // Scheduling (paused while the node is not running)
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    void schedule(const SchedulerFunc& callback, const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    void pause();   // pauses this node's timers and actions
    void resume();  // resumes them

    // Free-form description for logs.
    virtual std::string getDescription() const;

protected:
    virtual void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void exitChild(Node* child, bool cleanup);
    void eraseChild(Node* child);
    // The children, sorted first when a z-order changed since, and without the slots of
    // children removed from the front.
    Vector<Node*>& sortedChildren() const;
    size_t indexOfChild(const Node* child) const;
    void addChildHelper(Node* child, int localZOrder);
    bool canAdopt(const Node* child) const;
    void updateCascadeOpacity();
    void updateCascadeColor();

    // What few nodes have, kept apart so that every node of a scene does not pay for it.
    struct Extras {
        std::string name;
        RefPtr<Ref> userObject;
        void* userData = nullptr;
        RefPtr<PhysicsBody> physicsBody;
        float rotationX = 0, rotationY = 0;
        float skewX = 0, skewY = 0;
        ~Extras();  // where PhysicsBody is complete
    };
    Extras& extras();
    float angle(float Extras::*which) const { return _extras ? (*_extras).*which : 0.0f; }
    void setAngle(float Extras::*which, float degrees);

    // Members are ordered so that the small ones share words: every node of a scene pays for gaps.
    int _localZOrder = 0;  // first: it shares the reference count's word
    Vector<Node*> _children;
    Node* _parent = nullptr;
    // Removing the first child empties its slot instead of moving the rest, so that removing
    // children one by one in order stays linear; the slots go when the children are next looked at.
    mutable uint32_t _childrenGone = 0;
    unsigned int _orderOfArrival = 0;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;

    int _tag = INVALID_TAG;
    mutable bool _reorderChildDirty = false;
    bool _ignoreAnchorPointForPosition = false;
    bool _visible = true;
    bool _running = false;
    std::unique_ptr<Extras> _extras;  // made on first use

    uint8_t _realOpacity = 255, _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE, _displayedColor = Color3B::WHITE;
    bool _cascadeOpacityEnabled = false, _cascadeColorEnabled = false;
};

}  // namespace engine
