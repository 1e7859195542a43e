#pragma once

#include "engine/scene/Scene.h"

// The cooking stage's scene, as far as the loading scene needs it: the scene it replaces
// itself with.
class PKGameChefScene {
public:
    static engine::Scene* createScene();
};
