#pragma once

#include "engine/base/Macros.h"
#include "game/PKPhaseScene.h"

// The stage intro overlay; closing it starts the stage.
class PKBeginPhaseScene : public PKPhaseScene {
public:
    ENGINE_CREATE_FUNC(PKBeginPhaseScene)
    // Starts the current stage, lets the game scene run and removes the overlay.
    void resumeGame();
};
