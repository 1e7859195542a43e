#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// A member that holds a reference: retains on assignment, releases on reset and destruction,
// moves without touching the count. A raw pointer member only borrows.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : _p(p) { retainIf(_p); }
    RefPtr(const RefPtr& o) : _p(o._p) { retainIf(_p); }
    RefPtr(RefPtr&& o) noexcept : _p(o._p) { o._p = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& o) : _p(o.get()) {
        retainIf(_p);
    }
    ~RefPtr() { releaseIf(_p); }

    RefPtr& operator=(T* p) {
        // Retain first: `p` may only be alive through the object we are about to release.
        retainIf(p);
        T* old = _p;
        _p = p;
        releaseIf(old);
        return *this;
    }
    RefPtr& operator=(const RefPtr& o) { return *this = o._p; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            T* old = _p;
            _p = o._p;
            o._p = nullptr;
            releaseIf(old);
        }
        return *this;
    }
    RefPtr& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    void reset() {
        T* old = _p;
        _p = nullptr;
        releaseIf(old);
    }

    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    operator T*() const { return _p; }
    explicit operator bool() const { return _p != nullptr; }

private:
    static void retainIf(T* p) {
        if (p) p->retain();
    }
    static void releaseIf(T* p) {
        if (p) p->release();
    }

    T* _p = nullptr;
};

// "May be gone": answers null once the object has been freed. Holds no reference.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) : _p(p), _token(p ? p->weakToken() : Ref::WeakToken()) {}

    T* get() const { return expired() ? nullptr : _p; }
    bool expired() const { return !_p || _token.expired(); }
    void reset() {
        _p = nullptr;
        _token.reset();
    }

private:
    T* _p = nullptr;
    Ref::WeakToken _token;
};

}  // namespace engine

namespace std {
template <class T>
struct hash<engine::RefPtr<T>> {
    size_t operator()(const engine::RefPtr<T>& p) const { return hash<T*>()(p.get()); }
};
}  // namespace std
