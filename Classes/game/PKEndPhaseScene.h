#pragma once

#include "engine/base/Macros.h"
#include "game/PKPhaseScene.h"

// The stage clear overlay.
class PKEndPhaseScene : public PKPhaseScene {
public:
    ENGINE_CREATE_FUNC(PKEndPhaseScene)
};
