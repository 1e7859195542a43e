/*
 * Supplies the loader that makes a new main menu the root node when its scene file is read.
 */
#include "menus/PKInitialMenuSceneLoader.h"

#include "engine/base/Macros.h"
#include "menus/PKInitialMenu.h"

PKInitialMenuSceneLoader* PKInitialMenuSceneLoader::loader() {
    return engine::finishCreate(new PKInitialMenuSceneLoader(), true);
}

engine::Node* PKInitialMenuSceneLoader::createNode(engine::Node*, scenefile::ScnReader*) {
    return PKInitialMenu::create();
}
