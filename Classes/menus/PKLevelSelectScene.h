#pragma once

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "framework/RVBaseScene.h"
#include "framework/RVSlideMenu.h"
#include "framework/RVSlideMenuListener.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnSelectorResolver.h"

struct PKLevelButtonRow;
struct PKLockedLevelRow;

// Level selection: four level pages the player drags sideways, a stage pop-up per level whose
// stage buttons start play, the locks of levels and stages from the inventory, the unlock of a
// padlocked level and the offer of the next level after a first completion.
class PKLevelSelectScene : public RVBaseScene,
                           public scenefile::ScnSelectorResolver,
                           public scenefile::ScnMemberVariableAssigner,
                           public scenefile::NodeLoaderListener,
                           public RVSlideMenuListener {
public:
    static constexpr int kStagePopupTag = 1001;
    static constexpr int kShakeTag = 1002;
    static constexpr int kPopupZOrder = 100;
    static constexpr int kUnlockSpriteZOrder = 5;
    static constexpr int kLevelPages = 4;
    static constexpr int kPadlockFrames = 18;
    static constexpr float kUnlockFramesDuration = 2.0f;
    static constexpr float kRefreshAfterUnlock = 1.75f;
    static const char* const kClassName;
    // Highest level and stage number a button of the screen's files can be bound to.
    static constexpr int kMaxLevel = 6;
    static constexpr int kMaxStage = 6;

    ENGINE_CREATE_FUNC(PKLevelSelectScene)
    // A new scene holding a new level selection read from its scene file; null when the file
    // cannot be read.
    static engine::Scene* createScene();

    void onEnter() override;
    void onExit() override;
    bool setupViews() override;
    void onBackButtonReleased(engine::Ref* sender) override;
    void initParams() override;
    void popupDismissed() override;

    void onPageChanged(int page) override;

    void fireGamePlay(int level, int stage);
    void createLevelsMenu(int levels);
    void setLockedAndUnlockedLevels();
    void setLockedStages();
    virtual void dismissPopupAfterLevelUnlocked(int level);
    void fireUnlockAnimation(engine::Node* padlock);

    void btnBackCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnStage1Callback(engine::Ref* sender, unsigned int controlEvent);
    void btnStage2Callback(engine::Ref* sender, unsigned int controlEvent);
    void btnStage3Callback(engine::Ref* sender, unsigned int controlEvent);
    void btnStage4Callback(engine::Ref* sender, unsigned int controlEvent);
    void btnStage5Callback(engine::Ref* sender, unsigned int controlEvent);
    void btnStage6Callback(engine::Ref* sender, unsigned int controlEvent);
    void btnLevelOneCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnLevelTwoCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnLevelThreeCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnLockedStageCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnLevelTwoLockedCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnLevelThreeLockedCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnLevelFourLockedCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnLevelFiveLockedCallback(engine::Ref* sender, unsigned int controlEvent);

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;

    RVSlideMenu* getSlideMenu() const { return slideMenu; }
    engine::Sprite* getLevelIndicator() const { return _levelIndicator; }
    engine::Node* getStagePopup() const { return stagePopup; }
    bool isStagePopupShown() const { return stagePopupShown; }
    int getChosenLevel() const { return chosenLevel; }
    // Level 2 to 6; null for any other level or when the file has no such member.
    engine::Node* getLevelButton(int level, bool locked) const;
    // Stage 1 to 6 of the stage pop-up last read.
    engine::Node* getStageButton(int stage, bool locked) const;

private:
    void openStagePopup(const PKLevelButtonRow& row);
    void tapLockedLevel(const PKLockedLevelRow& row);
    void showUnlockPopup(const PKLockedLevelRow& row);
    void offerUnlockOnReturn();
    engine::RefPtr<engine::Node>* memberSlot(const char* name);

    engine::RefPtr<RVSlideMenu> slideMenu;
    engine::RefPtr<engine::Sprite> _levelIndicator;
    // By level number (2 to 6) and stage number (1 to 6).
    engine::RefPtr<engine::Node> lockedLevels[kMaxLevel + 1];
    engine::RefPtr<engine::Node> unlockedLevels[kMaxLevel + 1];
    engine::RefPtr<engine::Node> lockedStages[kMaxStage + 1];
    engine::RefPtr<engine::Node> unlockedStages[kMaxStage + 1];
    engine::RefPtr<engine::Node> stagePopup;
    engine::RefPtr<engine::Node> _slideMenuContainer;
    bool stagePopupShown = false;
    int chosenLevel = 0;
};
