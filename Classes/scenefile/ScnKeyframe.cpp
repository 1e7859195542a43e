#include "scenefile/ScnKeyframe.h"

#include "engine/base/Macros.h"

namespace scenefile {

ScnKeyframe* ScnKeyframe::create() { return engine::finishCreate(new ScnKeyframe(), true); }

ScnKeyframe::~ScnKeyframe() { engine::safeRelease(_object); }

void ScnKeyframe::setObject(engine::Ref* object) { engine::assignRetained(_object, object); }

}  // namespace scenefile
