#pragma once

#include "engine/base/Macros.h"
#include "framework/RVBaseScene.h"

// The overlay of a paused stage. Its back key only removes it: the game scene, which receives
// the same key next, resumes play.
class PKPauseScreen : public RVBaseScene {
public:
    ENGINE_CREATE_FUNC(PKPauseScreen)
    bool init() override;
    void onBackButtonReleased(engine::Ref* sender) override;
};
