#pragma once

#include "framework/RVLoadScene.h"

// The start-up loading screen: stays at least 6.0 s and leaves once every queued image has
// arrived. The concrete splash supplies the queue and the next scene.
class RVSplashScreen : public RVLoadScene {
public:
    static constexpr float kMinimumTime = 6.0f;
    static const char* const kSelectorGroup;

    bool init() override;
    bool setupViews() override;
    void launchResourcesQueue() override;
    void loadingCallback(engine::Ref* loaded) override;
    void relaunchNextScene(float elapsedTime) override;
    void onEnter() override;
    void onExit() override;
};
