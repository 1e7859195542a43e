/*
 * Implements the reference count and the autorelease pool. A pool entry stands for one reference
 * the caller gave up, and clear pays it back with one release, so an object added twice is
 * released twice.
 */
#include "engine/base/Ref.h"

#include <algorithm>

#include "PlatformInstances.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

Ref::~Ref() = default;

Ref::WeakToken Ref::weakToken() const {
    // Made on demand and owned by the object, so weak handles expire when its destruction lets go
    // of the token.
    if (!_alive) _alive = std::make_shared<char>(0);
    return _alive;
}

void Ref::retain() {
    ENGINE_ASSERT(_referenceCount > 0, "retain on a freed object");
    ++_referenceCount;
}

void Ref::release() {
    ENGINE_ASSERT(_referenceCount > 0, "release on a freed object");
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    return sharedInstance<PlatformInstances, AutoreleasePool>([] { return new AutoreleasePool(); });
}

AutoreleasePool::~AutoreleasePool() {
    // Objects freed now may hand over others.
    while (!_objects.empty()) clear();
}

void AutoreleasePool::addObject(Ref* object) { _objects.push_back(object); }

void AutoreleasePool::clear() {
    std::vector<Ref*> draining;
    // Objects autoreleased during the loop land in the emptied _objects and wait for the next
    // clear, and the vector being walked never changes.
    draining.swap(_objects);
    for (Ref* r : draining) r->release();
    // The next frame reuses the buffer instead of growing a new one object by object.
    if (_objects.empty()) {
        draining.clear();
        _objects.swap(draining);
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
