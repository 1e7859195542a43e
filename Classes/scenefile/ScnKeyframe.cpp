#include "scenefile/ScnKeyframe.h"

namespace scenefile {

ScnKeyframe* ScnKeyframe::create() {
    auto* k = new ScnKeyframe();
    k->autorelease();
    return k;
}

ScnKeyframe::~ScnKeyframe() { engine::safeRelease(_object); }

void ScnKeyframe::setObject(engine::Ref* object) { engine::assignRetained(_object, object); }

}  // namespace scenefile
