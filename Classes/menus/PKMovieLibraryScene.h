#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "framework/RVBaseScene.h"

// The movie library, as far as the bonus pop-up needs it: a scene to push.
class PKMovieLibraryScene : public RVBaseScene {
public:
    ENGINE_CREATE_FUNC(PKMovieLibraryScene)

    static engine::Scene* createScene();
};
