#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"

namespace engine {

class Node;
class Touch;

// Delivers touches and keys to listeners. Scene-graph listeners are asked front-most first
// (reverse drawing order) and only while their node is running in the running scene; fixed
// priorities below 0 come before them, above 0 after them. Listeners added during a dispatch
// miss that event; removed ones are skipped.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    std::vector<EventListener*> getListenersForTarget(const Node* node) const;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);

private:
    void registerListener(EventListener* listener, Node* node, int fixedPriority);
    void dispatchTouch(EventTouch* event);
    void dispatchKeyboard(EventKeyboard* event);
    // A snapshot in asking order that keeps its listeners alive.
    std::vector<RefPtr<EventListener>> sortedListeners(EventListener::Type type) const;
    static bool isAvailable(const EventListener* listener);
    void forgetClaims(const Touch* touch);
    void setPausedForTarget(Node* node, bool recursive, bool paused);

    std::vector<RefPtr<EventListener>> _listeners;  // in order of arrival
    bool _enabled = true;
};

}  // namespace engine
