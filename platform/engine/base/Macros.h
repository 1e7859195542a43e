#pragma once

// Two-phase creation: allocate, init, hand out autoreleased; null when init fails.
#define ENGINE_CREATE_FUNC(Type)          \
    static Type* create() {               \
        Type* object = new Type();        \
        if (object->init()) {             \
            object->autorelease();        \
            return object;                \
        }                                 \
        delete object;                    \
        return nullptr;                   \
    }
