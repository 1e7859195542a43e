#pragma once

#include <functional>
#include <string>

namespace engine {

// Shared instances that hold state register a hook that puts them back to their first-use
// state; tests call resetAllForTests() between cases. Hooks run newest first.
void addResetHook(const std::string& name, std::function<void()> hook);
void resetAllForTests();

// The shared instance kept in `slot`, made by `make` on first use; its reset hook deletes it,
// so the next use after a reset makes a fresh one.
template <class T, class Make>
T* sharedInstance(T*& slot, const char* name, Make make) {
    if (!slot) {
        slot = make();
        T** where = &slot;
        addResetHook(name, [where] {
            delete *where;
            *where = nullptr;
        });
    }
    return slot;
}

// A shared instance that is never deleted, for state that may still be reached late in the
// process; its reset hook puts it back with `reset(instance)` instead.
template <class T, class Reset>
T* lastingInstance(T* instance, const char* name, Reset reset) {
    addResetHook(name, [instance, reset] { reset(instance); });
    return instance;
}

}  // namespace engine
