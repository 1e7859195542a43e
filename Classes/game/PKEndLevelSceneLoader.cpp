/*
 * Supplies the loader that makes a PKEndLevelScene for the scene file, whatever parent and reader
 * createNode receives.
 */
#include "game/PKEndLevelSceneLoader.h"

#include "engine/base/Macros.h"
#include "game/PKEndLevelScene.h"

PKEndLevelSceneLoader* PKEndLevelSceneLoader::loader() {
    return engine::finishCreate(new PKEndLevelSceneLoader(), true);
}

engine::Node* PKEndLevelSceneLoader::createNode(engine::Node*, scenefile::ScnReader*) {
    return PKEndLevelScene::create();
}
