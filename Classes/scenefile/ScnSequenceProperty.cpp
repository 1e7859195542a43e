/*
 * Hands out empty tracks; init() called from the constructor runs this class's version, not an
 * override's.
 */
#include "scenefile/ScnSequenceProperty.h"

#include "engine/base/Macros.h"

namespace scenefile {

ScnSequenceProperty* ScnSequenceProperty::create() {
    return engine::finishCreate(new ScnSequenceProperty(), true);
}

ScnSequenceProperty::ScnSequenceProperty() { init(); }

}  // namespace scenefile
