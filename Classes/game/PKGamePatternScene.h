#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/PKGamePatternController.h"
#include "game/PKGameScene.h"
#include "game/PKGameSceneLoader.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnSelectorResolver.h"

// The scene of the pattern stages: a time bar for a timed stage, no extra time for an untimed
// one, and a replay of the shown path.
class PKGamePatternScene : public PKGameScene,
                           public scenefile::ScnSelectorResolver,
                           public scenefile::ScnMemberVariableAssigner,
                           public scenefile::NodeLoaderListener {
public:
    // The stage's engine scene read from its file; null when the file cannot be read.
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(PKGamePatternScene)
    ~PKGamePatternScene() override;

    void update(float dt) override;
    bool init() override;
    bool setupViews() override;
    void updateController(float dt) override;
    void resetGame() override;
    void patternCompleted() override;
    void patternFailed() override;
    void btnReplayCallback(engine::Ref* sender, unsigned int controlEvent) override;

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;

    // The marker of a timed stage: a layer the scene keeps and never shows.
    void setTimerLabel();

    PKGamePatternController& getController() { return controller; }
    engine::LayerColor* getTimerLayer() const { return timerLayer; }
    engine::Sprite* getBlueBar() const { return blueBar; }

protected:
    bool hasClock() const override { return timerLayer != nullptr; }

private:
    RVGGamePlayPattern* patternBoard() const;
    // The scene's test for a stage without a clock.
    static bool untimedStage();

    engine::RefPtr<engine::LayerColor> timerLayer;
    engine::RefPtr<engine::Sprite> blueBar;
    PKGamePatternController controller;
};

using PKGameScenePatternLoader = PKGameSceneLoader<PKGamePatternScene>;
