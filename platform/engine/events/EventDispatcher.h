#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"

namespace engine {

class Node;
class Scene;
class Touch;

// Delivers touches and keys to listeners. Scene-graph listeners are asked front-most first
// (reverse drawing order) and only while their node is running in the running scene; fixed
// priorities below 0 come before them, above 0 after them. Listeners added during a dispatch
// miss that event; removed ones are skipped. A listener that claimed a touch and is skipped when
// it ends hears a cancel instead. The asking order is kept between events and made
// again only after the listeners, a parent, a child list or a z-order changed.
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
    using Ordered = std::vector<RefPtr<EventListener>>;
    // One type's listeners in asking order, and what it was made from.
    struct Order {
        std::shared_ptr<const Ordered> listeners;
        unsigned long graphVersion = 0;
        WeakRef<Scene> scene;
    };

    void registerListener(EventListener* listener, Node* node, int fixedPriority);
    void dispatchTouch(EventTouch* event);
    void dispatchKeyboard(EventKeyboard* event);
    // Held by a dispatch until it ends, so listeners removed meanwhile live until then.
    std::shared_ptr<const Ordered> sortedListeners(EventListener::Type type);
    std::shared_ptr<const Ordered> makeOrder(EventListener::Type type) const;
    void listenersChanged();
    static bool isAvailable(const EventListener* listener);
    // Ends the claims on a finished touch that its end did not reach, as a cancel.
    void cancelDroppedClaims(Touch* touch);
    void setPausedForTarget(Node* node, bool recursive, bool paused);

    std::map<uint64_t, RefPtr<EventListener>> _listeners;  // by order of arrival
    std::unordered_map<const Node*, std::vector<EventListener*>> _byNode;
    uint64_t _arrivals = 0;
    Order _orders[2];  // by listener type
    bool _enabled = true;
};

}  // namespace engine
