/*
 * Delivers touch and key events to registered listeners: negative fixed priorities first, then
 * listeners of nodes in the running scene, then positive priorities. _listeners owns a reference
 * to each listener by arrival number, and _byNode finds those of one node. The sorted order is a
 * shared snapshot, dropped on every registration change and rebuilt at the next dispatch, so
 * handlers may add or remove listeners while a dispatch walks its own copy. A listener claims a
 * touch by answering true when it begins, and only then hears its moves and its end.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

EventDispatcher::EventDispatcher() = default;

// Goes through the normal removal so that listeners living on elsewhere are marked unregistered
// and can be registered again.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    ENGINE_FAIL_IF(!listener || !node, ,
                   "EventDispatcher::addEventListenerWithSceneGraphPriority: a scene-graph listener needs a "
                   "listener and a node");
    registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    // 0 has no side: makeOrder() puts priorities below zero ahead of the scene's listeners and the
    // rest behind them.
    ENGINE_FAIL_IF(!listener || fixedPriority == 0, ,
                   "EventDispatcher::addEventListenerWithFixedPriority: a fixed-priority listener needs a "
                   "listener and a priority other than 0");
    registerListener(listener, nullptr, fixedPriority);
}

void EventDispatcher::registerListener(EventListener* listener, Node* node, int fixedPriority) {
    ENGINE_FAIL_IF(listener->_registered, ,
                   "EventDispatcher::registerListener: the listener is already registered");
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = fixedPriority;
    // A number of its own for each registration; removeEventListener() looks the listener up by
    // it.
    listener->_arrival = ++_arrivals;
    _listeners.emplace(listener->_arrival, listener);
    // A plain pointer: the reference is held by _listeners, so the two must be changed together.
    if (node) _byNode[node].push_back(listener);
    listenersChanged();
}

void EventDispatcher::listenersChanged() {
    // Drops only the dispatcher's share. A dispatch under way holds another and finishes on the
    // old list.
    for (Order& order : _orders) order.listeners.reset();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = listener ? _listeners.find(listener->_arrival) : _listeners.end();
    // The arrival number alone isn't proof: a listener registered with another dispatcher may
    // carry the same one. Removing a listener twice ends here too, as its entry is gone.
    if (it == _listeners.end() || it->second != listener) return;
    // Holds the listener until the function returns, since the code below still writes to it after
    // its map entry is erased.
    RefPtr<EventListener> keep = std::move(it->second);
    _listeners.erase(it);
    if (Node* node = listener->_node) {
        auto own = _byNode.find(node);
        auto& list = own->second;
        list.erase(std::find(list.begin(), list.end(), listener));
        // An empty list would leave a node's address behind as a key after the node itself is
        // gone.
        if (list.empty()) _byNode.erase(own);
    }
    listener->_registered = false;
    listener->_node = nullptr;
    // Claims belong to one registration; kept, they would let a listener registered again hear
    // moves of a touch it never saw begin.
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimed.clear();
    // Last: the old order may hold the listener's last reference, and its handlers may own nodes.
    listenersChanged();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    auto own = _byNode.find(node);
    if (own != _byNode.end()) {
        // Copied because each removal erases from the original list, and the last one erases the
        // map entry that holds it.
        std::vector<EventListener*> listeners = own->second;
        for (auto* l : listeners) removeEventListener(l);
    }
    if (recursive)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    // Collected first, since removing erases from the map being walked.
    std::vector<EventListener*> matching;
    for (const auto& entry : _listeners)
        if (entry.second->getType() == type) matching.push_back(entry.second);
    for (auto* l : matching) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all;
    for (const auto& entry : _listeners) all.push_back(entry.second);
    for (auto* l : all) removeEventListener(l);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, false);
}

// Marks the listeners the node has at this moment; one added later keeps its own flag. The sorted
// order stays valid, because isAvailable() reads the flag at each call.
void EventDispatcher::setPausedForTarget(Node* node, bool recursive, bool paused) {
    for (auto* l : getListenersForTarget(node)) l->_paused = paused;
    if (recursive)
        for (Node* child : node->getChildren()) setPausedForTarget(child, true, paused);
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
    auto own = node ? _byNode.find(node) : _byNode.end();
    return own == _byNode.end() ? std::vector<EventListener*>() : own->second;
}

// Asked just before each call and not when sorting, because an earlier handler of the same event
// may have removed, paused or disabled this listener or taken its node off the running scene.
// Fixed-priority listeners have no node and pass on their flags alone.
bool EventDispatcher::isAvailable(const EventListener* listener) {
    if (!listener->_registered || !listener->_enabled || listener->_paused) return false;
    return !listener->_node || listener->_node->isRunning();
}

std::shared_ptr<const EventDispatcher::Ordered> EventDispatcher::sortedListeners(EventListener::Type type) {
    Order& order = _orders[type == EventListener::Type::KEYBOARD ? 1 : 0];
    Scene* running = Director::getInstance()->getRunningScene();
    unsigned long version = Node::getSceneGraphVersion();
    // The cached order holds as long as the listeners, the scene graph version and the running
    // scene are all unchanged.
    if (!order.listeners || order.graphVersion != version || order.scene.get() != running) {
        order.listeners = makeOrder(type);
        order.graphVersion = version;
        order.scene = running;
    }
    return order.listeners;
}

std::shared_ptr<const EventDispatcher::Ordered> EventDispatcher::makeOrder(EventListener::Type type) const {
    const Node* running = Director::getInstance()->getRunningScene();
    struct Placed {
        EventListener* listener;
        // Vectors compare element by element and a longer one beats its own prefix, so the paths
        // {1}, {2} and {1, 5} are asked in the order {2}, {1, 5}, {1}.
        std::vector<unsigned> path;
    };
    std::vector<EventListener*> before, after;
    std::vector<Placed> graph;
    std::vector<unsigned> path;
    for (const auto& entry : _listeners) {
        EventListener* l = entry.second;
        if (l->getType() != type) continue;
        if (l->_node) {
            // Only listeners of nodes in the running scene are asked.
            if (running && l->_node->getDrawOrderPath(&path) == running) graph.push_back({l, path});
        } else if (l->_fixedPriority < 0) {
            before.push_back(l);
        } else {
            after.push_back(l);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        // Lower numbers go first: -10 before -1, and 1 before 5. Equal priorities keep the order
        // in which they were collected.
        return a->_fixedPriority < b->_fixedPriority;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    // Front-most first: the reverse of drawing order.
    std::stable_sort(graph.begin(), graph.end(),
                     [](const Placed& a, const Placed& b) { return a.path > b.path; });

    // The entries hold references, so a listener removed in the middle of a dispatch still exists
    // when the loop reaches it and can be skipped.
    auto out = std::make_shared<Ordered>();
    out->reserve(before.size() + graph.size() + after.size());
    for (auto* l : before) out->emplace_back(l);
    for (const auto& placed : graph) out->emplace_back(placed.listener);
    for (auto* l : after) out->emplace_back(l);
    return out;
}

// Only touch and keyboard events have listeners here; an event of another type returns without any
// call.
void EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !_enabled) return;
    RefGuard guard(event);
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouch(static_cast<EventTouch*>(event));
    } else if (event->getType() == Event::Type::KEYBOARD) {
        dispatchKeyboard(static_cast<EventKeyboard*>(event));
    }
}

void EventDispatcher::cancelDroppedClaims(Touch* touch) {
    // Listeners skipped at the end of a touch (their node left the running scene, or they are
    // paused or disabled) still hold a claim: they hear a cancel, or they would wait for an end
    // that never comes.
    std::vector<RefPtr<EventListenerTouchOneByOne>> dropped;
    for (const auto& entry : _listeners) {
        if (entry.second->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
        auto* l = static_cast<EventListenerTouchOneByOne*>(entry.second.get());
        if (!l->hasClaimed(touch)) continue;
        // Claims are taken back in this first pass, before any handler runs, because a handler may
        // change _listeners and upset the walk.
        l->unclaim(touch);
        dropped.emplace_back(l);
    }
    if (dropped.empty()) return;
    // A separate event, so these listeners get a cancel even when the touch itself ended normally.
    EventTouch cancel(EventTouch::EventCode::CANCELLED, touch);
    for (const auto& l : dropped) {
        if (!l->_registered) continue;  // removed by an earlier cancel
        RefGuard nodeGuard(l->_node);
        cancel.setCurrentTarget(l->_node);
        auto cancelled = l->onTouchCancelled.share();
        if (cancelled) (*cancelled)(touch, &cancel);
    }
}

// Only the first touch of the event is delivered.
void EventDispatcher::dispatchTouch(EventTouch* event) {
    if (event->getTouches().empty() || !event->getTouches().front()) return;
    Touch* touch = event->getTouches().front();
    RefGuard touchGuard(touch);
    auto listeners = sortedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    const auto code = event->getEventCode();

    for (const auto& base : *listeners) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base.get());
        if (!isAvailable(l)) continue;
        RefGuard nodeGuard(l->_node);
        event->setCurrentTarget(l->_node);
        if (code == EventTouch::EventCode::BEGAN) {
            auto began = l->onTouchBegan.share();  // a handler may replace itself
            if (!began) continue;
            bool claimed = (*began)(touch, event);
            // The handler may have removed its own listener; a claim recorded then would outlast
            // the clearing done on removal.
            if (claimed && l->_registered) {
                l->_claimed.push_back(touch);
                // Later listeners never hear of the touch. If A answers false and a swallowing B
                // answers true, C gets no begin, and with no claim it is passed over for the moves
                // and the end as well.
                if (l->_swallowTouches) break;
            }
            continue;
        }
        if (!l->hasClaimed(touch)) continue;
        if (code == EventTouch::EventCode::MOVED) {
            auto moved = l->onTouchMoved.share();
            if (moved) (*moved)(touch, event);
            continue;
        }
        // Given up before the handler runs, so cancelDroppedClaims() below doesn't send this
        // listener a cancel on top of its end.
        l->unclaim(touch);
        auto finish = (code == EventTouch::EventCode::ENDED ? l->onTouchEnded : l->onTouchCancelled).share();
        if (finish) (*finish)(touch, event);
    }
    // The node guards are gone by now, so the event must not keep pointing at the last node.
    event->setCurrentTarget(nullptr);
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED)
        cancelDroppedClaims(touch);
}

// Keys are neither claimed nor swallowed: each available listener hears every press and release it
// has a handler for.
void EventDispatcher::dispatchKeyboard(EventKeyboard* event) {
    auto listeners = sortedListeners(EventListener::Type::KEYBOARD);
    for (const auto& base : *listeners) {
        auto* l = static_cast<EventListenerKeyboard*>(base.get());
        if (!isAvailable(l)) continue;
        RefGuard nodeGuard(l->_node);
        event->setCurrentTarget(l->_node);
        auto handler = (event->isPressed() ? l->onKeyPressed : l->onKeyReleased).share();
        if (handler) (*handler)(event->getKeyCode(), event);
    }
    event->setCurrentTarget(nullptr);
}

}  // namespace engine
