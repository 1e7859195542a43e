#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Drawing order: children below zero, the node, then the other children.
void collectDrawOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i)
        collectDrawOrder(children.at(i), order);
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) collectDrawOrder(children.at(i), order);
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    ENGINE_FAIL_IF(!listener || !node, ,
                   "EventDispatcher::addEventListenerWithSceneGraphPriority: a scene-graph listener needs a "
                   "listener and a node");
    registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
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
    _listeners.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    RefPtr<EventListener> removed = std::move(*it);  // released once its fields are reset
    _listeners.erase(it);
    listener->_registered = false;
    listener->_node = nullptr;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimed.clear();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    for (auto* l : getListenersForTarget(node)) removeEventListener(l);
    if (recursive)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> matching;
    for (EventListener* l : _listeners)
        if (l->getType() == type) matching.push_back(l);
    for (auto* l : matching) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> all = _listeners;
    for (EventListener* l : all) removeEventListener(l);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, false);
}

void EventDispatcher::setPausedForTarget(Node* node, bool recursive, bool paused) {
    for (auto* l : getListenersForTarget(node)) l->_paused = paused;
    if (recursive)
        for (Node* child : node->getChildren()) setPausedForTarget(child, true, paused);
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
    std::vector<EventListener*> out;
    for (EventListener* l : _listeners)
        if (node && l->_node == node) out.push_back(l);
    return out;
}

bool EventDispatcher::isAvailable(const EventListener* listener) {
    if (!listener->_registered || !listener->_enabled || listener->_paused) return false;
    return !listener->_node || listener->_node->isRunning();
}

std::vector<RefPtr<EventListener>> EventDispatcher::sortedListeners(EventListener::Type type) const {
    std::unordered_map<const Node*, size_t> drawOrder;
    if (Scene* running = Director::getInstance()->getRunningScene()) collectDrawOrder(running, drawOrder);

    std::vector<EventListener*> before, graph, after;
    for (EventListener* l : _listeners) {
        if (l->getType() != type) continue;
        if (l->_node) {
            if (drawOrder.count(l->_node)) graph.push_back(l);
        } else if (l->_fixedPriority < 0) {
            before.push_back(l);
        } else {
            after.push_back(l);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
        return drawOrder.at(a->_node) > drawOrder.at(b->_node);
    });

    std::vector<RefPtr<EventListener>> out;
    out.reserve(before.size() + graph.size() + after.size());
    out.insert(out.end(), before.begin(), before.end());
    out.insert(out.end(), graph.begin(), graph.end());
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !_enabled) return;
    RefGuard guard(event);
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouch(static_cast<EventTouch*>(event));
    } else if (event->getType() == Event::Type::KEYBOARD) {
        dispatchKeyboard(static_cast<EventKeyboard*>(event));
    }
}

void EventDispatcher::forgetClaims(const Touch* touch) {
    for (EventListener* l : _listeners)
        if (l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
            static_cast<EventListenerTouchOneByOne*>(l)->unclaim(touch);
}

void EventDispatcher::dispatchTouch(EventTouch* event) {
    if (event->getTouches().empty() || !event->getTouches().front()) return;
    Touch* touch = event->getTouches().front();
    RefGuard touchGuard(touch);
    const auto snapshot = sortedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    const auto code = event->getEventCode();

    for (EventListener* base : snapshot) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        if (!isAvailable(l)) continue;
        RefGuard nodeGuard(l->_node);
        event->setCurrentTarget(l->_node);
        if (code == EventTouch::EventCode::BEGAN) {
            auto began = l->onTouchBegan;  // a handler may replace itself
            if (!began) continue;
            bool claimed = began(touch, event);
            if (claimed && l->_registered) {
                l->_claimed.push_back(touch);
                if (l->_swallowTouches) break;
            }
            continue;
        }
        if (!l->hasClaimed(touch)) continue;
        if (code == EventTouch::EventCode::MOVED) {
            auto moved = l->onTouchMoved;
            if (moved) moved(touch, event);
            continue;
        }
        l->unclaim(touch);
        auto finish = code == EventTouch::EventCode::ENDED ? l->onTouchEnded : l->onTouchCancelled;
        if (finish) finish(touch, event);
    }
    event->setCurrentTarget(nullptr);
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) forgetClaims(touch);
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event) {
    const auto snapshot = sortedListeners(EventListener::Type::KEYBOARD);
    for (EventListener* base : snapshot) {
        auto* l = static_cast<EventListenerKeyboard*>(base);
        if (!isAvailable(l)) continue;
        RefGuard nodeGuard(l->_node);
        event->setCurrentTarget(l->_node);
        auto handler = event->isPressed() ? l->onKeyPressed : l->onKeyReleased;
        if (handler) handler(event->getKeyCode(), event);
    }
    event->setCurrentTarget(nullptr);
}

}  // namespace engine
