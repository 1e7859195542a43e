#pragma once

#include "engine/scene/Scene.h"

// The screen shown before every stage.
class PKLevelLoadingScene {
public:
    static engine::Scene* createScene();
};
