/*
 * Keeps a flat list of observers and calls the matching ones synchronously, in the order they were
 * added. Removal both erases an observer from the list and marks it, so that a post already under
 * way, which walks a copy of the list, passes it over.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

#include "PlatformInstances.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    return sharedInstance<PlatformInstances, NotificationCenter>([] { return new NotificationCenter(); });
}

void NotificationCenter::addObserver(Ref* target, NotificationCallback callback, const std::string& name,
                                     Ref* sender) {
    // A repeated registration keeps the first callback and drops the new one.
    for (const auto& o : _observers)
        if (o->target == target && o->name == name && o->sender == sender) return;
    _observers.push_back(std::make_shared<Observer>(Observer{target, std::move(callback), name, sender}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    removeIf([&](const Observer& o) { return o.target == target && o.name == name; });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    size_t before = _observers.size();
    removeIf([&](const Observer& o) { return o.target == target; });
    return static_cast<int>(before - _observers.size());
}

void NotificationCenter::removeIf(const std::function<bool(const Observer&)>& match) {
    auto it = std::remove_if(_observers.begin(), _observers.end(), [&](const std::shared_ptr<Observer>& o) {
        if (!match(*o)) return false;
        o->removed = true;
        return true;
    });
    _observers.erase(it, _observers.end());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Observers added while posting wait for the next notification; removed ones are skipped.
    const auto snapshot = _observers;
    RefGuard keepObject(object);
    for (const auto& o : snapshot) {
        if (o->removed || o->name != name || (o->sender && o->sender != object)) continue;
        // Targets are borrowed, so an observer must be removed before its target is freed; this
        // guard only covers the time of the callback.
        RefGuard keepTarget(o->target);
        auto callback = o->callback;
        if (callback) callback(object);
    }
}

}  // namespace engine
