#include "game/PKGamePatternScene.h"

void PKGamePatternScene::setTimerLabel() {
    timerLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 128, 64);
}

engine::Scene* PKGamePatternScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setName("PKGamePatternScene");
    scene->addChild(layer);
    return scene;
}
