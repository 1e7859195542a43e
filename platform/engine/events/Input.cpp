/*
 * Turns finger and key calls into touch and keyboard events and passes them to the Director's
 * dispatcher. A Touch is kept by id from its began until its end or cancel, so the events of one
 * finger share one object that carries its start and previous points. A move or an end for an id
 * that is not down sends nothing.
 */
#include "engine/events/Input.h"

#include <map>

#include "PlatformInstances.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

namespace engine {

// The fingers that are down, by id.
struct ActiveTouches {
    std::map<int, RefPtr<Touch>> byId;
};

namespace {

std::map<int, RefPtr<Touch>>& activeTouches() {
    return sharedInstance<PlatformInstances, ActiveTouches>([] { return new ActiveTouches(); })->byId;
}

// Returns a borrowed pointer, or null when the id is not down. Callers take their own reference
// before handlers run.
Touch* findTouch(int id) {
    auto& touches = activeTouches();
    auto it = touches.find(id);
    ENGINE_FAIL_IF(it == touches.end(), nullptr, "Input::findTouch: touch %d is not down", id);
    return it->second;
}

void dispatch(Event* event) { Director::getInstance()->getEventDispatcher()->dispatchEvent(event); }

void send(EventTouch::EventCode code, Touch* touch) {
    EventTouch event(code, touch);
    dispatch(&event);
}

void sendKey(EventKeyboard::KeyCode code, bool pressed) {
    EventKeyboard event(code, pressed);
    dispatch(&event);
}

// Ends a finger: it leaves the active set before the handlers run, so they may start a new one.
void finish(int id, EventTouch::EventCode code, const Vec2* location) {
    // This reference keeps the touch alive after the erase below drops the one in the active set.
    RefPtr<Touch> touch = findTouch(id);
    if (!touch) return;
    activeTouches().erase(id);
    if (location) touch->moveTo(*location);
    send(code, touch);
}

}  // namespace

void Input::touchBegan(int id, const Vec2& location) {
    auto& touches = activeTouches();
    ENGINE_FAIL_IF(touches.count(id), , "Input::touchBegan: touch %d is already down", id);
    auto* touch = new Touch(id, location, Director::getInstance()->getWinSize().height);
    touches[id] = touch;
    touch->release();  // the active set holds it
    // A handler may end this finger while began is still being delivered, which erases it from the
    // set; the guard keeps the touch alive until send returns.
    RefGuard guard(touch);
    send(EventTouch::EventCode::BEGAN, touch);
}

void Input::touchMoved(int id, const Vec2& location) {
    Touch* touch = findTouch(id);
    if (!touch) return;
    RefGuard guard(touch);
    touch->moveTo(location);
    send(EventTouch::EventCode::MOVED, touch);
}

void Input::touchEnded(int id, const Vec2& location) { finish(id, EventTouch::EventCode::ENDED, &location); }

void Input::touchEnded(int id) { finish(id, EventTouch::EventCode::ENDED, nullptr); }

void Input::touchCancelled(int id) { finish(id, EventTouch::EventCode::CANCELLED, nullptr); }

// Three points give began, moved, moved and ended: four events and, with a frame step above 0,
// four frames.
void Input::drag(const std::vector<Vec2>& points, int id, float frameStep) {
    if (points.empty()) return;
    auto frame = [frameStep] {
        if (frameStep > 0) Director::getInstance()->mainLoop(frameStep);
    };
    touchBegan(id, points.front());
    frame();
    for (size_t i = 1; i < points.size(); ++i) {
        // A handler or a frame may have ended the finger, and the drag then stops.
        if (!isTouchActive(id)) return;
        touchMoved(id, points[i]);
        frame();
    }
    if (isTouchActive(id)) touchEnded(id);
    frame();
}

bool Input::isTouchActive(int id) { return activeTouches().count(id) > 0; }

void Input::keyPressed(EventKeyboard::KeyCode code) { sendKey(code, true); }

void Input::keyReleased(EventKeyboard::KeyCode code) { sendKey(code, false); }

}  // namespace engine
