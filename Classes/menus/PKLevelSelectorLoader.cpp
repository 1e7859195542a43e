/*
 * Hands the scene-file reader a new PKLevelSelectScene for the root node, using neither the parent
 * nor the reader.
 */
#include "menus/PKLevelSelectorLoader.h"

#include "engine/base/Macros.h"
#include "menus/PKLevelSelectScene.h"

PKLevelSelectorLoader* PKLevelSelectorLoader::loader() {
    return engine::finishCreate(new PKLevelSelectorLoader(), true);
}

engine::Node* PKLevelSelectorLoader::createNode(engine::Node*, scenefile::ScnReader*) {
    return PKLevelSelectScene::create();
}
