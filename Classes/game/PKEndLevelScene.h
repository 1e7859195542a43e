#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "game/PKPhaseScene.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnSelectorResolver.h"

// A whole-scene end-of-level screen read from "PKEndLevelScene"; the game reaches the end of a
// level through the animation overlay instead, so nothing opens this one.
class PKEndLevelScene : public PKPhaseScene,
                        public scenefile::ScnSelectorResolver,
                        public scenefile::ScnMemberVariableAssigner,
                        public scenefile::NodeLoaderListener {
public:
    ENGINE_CREATE_FUNC(PKEndLevelScene)

    // Registers the screen's loader in the shared registry and reads its file into a new scene.
    static engine::Scene* createScene();

    void initParams() override;
    bool setupViews() override;

    void btnNextCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnHomeCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnReplayCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnShareCallback(engine::Ref* sender, unsigned int controlEvent);

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;
};
