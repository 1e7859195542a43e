#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "game/PKGameMemoryController.h"
#include "game/PKGameScene.h"
#include "game/PKGameSceneLoader.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnSelectorResolver.h"

// The scene of the memory stages: the lives left, and a replay of the shown sequence.
class PKGameMemoryScene : public PKGameScene,
                          public scenefile::ScnSelectorResolver,
                          public scenefile::ScnMemberVariableAssigner,
                          public scenefile::NodeLoaderListener {
public:
    static constexpr int kLivesZOrder = 5;

    // The stage's engine scene read from its file; null when the file cannot be read.
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(PKGameMemoryScene)
    ~PKGameMemoryScene() override;

    void update(float dt) override;
    bool init() override;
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

    // The lives image of the controller's lives: hidden at 0, no change above 3.
    void setLivesSprite();

    PKGameMemoryController& getController() { return controller; }
    engine::Sprite* getLivesSprite() const { return livesSprite; }

private:
    RVGGamePlayMemory* memoryBoard() const;

    PKGameMemoryController controller;
    engine::RefPtr<engine::Sprite> livesSprite;
};

using PKGameSceneMemoryLoader = PKGameSceneLoader<PKGameMemoryScene>;
