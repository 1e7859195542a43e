#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "framework/RVLoadScene.h"
#include "game/PKAnimationScreen.h"

// The screen before every stage: a loading animation while the stage's images load in the
// background; at least 3.5 s on screen, then the game scene of the stage's kind takes its place.
class PKLevelLoadingScene : public RVLoadScene {
public:
    static constexpr float kMinimumTime = 3.5f;
    static constexpr int kOverlayZOrder = 2;

    static engine::Scene* createScene();
    static PKLevelLoadingScene* create();

    bool init() override;
    bool setupViews() override;
    void addResourcesToQueue() override;
    void launchResourcesQueue() override;
    void loadingCallback(engine::Ref* loaded) override;
    void relaunchNextScene(float elapsedTime) override;
    void launchNextScene(float elapsedTime) override;

    const std::vector<std::string>& getImageNames() const { return imageNames; }
    PKAnimationScreen* getLoadingOverlay() const { return loadingOverlay; }

private:
    std::vector<std::string> imageNames;
    engine::RefPtr<PKAnimationScreen> loadingOverlay;
};
