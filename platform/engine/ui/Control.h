#pragma once

#include <string>
#include <vector>

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

class Touch;

// A touchable widget that tells its targets about touch events by mask. It claims a touch that
// lands inside it while it is enabled and visible with all its ancestors.
class Control : public Node {
public:
    enum class State { NORMAL = 1, HIGH_LIGHTED = 2, DISABLED = 4, SELECTED = 8 };
    // Event bits; a handler is registered for a mask of them.
    enum EventType : unsigned int {
        TOUCH_DOWN = 1,
        DRAG_INSIDE = 2,
        DRAG_OUTSIDE = 4,
        DRAG_ENTER = 8,
        DRAG_EXIT = 16,
        TOUCH_UP_INSIDE = 32,
        TOUCH_UP_OUTSIDE = 64,
        TOUCH_CANCEL = 128,
        VALUE_CHANGED = 256,
    };
    // Called with the control as sender and the one event bit being sent.
    using Handler = void (Ref::*)(Ref* sender, unsigned int event);
    // A handler that takes the sender alone, as menu items call theirs.
    using SenderHandler = void (Ref::*)(Ref* sender);

    ENGINE_CREATE_FUNC(Control)
    ~Control() override;
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    State getState() const { return _state; }

    // The target is not kept alive by the control; a freed target is skipped.
    void addTargetWithActionForControlEvents(Ref* target, Handler action, unsigned int events);
    void addTargetWithActionForControlEvents(Ref* target, SenderHandler action, unsigned int events);
    void removeTargetWithActionForControlEvents(Ref* target, Handler action, unsigned int events);
    // Calls every handler registered for each bit of `events`, lowest bit first.
    void sendActionsForControlEvents(unsigned int events);

    // The callback name a scene file bound to this control, by which the host's player finds it.
    void setCallbackName(const std::string& name) { _callbackName = name; }
    const std::string& getCallbackName() const { return _callbackName; }

    bool isTouchInside(Touch* touch) const;
    bool hasVisibleParents() const;
    // Brings the look up to date with the state; controls with a look override it.
    virtual void needsLayout() {}

protected:
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

private:
    struct Binding {
        WeakRef<Ref> target;
        Handler action;
        SenderHandler senderAction;
        unsigned int events;
    };
    void updateState();

    bool _enabled = true;
    bool _selected = false;
    bool _highlighted = false;
    State _state = State::NORMAL;
    std::vector<Binding> _bindings;
    std::string _callbackName;
    RefPtr<EventListenerTouchOneByOne> _listener;
};

}  // namespace engine
