#pragma once

#include "engine/base/Macros.h"
#include "framework/RVBaseScene.h"

// Level selection as far as the pop-ups reach it: the screen the unlock pop-up tells which
// level it bought.
class PKLevelSelectScene : public RVBaseScene {
public:
    ENGINE_CREATE_FUNC(PKLevelSelectScene)

    virtual void dismissPopupAfterLevelUnlocked(int level);
};
