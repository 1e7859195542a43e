/*
 * Makes keyframes through the engine's finishCreate() and holds their attached object in a RefPtr.
 */
#include "scenefile/ScnKeyframe.h"

#include "engine/base/Macros.h"

namespace scenefile {

ScnKeyframe* ScnKeyframe::create() { return engine::finishCreate(new ScnKeyframe(), true); }

void ScnKeyframe::setObject(engine::Ref* object) { _object = object; }

}  // namespace scenefile
