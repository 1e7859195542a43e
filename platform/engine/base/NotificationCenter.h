#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using NotificationCallback = std::function<void(Ref* object)>;

// Named notifications with an attached object, delivered synchronously to observers.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    // A non-null sender restricts the observer to notifications posted with that object.
    // The same target, name and sender registered twice is kept once.
    void addObserver(Ref* target, NotificationCallback callback, const std::string& name,
                     Ref* sender = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many observers were removed.
    int removeAllObservers(Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount() const { return _observers.size(); }

private:
    struct Observer {
        Ref* target;
        NotificationCallback callback;
        std::string name;
        Ref* sender;
        bool removed = false;
    };

    NotificationCenter() = default;
    void removeIf(const std::function<bool(const Observer&)>& match);

    std::vector<std::shared_ptr<Observer>> _observers;
};

}  // namespace engine
