#pragma once

#include "engine/base/Macros.h"
#include "game/PKPhaseScene.h"

// The stage intro: the stage's intro animation, then the stage instructions once it finished;
// the stage starts when the instructions close.
class PKBeginPhaseScene : public PKPhaseScene {
public:
    static constexpr int kInstructionsZOrder = 6;

    ENGINE_CREATE_FUNC(PKBeginPhaseScene)

    bool setupViews() override;
    void update(float dt) override;
    void resumeGame();
};
