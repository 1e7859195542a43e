#pragma once

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "framework/RVBaseScene.h"
#include "menus/PKInstructionsScreen.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnSelectorResolver.h"

struct PKToggleRow;

// The settings overlay over the main menu or a game scene: the music and sound-effect toggles,
// the instructions overlay it holds for its whole life, the about pop-up and a back button. It
// swallows every touch to the screen below.
class PKSettingsScreen : public RVBaseScene,
                         public scenefile::ScnSelectorResolver,
                         public scenefile::ScnMemberVariableAssigner,
                         public scenefile::NodeLoaderListener {
public:
    static constexpr int kSceneFileZOrder = 5;
    static constexpr int kToggleZOrder = 1;
    static constexpr int kOverlayZOrder = 10;

    ENGINE_CREATE_FUNC(PKSettingsScreen)

    bool init() override;
    bool setupViews() override;
    void onBackButtonReleased(engine::Ref* sender) override;
    void onMenuButtonReleased(engine::Ref* sender) override;

    void btnMusicCallback(engine::Ref* sender);
    void btnEffectsCallback(engine::Ref* sender);
    void btnInstructionsCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnAboutCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnBackCallback(engine::Ref* sender, unsigned int controlEvent);
    void buildMusicToggleButton();
    void buildEffectsToggleButton();

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;

    PKInstructionsScreen* getInstructions() const { return instructions; }
    engine::Node* getMusicToggleContainer() const { return _containerMusicToggle; }
    engine::Node* getEffectsToggleContainer() const { return _containerEffectsToggle; }

private:
    void buildToggle(const PKToggleRow& row, engine::Node* container);
    void toggle(const PKToggleRow& row);
    // Keys and the back button: the overlay goes with everything on it.
    void close();

    engine::RefPtr<PKInstructionsScreen> instructions;
    engine::RefPtr<engine::Node> _containerMusicToggle;
    engine::RefPtr<engine::Node> _containerEffectsToggle;
};
