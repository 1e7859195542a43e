#include "game/PKGameChefScene.h"

#include "engine/scene/Layer.h"

engine::Scene* PKGameChefScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setName("PKGameChefScene");
    scene->addChild(layer);
    return scene;
}
