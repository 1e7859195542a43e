#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "framework/RVSplashScreen.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnSelectorResolver.h"

// The first screen: its scene file on white, the start-up image loaded in the background, and
// the main menu behind a fade once the image is in and at least 6 s have passed. It binds
// nothing from its file.
class PKSplashScreen : public RVSplashScreen,
                       public scenefile::ScnSelectorResolver,
                       public scenefile::ScnMemberVariableAssigner,
                       public scenefile::NodeLoaderListener {
public:
    static constexpr int kSceneFileZOrder = 10;
    static constexpr float kFadeDuration = 0.5f;

    ENGINE_CREATE_FUNC(PKSplashScreen)
    // A new scene whose only child is a new splash screen.
    static engine::Scene* createScene();

    bool init() override;
    bool setupViews() override;
    void launchNextScene(float elapsedTime) override;
    void addResourcesToQueue() override;

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;
};
