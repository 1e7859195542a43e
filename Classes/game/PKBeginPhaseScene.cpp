#include "game/PKBeginPhaseScene.h"

#include "engine/base/Log.h"
#include "game/PKGameScene.h"
#include "game/PKGlobalController.h"

void PKBeginPhaseScene::resumeGame() {
    engine::log("init game");
    PKGlobalController::getInstance()->initGame();
    if (PKGameScene* scene = gameScene()) scene->resumeGame();
    removeFromParent();
}
