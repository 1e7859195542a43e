#include "menus/PKMovieLibraryScene.h"

engine::Scene* PKMovieLibraryScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (PKMovieLibraryScene* library = create()) scene->addChild(library);
    return scene;
}
