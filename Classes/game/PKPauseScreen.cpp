#include "game/PKPauseScreen.h"

bool PKPauseScreen::init() { return RVBaseScene::init(engine::Color4B(255, 255, 255, 0)); }

void PKPauseScreen::onBackButtonReleased(engine::Ref*) {
    if (soundManager) soundManager->playEffect("audio/circle_button.mp3");
    removeFromParent();
}
