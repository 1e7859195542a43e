#include "game/PKGamePatternScene.h"

void PKGamePatternScene::setTimerLabel() {
    timerLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 128, 64);
}
