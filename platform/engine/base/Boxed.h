#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

// Plain values wrapped as Refs, for notifications and user objects.
template <class T>
class Boxed : public Ref {
public:
    static Boxed* create(const T& v) {
        auto* b = new Boxed(v);
        b->autorelease();
        return b;
    }
    explicit Boxed(const T& v) : _value(v) {}
    const T& getValue() const { return _value; }

private:
    T _value;
};

using Integer = Boxed<int>;
using Float = Boxed<float>;
using Double = Boxed<double>;
using Bool = Boxed<bool>;
using String = Boxed<std::string>;

}  // namespace engine
