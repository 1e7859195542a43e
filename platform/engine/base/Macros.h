#pragma once

namespace engine {

// The tail of every static create: hands out the new object autoreleased when its init
// succeeded, frees it and gives null otherwise.
template <class T>
T* finishCreate(T* object, bool initialised) {
    if (initialised) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// A static create whose init step takes arguments: `init(object)` runs that step.
template <class T, class Init>
T* createWith(Init init) {
    T* object = new T();
    return finishCreate(object, init(object));
}

}  // namespace engine

// Two-phase creation: allocate, init, hand out autoreleased; null when init fails.
#define ENGINE_CREATE_FUNC(Type)                               \
    static Type* create() {                                    \
        Type* object = new Type();                             \
        return ::engine::finishCreate(object, object->init()); \
    }
