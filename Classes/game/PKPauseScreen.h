#pragma once

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "framework/RVBaseScene.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnReader.h"
#include "scenefile/ScnSelectorResolver.h"

// The overlay of a paused stage: resume, replay, home, a social login request and back. It
// swallows every touch, so the board below cannot be played.
class PKPauseScreen : public RVBaseScene,
                      public scenefile::ScnSelectorResolver,
                      public scenefile::ScnMemberVariableAssigner,
                      public scenefile::NodeLoaderListener {
public:
    static constexpr int kSceneFileZOrder = 100;

    ENGINE_CREATE_FUNC(PKPauseScreen)

    bool init() override;
    bool setupViews() override;
    void onBackButtonReleased(engine::Ref* sender) override;

    void btnResumeCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnReplayCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnHomeCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnFacebookRequestCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnBackCallback(engine::Ref* sender, unsigned int controlEvent);

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;

private:
    // Resume and back: the game scene redraws its counters and plays on.
    void resumeThroughParent();

    engine::RefPtr<scenefile::ScnReader> reader;
};
