#pragma once

#include "engine/base/RefPtr.h"
#include "framework/RVBaseScene.h"
#include "game/PKAnimationScreen.h"

class PKGameScene;

// Base of the stage intro, clear and failed overlays: each shows one animation screen, polls it
// every frame and hands its requests on to the game scene below.
class PKPhaseScene : public RVBaseScene {
public:
    static constexpr int kAnimationScreenZOrder = 5;

    bool init() override;
    void initParams() override;
    void onBackButtonReleased(engine::Ref* sender) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    virtual void gotoNextPhase();

    void gotoEndLevel();
    void fireEndLevelAnimation(engine::Ref* sender, unsigned int controlEvent);
    void btReplayCallback(engine::Ref* sender);

    PKAnimationScreen* getAnimationScreen() const { return animationScreen; }
    bool isAnimationDone() const { return animationDone; }

protected:
    // Null, with a log line, when the parent is not a game scene.
    PKGameScene* gameScene(const char* what) const;
    // Keeps the screen (it may remove itself while still polled) and shows it.
    void showAnimationScreen(const char* sceneFile, const char* animationFile, const char* armatureName);
    // True on the first poll after the animation screen finished, false before and after.
    bool animationJustFinished();
    // The per-frame poll of the clear and failed overlays: gone the frame after it finished.
    void removeOnceFinished();

    bool animationDone = false;
    engine::RefPtr<PKAnimationScreen> animationScreen;
};
