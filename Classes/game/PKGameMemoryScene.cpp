#include "game/PKGameMemoryScene.h"

#include "engine/scene/Layer.h"

engine::Scene* PKGameMemoryScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setName("PKGameMemoryScene");
    scene->addChild(layer);
    return scene;
}
