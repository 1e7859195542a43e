/*
 * Holds the state that ordering and delivery need on a listener, and the handler slots of the
 * touch and keyboard kinds. The type is fixed at construction. Node, fixed priority, registration
 * and arrival number have no setters here; EventDispatcher reaches them as a friend. Enabled and
 * paused are separate flags, so resuming a listener does not enable one that was disabled.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/EventHandler.h"

namespace engine {

class Node;
class Touch;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD };

    Type getType() const { return _type; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // The node whose place in the scene graph orders this listener; null for fixed priority.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    bool isRegistered() const { return _registered; }
    void setPaused(bool paused) { _paused = paused; }
    bool isPaused() const { return _paused; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;

    Type _type;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
    // A plain pointer, so holding it does not by itself keep the node alive.
    Node* _node = nullptr;
    int _fixedPriority = 0;
    uint64_t _arrival = 0;  // order of registration
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    // May be changed inside onTouchBegan; the value after it returns decides for that touch.
    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }
    bool hasClaimed(const Touch* touch) const;

    EventHandler<bool(Touch*, Event*)> onTouchBegan;
    EventHandler<void(Touch*, Event*)> onTouchMoved;
    EventHandler<void(Touch*, Event*)> onTouchEnded;
    EventHandler<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    void unclaim(const Touch* touch);

    bool _swallowTouches = false;
    // Touches are compared by address and not retained. One must be taken out before it is
    // destroyed, or a new touch at the same address would seem claimed.
    std::vector<const Touch*> _claimed;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    EventHandler<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    EventHandler<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine
