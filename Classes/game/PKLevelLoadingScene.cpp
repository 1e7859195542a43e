#include "game/PKLevelLoadingScene.h"

engine::Scene* PKLevelLoadingScene::createScene() { return engine::Scene::create(); }
