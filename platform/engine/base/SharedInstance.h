#pragma once

#include <atomic>
#include <memory>
#include <type_traits>

#include "engine/base/Ref.h"

namespace engine {

// The order one layer's shared instances are declared in: each may use the ones before it, so
// they are destroyed last to first. Layers above are destroyed before layers below.
template <int Layer, class... Ts>
struct SharedOrder {
    template <class T>
    static constexpr int rankOf() {
        constexpr bool match[] = {false, std::is_same_v<T, Ts>...};
        for (int i = 1; i <= static_cast<int>(sizeof...(Ts)); ++i)
            if (match[i]) return Layer * 1000 + i;
        return -1;
    }
};

// Destroys every shared instance that exists, in the reverse of the declared order; the next
// getInstance() of each builds a fresh one. One made again while others are destroyed is
// destroyed too.
void rebuildSharedInstances();

// Destroys the one shared instance of T, if it exists; the next use builds a fresh one.
template <class T>
void rebuildSharedInstance();

namespace detail {

void noteShared(int rank, void (*destroy)());
void forgetShared(void (*destroy)());
void lockShared();
void unlockShared();

struct SharedLock {
    SharedLock() { lockShared(); }
    ~SharedLock() { unlockShared(); }
    SharedLock(const SharedLock&) = delete;
    SharedLock& operator=(const SharedLock&) = delete;
};

template <class T>
class SharedSlot {
public:
    // Never destroyed at exit: objects freed late in the process may still reach it.
    static std::atomic<T*>& instance() {
        static auto* slot = new std::atomic<T*>(nullptr);
        return *slot;
    }
    // While the object's destructor runs, getInstance() still answers it.
    static void destroy() {
        T* p = instance().load(std::memory_order_acquire);
        if (!p) return;
        if constexpr (std::is_base_of_v<Ref, T>)
            p->release();
        else
            delete p;
        instance().store(nullptr, std::memory_order_release);
    }
};

}  // namespace detail

// The one form of a shared instance: `getInstance()` returns sharedInstance<Order, T>(make),
// with T declared in its layer's `Order`. Built by `make` (a `new`) on first use.
template <class Order, class T, class Make>
T* sharedInstance(Make make) {
    constexpr int rank = Order::template rankOf<T>();
    static_assert(rank >= 0, "declare the shared instance in its layer's order");
    std::atomic<T*>& slot = detail::SharedSlot<T>::instance();
    // Worker threads may be first: the release below and this acquire hand over the whole object.
    if (T* ready = slot.load(std::memory_order_acquire)) return ready;
    detail::SharedLock lock;
    T* made = slot.load(std::memory_order_relaxed);
    if (!made) {
        made = make();
        slot.store(made, std::memory_order_release);
        detail::noteShared(rank, &detail::SharedSlot<T>::destroy);
    }
    return made;
}

template <class T>
void rebuildSharedInstance() {
    detail::forgetShared(&detail::SharedSlot<T>::destroy);
    detail::SharedSlot<T>::destroy();
}

}  // namespace engine
