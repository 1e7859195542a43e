#pragma once

#include "engine/scene/Scene.h"

// The memory stage's scene, as far as the loading scene needs it: the scene it replaces
// itself with.
class PKGameMemoryScene {
public:
    static engine::Scene* createScene();
};
