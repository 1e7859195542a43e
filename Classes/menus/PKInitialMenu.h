#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "framework/RVBaseScene.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnSelectorResolver.h"

// The main menu: preloads the game's sounds and music, plays the home music whenever it is the
// running scene again, and leads to level selection, the settings overlay and the movie library.
// The back key ends the application unless the settings overlay is open.
class PKInitialMenu : public RVBaseScene,
                      public scenefile::ScnSelectorResolver,
                      public scenefile::ScnMemberVariableAssigner,
                      public scenefile::NodeLoaderListener {
public:
    static constexpr int kSettingsZOrder = 5;
    static const char* const kClassName;
    static const char* const kHomeMusic;

    ENGINE_CREATE_FUNC(PKInitialMenu)
    // A new scene holding a new main menu read from its scene file; null when the file cannot
    // be read.
    static engine::Scene* createScene();

    void onEnter() override;
    void onExit() override;
    bool init() override;
    bool setupViews() override;
    void onBackButtonReleased(engine::Ref* sender) override;
    void onMenuButtonReleased(engine::Ref* sender) override;
    void popupDismissed() override;

    void btnPlayCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnSettingsCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnMoviesCallback(engine::Ref* sender, unsigned int controlEvent);

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;

    bool isSettingsOpen() const { return settingsOpen; }

private:
    bool settingsOpen = false;
};
