#pragma once

#include "engine/base/Macros.h"
#include "scenefile/LayerLoader.h"

// The loader a game scene registers under its class name: the file's root is the scene itself.
template <class Scene>
class PKGameSceneLoader : public scenefile::LayerLoader {
public:
    static PKGameSceneLoader* loader() { return engine::finishCreate(new PKGameSceneLoader(), true); }

protected:
    engine::Node* createNode(engine::Node*, scenefile::ScnReader*) override { return Scene::create(); }
};
