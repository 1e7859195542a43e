#pragma once

#include "engine/base/Ref.h"
#include "framework/RVBaseScene.h"

// Base of the three in-game scenes. Every kind polls its stage controller in its per-frame hook
// and turns the controller's reports into feedback on screen.
class PKGameScene : public RVBaseScene {
public:
    // Every kind polls its controller here.
    void update(float dt) override = 0;

    // Advances the kind's stage controller by the frame time.
    virtual void updateController(float dt) = 0;
    virtual void resumeGame();
    virtual void resetStats();
    virtual void resetGame();
    virtual void playAgain();
    virtual void gameFinished(bool won);
    virtual void gotoNextPhase();
    // Called by the stage controller once a path was completed and paid.
    virtual void patternCompleted() = 0;
    // Called by the stage controller after a failed path.
    virtual void patternFailed() = 0;
    virtual void animFinished(float elapsed);
    virtual void btnReplayCallback(engine::Ref* sender, unsigned int controlEvent);
    virtual void btnExtraTimeCallback(engine::Ref* sender, unsigned int controlEvent);
    virtual void btnSolveCallback(engine::Ref* sender, unsigned int controlEvent);

    // The end of a level: the level-clear animation, then the bonus video and level selection.
    void fireEndLevelAnimation(engine::Ref* sender, unsigned int controlEvent);
    void gotoEndLevel(engine::Ref* sender, unsigned int controlEvent);
};
