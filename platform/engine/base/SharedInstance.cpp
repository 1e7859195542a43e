/*
 * Records the destroy function of each live shared instance under its rank, so teardown can go
 * from the highest rank down. sharedInstance() registers here while holding the lock.
 */
#include "engine/base/SharedInstance.h"

#include <iterator>
#include <map>
#include <mutex>

namespace engine {

namespace {
struct Registry {
    // Recursive because a `make` running under the lock may itself ask for another shared
    // instance.
    std::recursive_mutex mutex;
    std::map<int, void (*)()> live;  // by rank
};
Registry& registry() {
    static Registry* r = new Registry();
    return *r;
}
}  // namespace

namespace detail {

void noteShared(int rank, void (*destroy)()) { registry().live[rank] = destroy; }

void forgetShared(void (*destroy)()) {
    std::lock_guard<std::recursive_mutex> lock(registry().mutex);
    auto& live = registry().live;
    for (auto it = live.begin(); it != live.end(); ++it)
        if (it->second == destroy) {
            live.erase(it);
            return;
        }
}

void lockShared() { registry().mutex.lock(); }
void unlockShared() { registry().mutex.unlock(); }

}  // namespace detail

void rebuildSharedInstances() {
    auto& live = registry().live;
    // Bounded: a destructor that keeps making others must not spin for ever.
    for (int left = 10000; left > 0; --left) {
        void (*destroy)() = nullptr;
        {
            std::lock_guard<std::recursive_mutex> lock(registry().mutex);
            if (live.empty()) return;
            auto last = std::prev(live.end());
            destroy = last->second;
            live.erase(last);
        }
        // Runs unlocked with its entry already erased, so an instance made again by a destructor
        // registers anew and a later pass takes it.
        destroy();
    }
}

}  // namespace engine
