#pragma once

#include "engine/base/Macros.h"
#include "game/PKPhaseScene.h"

// The stage failed overlay.
class PKPhaseFailed : public PKPhaseScene {
public:
    ENGINE_CREATE_FUNC(PKPhaseFailed)
};
