/*
 * Turns touches on a node into event bits and calls the targets registered for them. init attaches
 * a touch listener whose callbacks lead to the four touch methods; these adjust the highlight and
 * then send one bit through sendActionsForControlEvents. The enabled, selected and highlighted
 * flags are folded into a single state, and their setters end in needsLayout so that a subclass
 * can change its look. Handlers may release the control, so the touch methods hold a reference to
 * it while they send.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine {

// The listener's callbacks capture a plain this pointer, so the listener must leave the dispatcher
// before the control is gone.
Control::~Control() {
    if (_listener) Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
}

bool Control::init() {
    if (!Node::init()) return false;
    _state = State::NORMAL;
    _enabled = true;
    _selected = false;
    _highlighted = false;
    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    _listener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    _listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    _listener->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, this);
    return true;
}

// Several flags can be set at once; the first match wins. A selected control that is pressed is
// HIGH_LIGHTED, and becomes SELECTED again on release.
void Control::updateState() {
    if (!_enabled)
        _state = State::DISABLED;
    else if (_highlighted)
        _state = State::HIGH_LIGHTED;
    else if (_selected)
        _state = State::SELECTED;
    else
        _state = State::NORMAL;
}

void Control::setEnabled(bool enabled) {
    _enabled = enabled;
    updateState();
    needsLayout();
}

void Control::setSelected(bool selected) {
    _selected = selected;
    updateState();
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    updateState();
    needsLayout();
}

// A null action or an empty mask registers nothing. Registering the same pair twice adds two
// bindings, and both are called.
void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, unsigned int events) {
    if (!action || events == 0) return;
    _bindings.push_back({WeakRef<Ref>(target), action, nullptr, events});
}

void Control::addTargetWithActionForControlEvents(Ref* target, SenderHandler action, unsigned int events) {
    if (!action || events == 0) return;
    _bindings.push_back({WeakRef<Ref>(target), nullptr, action, events});
}

// Takes bits away from matching bindings: removing 32 from a mask of 33 leaves 1, and a binding
// goes when its mask reaches 0. A null action matches all bindings of the target, including those
// made with a SenderHandler, whose action field is null.
void Control::removeTargetWithActionForControlEvents(Ref* target, Handler action, unsigned int events) {
    for (auto& b : _bindings)
        if (b.target.get() == target && (!action || b.action == action)) b.events &= ~events;
    _bindings.erase(
        std::remove_if(_bindings.begin(), _bindings.end(), [](const Binding& b) { return b.events == 0; }),
        _bindings.end());
}

void Control::sendActionsForControlEvents(unsigned int events) {
    RefGuard keepSelf(this);
    // A mask of 96 is sent as 32 and then 64. The test for 0 ends the loop when the top bit has
    // been shifted out.
    for (unsigned int bit = 1; bit != 0 && bit <= events; bit <<= 1) {
        if (!(events & bit)) continue;
        // A copy: a handler may add or remove bindings.
        std::vector<Binding> bindings = _bindings;
        for (const auto& b : bindings) {
            Ref* target = b.target.get();
            if (!target || !(b.events & bit)) continue;
            // Keeps the target alive until its handler returns, even if the handler drops the last
            // other reference to it.
            RefGuard keepTarget(target);
            if (b.action)
                (target->*b.action)(this, bit);
            else
                (target->*b.senderAction)(this);
        }
    }
}

bool Control::isTouchInside(Touch* touch) const {
    if (!touch) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the control's own.
    Vec2 location = _parent ? _parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return getBoundingBox().containsPoint(location);
}

bool Control::hasVisibleParents() const {
    for (Node* n = _parent; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Returning true claims the touch, and the later touch methods then follow it. The highlight is
// set before sending, so handlers already see the pressed state.
bool Control::onTouchBegan(Touch* touch) {
    if (!isTouchInside(touch) || !_enabled || !isVisible() || !hasVisibleParents()) return false;
    RefGuard keepSelf(this);
    setHighlighted(true);
    sendActionsForControlEvents(TOUCH_DOWN);
    return true;
}

// The highlight serves as the memory of whether the touch was inside at the last move. Inside
// without it means the touch has just entered; outside with it means it has just left.
void Control::onTouchMoved(Touch* touch) {
    if (!_enabled || !isVisible()) return;
    RefGuard keepSelf(this);
    bool inside = isTouchInside(touch);
    if (inside && !_highlighted) {
        setHighlighted(true);
        sendActionsForControlEvents(DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(DRAG_INSIDE);
    } else if (_highlighted) {
        setHighlighted(false);
        sendActionsForControlEvents(DRAG_EXIT);
    } else {
        sendActionsForControlEvents(DRAG_OUTSIDE);
    }
}

void Control::onTouchEnded(Touch* touch) {
    RefGuard keepSelf(this);
    // Tested before the highlight goes, because a subclass may lay itself out in setHighlighted
    // and change the box.
    bool inside = isTouchInside(touch);
    setHighlighted(false);
    sendActionsForControlEvents(inside ? TOUCH_UP_INSIDE : TOUCH_UP_OUTSIDE);
}

void Control::onTouchCancelled(Touch*) {
    RefGuard keepSelf(this);
    setHighlighted(false);
    sendActionsForControlEvents(TOUCH_CANCEL);
}

}  // namespace engine
