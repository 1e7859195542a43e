#include "scenefile/ScnSequenceProperty.h"

namespace scenefile {

ScnSequenceProperty* ScnSequenceProperty::create() {
    auto* p = new ScnSequenceProperty();
    p->autorelease();
    return p;
}

ScnSequenceProperty::ScnSequenceProperty() { init(); }

ScnSequenceProperty::~ScnSequenceProperty() { _keyframes.clear(); }

}  // namespace scenefile
