/*
 * Shows the stage-clear animation with its sound, sends showBanner over the bridge, and polls each
 * frame to remove itself.
 */
#include "game/PKEndPhaseScene.h"

#include "bridge/Bridge.h"

bool PKEndPhaseScene::setupViews() {
    if (!PKPhaseScene::setupViews()) return false;
    showAnimationScreen("PKEndPhaseScene.scnb", "", "");
    soundManager->playEffect("audio/stage_clear.mp3");
    bridge::sendMessage("showBanner");
    return true;
}

void PKEndPhaseScene::update(float) { removeOnceFinished(); }
