#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "framework/RVSplashScreen.h"

// The first screen: loads the start-up image and leaves for the main menu.
class PKSplashScreen : public RVSplashScreen {
public:
    ENGINE_CREATE_FUNC(PKSplashScreen);
    // A new scene whose only child is a new splash screen.
    static engine::Scene* createScene();

protected:
    void addResourcesToQueue() override;
    void launchNextScene(float elapsedTime) override;
};
