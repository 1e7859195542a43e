#pragma once

#include "engine/base/Macros.h"
#include "framework/RVBaseScene.h"

// The settings overlay. Its back and menu keys only remove it: the screen below, which receives
// the same key next, resumes.
class PKSettingsScreen : public RVBaseScene {
public:
    ENGINE_CREATE_FUNC(PKSettingsScreen)
    bool init() override;
    void onBackButtonReleased(engine::Ref* sender) override;
    void onMenuButtonReleased(engine::Ref* sender) override;
};
