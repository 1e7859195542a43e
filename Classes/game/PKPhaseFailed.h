#pragma once

#include "engine/base/Macros.h"
#include "game/PKPhaseScene.h"

// The stage-failed overlay: one of two failed animations, replay or home.
class PKPhaseFailed : public PKPhaseScene {
public:
    ENGINE_CREATE_FUNC(PKPhaseFailed)

    bool setupViews() override;
    void update(float dt) override;
};
