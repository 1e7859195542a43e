#pragma once

#include <cstddef>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

namespace engine {

// A reference-counted list of Refs, for APIs that hand lists around as objects
// (catalogues, notification payloads). Holds a reference to every element.
class Array : public Ref {
public:
    static Array* create() {
        auto* a = new Array();
        a->autorelease();
        return a;
    }
    template <class... Objects>
    static Array* createWithObjects(Objects*... objects) {
        Array* a = create();
        (a->addObject(objects), ...);
        return a;
    }

    void addObject(Ref* object) { _objects.pushBack(object); }
    void removeObject(Ref* object) { _objects.eraseObject(object); }
    void removeAllObjects() { _objects.clear(); }
    size_t count() const { return _objects.size(); }
    Ref* getObjectAtIndex(size_t index) const {
        return index < _objects.size() ? _objects.at(index) : nullptr;
    }
    bool containsObject(Ref* object) const { return _objects.contains(object); }

    Vector<Ref*>::const_iterator begin() const { return _objects.begin(); }
    Vector<Ref*>::const_iterator end() const { return _objects.end(); }

private:
    Array() = default;
    Vector<Ref*> _objects;
};

}  // namespace engine
