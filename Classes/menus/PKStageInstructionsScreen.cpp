#include "menus/PKStageInstructionsScreen.h"

#include "engine/base/Log.h"
#include "game/PKBeginPhaseScene.h"

bool PKStageInstructionsScreen::init() { return RVBaseScene::init(engine::Color4B(255, 255, 255, 0)); }

void PKStageInstructionsScreen::btnBackCallback(engine::Ref*, unsigned int) {
    soundManager->playEffect("audio/circle_button.mp3");
    auto* intro = dynamic_cast<PKBeginPhaseScene*>(getParent());
    ENGINE_FAIL_IF(!intro, , "PKStageInstructionsScreen: not over a stage intro");
    // The intro removes itself and this overlay with it.
    intro->resumeGame();
}
