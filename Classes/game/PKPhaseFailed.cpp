/*
 * Builds the overlay with a randomly chosen animation, a sound and a banner request, then polls
 * each frame to remove it when the animation ends.
 */
#include "game/PKPhaseFailed.h"

#include <cstdlib>
#include <string>

#include "bridge/Bridge.h"
#include "framework/RVVisibleRect.h"

bool PKPhaseFailed::setupViews() {
    if (!PKPhaseScene::setupViews()) return false;
    // The remainder is 0 or 1, so n is 1 or 2; the file and the armature must share it.
    const std::string n = std::to_string(1 + lrand48() % 2);
    const std::string animationFile = "common/fail/PKAnimationStageFail_" + n + ".anim.json";
    const std::string armatureName = "PKAnimationStageFail_" + n;
    showAnimationScreen("PKStageFailed.scnb", animationFile.c_str(), armatureName.c_str());
    const engine::Vec2 c = RVVisibleRect::center();
    if (animationScreen) animationScreen->setAnimationPosition(engine::Vec2(c.x, c.y - 0.1f * c.y));
    soundManager->playEffect("audio/pantalla_try_again.mp3");
    bridge::sendMessage("showBanner");
    return true;
}

void PKPhaseFailed::update(float) { removeOnceFinished(); }
