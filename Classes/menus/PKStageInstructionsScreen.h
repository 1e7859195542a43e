#pragma once

#include "engine/base/Macros.h"
#include "framework/RVBaseScene.h"

// The stage instructions over the stage intro, as far as the stage start needs it: its back
// button starts the stage.
class PKStageInstructionsScreen : public RVBaseScene {
public:
    ENGINE_CREATE_FUNC(PKStageInstructionsScreen)

    bool init() override;
    void btnBackCallback(engine::Ref* sender, unsigned int controlEvent);
};
