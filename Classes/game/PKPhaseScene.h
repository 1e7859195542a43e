#pragma once

#include "framework/RVBaseScene.h"

class PKGameScene;

// Base of the stage intro, clear and failed overlays: a transparent layer over the game scene
// that hands the flow on to it.
class PKPhaseScene : public RVBaseScene {
public:
    bool init() override;
    // The back key and the home button reach the game scene's own back handling.
    void onBackButtonReleased(engine::Ref* sender) override;
    virtual void gotoNextPhase();

protected:
    // The game scene this overlay covers, or null.
    PKGameScene* gameScene() const;
};
