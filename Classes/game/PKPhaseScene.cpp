#include "game/PKPhaseScene.h"

#include "game/PKGameScene.h"

bool PKPhaseScene::init() { return RVBaseScene::init(engine::Color4B(255, 255, 255, 0)); }

PKGameScene* PKPhaseScene::gameScene() const { return dynamic_cast<PKGameScene*>(getParent()); }

void PKPhaseScene::onBackButtonReleased(engine::Ref* sender) {
    if (PKGameScene* scene = gameScene()) scene->onBackButtonReleased(sender);
}

void PKPhaseScene::gotoNextPhase() {
    if (PKGameScene* scene = gameScene()) scene->gotoNextPhase();
}
