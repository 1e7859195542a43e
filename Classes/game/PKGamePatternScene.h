#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/PKGameScene.h"

// The scene of the pattern stages; what its controller calls on it.
class PKGamePatternScene : public PKGameScene {
public:
    // The scene the loading scene replaces itself with.
    static engine::Scene* createScene();

    // The marker of a timed stage: a layer the scene keeps and never shows.
    void setTimerLabel();

protected:
    engine::RefPtr<engine::LayerColor> timerLayer;
};
