/*
 * Declares the cooking stage's scene, which holds its controller by value and takes part in
 * reading its own scene file. PKGameSceneChefLoader serves the reading, and the resolver and
 * assigner methods bind buttons and nodes. In play, control enters through update, and the
 * controller answers through patternCompleted and patternFailed. A reference from getController is
 * valid only as long as the scene lives.
 */
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/PKGameChefController.h"
#include "game/PKGameScene.h"
#include "game/PKGameSceneLoader.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnSelectorResolver.h"

// The scene of the cooking stages, with a badge of the bonuses still to collect.
class PKGameChefScene : public PKGameScene,
                        public scenefile::ScnSelectorResolver,
                        public scenefile::ScnMemberVariableAssigner,
                        public scenefile::NodeLoaderListener {
public:
    static constexpr float kBonusLabelScale = 0.5f;

    // The stage's engine scene read from its file; null when the file cannot be read.
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(PKGameChefScene)
    ~PKGameChefScene() override;

    void update(float dt) override;
    bool init() override;
    void updateController(float dt) override;
    void resetGame() override;
    void patternCompleted() override;
    void patternFailed() override;

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;

    PKGameChefController& getController() { return controller; }
    engine::Sprite* getBonusBadge() const { return bonusBadge; }
    engine::Label* getBonusLabel() const { return bonusLabel; }

private:
    // Hides the base method of the same name that takes the number, so the implementation calls
    // that one with its class name and the controller's current multiplier.
    void updateMultiplierSprite();
    void showBonusesLeft();
    void buildBonusBadge(engine::Node* container);

    // Its address is registered globally in init and withdrawn in the destructor; the two calls
    // must stay paired.
    PKGameChefController controller;
    // Both are null until buildBonusBadge has run, and the label stays null if its font fails, so
    // test them before use.
    engine::RefPtr<engine::Sprite> bonusBadge;
    engine::RefPtr<engine::Label> bonusLabel;
};

using PKGameSceneChefLoader = PKGameSceneLoader<PKGameChefScene>;
