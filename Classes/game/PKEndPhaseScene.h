#pragma once

#include "engine/base/Macros.h"
#include "game/PKPhaseScene.h"

// The stage-clear overlay; its animation screen's "animationFinished" moves the flow on.
class PKEndPhaseScene : public PKPhaseScene {
public:
    ENGINE_CREATE_FUNC(PKEndPhaseScene)

    bool setupViews() override;
    void update(float dt) override;
};
