#pragma once

#include <memory>

namespace engine {

// Intrusive reference count. A new object holds one reference; release() at zero deletes it.
class Ref {
public:
    virtual ~Ref();

    void retain();
    void release();
    // Hands one reference to the autorelease pool, which drops it at the end of the frame.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

    // Expires when the object is freed; what WeakRef watches.
    using WeakToken = std::weak_ptr<const void>;
    WeakToken weakToken() const;

protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    // Made on the first weak handle only; its end is the "freed" signal.
    mutable std::shared_ptr<const void> _alive;
    // Last, so that a derived class's first small member shares its word.
    unsigned int _referenceCount = 1;
};

// Retains a Ref for the lifetime of the guard; used around callbacks so a handler can
// release its own sender.
class RefGuard {
public:
    explicit RefGuard(Ref* r) : _ref(r) {
        if (_ref) _ref->retain();
    }
    ~RefGuard() {
        if (_ref) _ref->release();
    }
    RefGuard(const RefGuard&) = delete;
    RefGuard& operator=(const RefGuard&) = delete;

private:
    Ref* _ref;
};

// Drops a reference held in a local raw pointer; members hold theirs in a RefPtr.
template <typename T>
inline void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}

}  // namespace engine
