/*
 * Runs level selection from reading the scene file to starting a stage. Assigning the page
 * container during that read makes the four page files be read with this screen as owner, so their
 * lock buttons land in the slots by level; opening a stage pop-up fills the slots by stage in the
 * same way. Inventory balances decide which buttons show. chosenLevel ties the steps together: a
 * level button sets it, stage item names are built from it, and it outlasts play so that onEnter
 * can offer the next level on return.
 */
#include "menus/PKLevelSelectScene.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/Bridge.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/TextureCache.h"
#include "framework/UTUserDefaultsManager.h"
#include "framework/WBGoogleAnalyticsFactory.h"
#include "game/PKLevelLoadingScene.h"
#include "game/PKOverlayTouch.h"
#include "game/PKPopUpBase.h"
#include "game/PKSceneFile.h"
#include "menus/PKLevelSelectorLoader.h"
#include "model/PKModelGameController.h"
#include "store/StoreInventory.h"

using namespace engine;

const char* const PKLevelSelectScene::kClassName = "PKLevelSelectScene";

// A level button: the stage pop-up it opens.
struct PKLevelButtonRow {
    const char* action;
    const char* label;
    int level;
    const char* stagePopupFile;
};

// A padlocked level: what its tap reports and which completion chooses its pop-up.
struct PKLockedLevelRow {
    const char* action;
    const char* label;
    int level;
    // Held once the level before is completed: level 2 depends on stage_1_7.
    const char* completionItem;
    // Held once this level itself is unlocked; a balance above 0 replaces the padlock with the
    // open button.
    const char* unlockItem;
};

namespace {

const char* const kCircleSound = "audio/circle_button.mp3";
const char* const kLockedSound = "audio/level_and_stage_locked.mp3";
const char* const kMusic = "audio/music/select_level_stage.mp3";
const float kFade = 0.5f;
const float kShakeStep = 0.1f;
const float kShakeAngle = 15.0f;

// The level callbacks pick rows by position, so row 0 must stay level 1, row 1 level 2 and row 2
// level 3.
const PKLevelButtonRow kLevelButtons[] = {
    {"one", "Level 1 selected", 1, "PKStageSelectorLevel1.scnb"},
    {"two", "Level 2 selected", 2, "PKStageSelectorLevel2.scnb"},
    {"three", "Level 3 selected", 3, "PKStageSelectorLevel3.scnb"},
};

// Also picked by position in the locked-level callbacks. Levels 4 to 6 have no row, so their locks
// are never refreshed and no unlock is offered for them.
const PKLockedLevelRow kLockedLevels[] = {
    {"two", "Level 2 (locked) click", 2, "stage_1_7", "level_two"},
    {"three", "Level 3 (locked) click", 3, "stage_2_7", "level_three"},
};

// Position is the page index from 0, so the file at index 2 belongs to level 3.
const char* const kLevelPageFiles[PKLevelSelectScene::kLevelPages] = {
    "PKLevelSelectorLevel1.scnb", "PKLevelSelectorLevel2.scnb", "PKLevelSelectorLevel3.scnb",
    "PKLevelSelectorLevel4.scnb"};

// Indexed by level number to build member names: entry 4 gives _btnLevelFourLocked.
const char* const kLevelWords[PKLevelSelectScene::kMaxLevel + 1] = {"",     "One",  "Two", "Three",
                                                                    "Four", "Five", "Six"};

const PKButtonHandler kButtons[] = {
    {"btnBackCallback", scn_control_selector(PKLevelSelectScene::btnBackCallback)},
    {"btnLevel1Callback", scn_control_selector(PKLevelSelectScene::btnBackCallback)},
    {"btnStage1Callback", scn_control_selector(PKLevelSelectScene::btnStage1Callback)},
    {"btnStage2Callback", scn_control_selector(PKLevelSelectScene::btnStage2Callback)},
    {"btnStage3Callback", scn_control_selector(PKLevelSelectScene::btnStage3Callback)},
    {"btnStage4Callback", scn_control_selector(PKLevelSelectScene::btnStage4Callback)},
    {"btnStage5Callback", scn_control_selector(PKLevelSelectScene::btnStage5Callback)},
    {"btnStage6Callback", scn_control_selector(PKLevelSelectScene::btnStage6Callback)},
    {"btnLevelOneCallback", scn_control_selector(PKLevelSelectScene::btnLevelOneCallback)},
    {"btnLevelTwoCallback", scn_control_selector(PKLevelSelectScene::btnLevelTwoCallback)},
    {"btnLevelThreeCallback", scn_control_selector(PKLevelSelectScene::btnLevelThreeCallback)},
    {"btnLockedStageCallback", scn_control_selector(PKLevelSelectScene::btnLockedStageCallback)},
    {"btnLevelTwoLockedCallback", scn_control_selector(PKLevelSelectScene::btnLevelTwoLockedCallback)},
    {"btnLevelThreeLockedCallback", scn_control_selector(PKLevelSelectScene::btnLevelThreeLockedCallback)},
    {"btnLevelFourLockedCallback", scn_control_selector(PKLevelSelectScene::btnLevelFourLockedCallback)},
    {"btnLevelFiveLockedCallback", scn_control_selector(PKLevelSelectScene::btnLevelFiveLockedCallback)},
    {"btnLevelSixLockedCallback", scn_control_selector(PKLevelSelectScene::btnLevelFiveLockedCallback)},
};

int balanceOf(const std::string& item) { return store::StoreInventory::getInstance()->getItemBalance(item); }

// Builds the inventory id for a stage: level 2 and stage 7 give stage_2_7. Stage 7 has no button;
// its item marks the whole level as completed.
std::string stageItem(int level, int stage) {
    char id[32];
    std::snprintf(id, sizeof id, "stage_%d_%d", level, stage);
    return id;
}

// Frame numbers start at 1 and are padded to two digits, so frame 1 ends in _01.png and frame 18
// in _18.png.
std::string padlockFrame(int frame) {
    char file[64];
    std::snprintf(file, sizeof file, "common/anim_unlock/anim_unlock_padlock_%02d.png", frame);
    return file;
}

}  // namespace

Scene* PKLevelSelectScene::createScene() {
    return readWholeScene(kClassName, PKLevelSelectorLoader::loader(), "PKLevelSelector.scnb");
}

void PKLevelSelectScene::initParams() {
    RVBaseScene::initParams();
    stagePopupShown = false;
    // Zero means no level has been chosen yet, which makes offerUnlockOnReturn do nothing on the
    // first entry.
    chosenLevel = 0;
}

bool PKLevelSelectScene::setupViews() {
    if (!RVBaseScene::setupViews()) return false;
    WBGoogleAnalyticsFactory::NativeTrackEvent("screen", "level_selection",
                                               "User opened level selection screen", "0");
    return true;
}

void PKLevelSelectScene::onEnter() {
    bridge::sendMessage("showInterstitial", {{"to_be_called", "showInterstitial"}});
    bridge::sendMessage("hideBanner", {{"to_be_called", "hideBanner"}});
    RVBaseScene::onEnter();
    soundManager->playBackgroundMusic(kMusic);
    // Runs on each entry, including the return from a pushed level, when chosenLevel still holds
    // the level just played.
    offerUnlockOnReturn();
}

void PKLevelSelectScene::onExit() {
    RVBaseScene::onExit();
    soundManager->stopBackgroundMusic();
}

// The level count passed in is ignored: there is one page for each file. Needs _slideMenuContainer
// to be set already, and passes this screen as owner so that buttons inside the pages reach
// memberSlot and the callbacks.
void PKLevelSelectScene::createLevelsMenu(int) {
    Vector<Node*> pages;
    RefPtr<scenefile::ScnReader> reader;
    for (const char* file : kLevelPageFiles) {
        Node* page = readSceneFile(this, file, reader);
        // A page that cannot be read stays as an empty page, so pages still match levels.
        pages.pushBack(page ? page : Node::create());
    }
    slideMenu = RVSlideMenu::create(pages, SLIDE_HORIZONTAL);
    ENGINE_FAIL_IF(!slideMenu, , "PKLevelSelectScene: the level pages could not be built");
    slideMenu->setSlideMenuListener(this);
    _slideMenuContainer->addChild(slideMenu);
}

void PKLevelSelectScene::onPageChanged(int page) {
    soundManager->playEffect("audio/slide_level.mp3");
    auto* model = PKModelGameController::getInstance();
    // Pages count from 0 and levels from 1. With three levels in the model, page 2 shows the
    // picture of level 3, while page 3 would need level 4 and leaves the indicator as it was.
    if (!_levelIndicator || page + 1 > model->getNumLevels() || page < 0) return;
    if (Texture2D* texture =
            TextureCache::getInstance()->addImage(model->getLevelAt(page + 1).getResLevelIndicator()))
        _levelIndicator->setTexture(texture);
}

void PKLevelSelectScene::openStagePopup(const PKLevelButtonRow& row) {
    WBGoogleAnalyticsFactory::NativeTrackEvent("select_level", row.action, row.label, "0");
    soundManager->playEffect("audio/go_button.mp3");
    // Must be set before the pop-up is read and its locks are applied, since setLockedStages
    // builds the item names from it.
    chosenLevel = row.level;
    RefPtr<scenefile::ScnReader> reader;
    Node* popup = readSceneFile(this, row.stagePopupFile, reader);
    ENGINE_FAIL_IF(!popup, , "PKLevelSelectScene: no stage pop-up for level %d", row.level);
    stagePopup = popup;
    popup->setTag(kStagePopupTag);
    // Nothing below the pop-up takes a touch; its own buttons, drawn above, still do.
    attachSwallowingTouchListener(popup);
    // Reading the pop-up has just filled the stage slots with its buttons, so the locks can be
    // applied before it is first drawn.
    setLockedStages();
    addChild(popup, kPopupZOrder);
    stagePopupShown = true;
}

void PKLevelSelectScene::btnLevelOneCallback(Ref*, unsigned int) { openStagePopup(kLevelButtons[0]); }
void PKLevelSelectScene::btnLevelTwoCallback(Ref*, unsigned int) { openStagePopup(kLevelButtons[1]); }
void PKLevelSelectScene::btnLevelThreeCallback(Ref*, unsigned int) { openStagePopup(kLevelButtons[2]); }

void PKLevelSelectScene::fireGamePlay(int level, int stage) {
    WBGoogleAnalyticsFactory::NativeTrackEvent("fire_gameplay", "Level " + std::to_string(chosenLevel),
                                               "Stage " + std::to_string(stage), "0");
    soundManager->playEffect("audio/select_stage.mp3");
    // Closing the pop-up here means the screen comes back without it after play. popupDismissed
    // leaves chosenLevel alone, which the offer of the next level relies on.
    if (stagePopupShown) popupDismissed();
    log("%d, %d", level, stage);
    auto* model = PKModelGameController::getInstance();
    // Level and stage go into the model before the loading scene is created, so the selection is
    // in place from the start.
    model->setSelectedLevel(level);
    model->setSelectedPhase(stage);
    pushScene(PKLevelLoadingScene::createScene());
}

void PKLevelSelectScene::btnStage1Callback(Ref*, unsigned int) { fireGamePlay(chosenLevel, 1); }
void PKLevelSelectScene::btnStage2Callback(Ref*, unsigned int) { fireGamePlay(chosenLevel, 2); }
void PKLevelSelectScene::btnStage3Callback(Ref*, unsigned int) { fireGamePlay(chosenLevel, 3); }
void PKLevelSelectScene::btnStage4Callback(Ref*, unsigned int) { fireGamePlay(chosenLevel, 4); }
void PKLevelSelectScene::btnStage5Callback(Ref*, unsigned int) { fireGamePlay(chosenLevel, 5); }
void PKLevelSelectScene::btnStage6Callback(Ref*, unsigned int) { fireGamePlay(chosenLevel, 6); }

// Finds the stage pop-up by tag, so it also works when none is open, and then refreshes the level
// locks, since balances may have changed while a pop-up was up.
void PKLevelSelectScene::popupDismissed() {
    removeChildByTag(kStagePopupTag, true);
    stagePopup = nullptr;
    stagePopupShown = false;
    setLockedAndUnlockedLevels();
}

void PKLevelSelectScene::btnBackCallback(Ref*, unsigned int) {
    log("PKLevelSelectScene::back button Callback");
    soundManager->playEffect(kCircleSound);
    // With a stage pop-up open, back closes only that and stays on the screen. The member still
    // holds a reference, so detaching the pop-up does not destroy it here.
    if (stagePopup && stagePopupShown) {
        stagePopup->removeFromParent();
        stagePopupShown = false;
        return;
    }
    popLastScene();
}

// The back key closes an open stage pop-up through popupDismissed, which also refreshes the level
// locks; a second press leaves the screen.
void PKLevelSelectScene::onBackButtonReleased(Ref*) {
    log("PKLevelSelectScene::back button was released");
    soundManager->playEffect(kCircleSound);
    if (stagePopupShown) {
        popupDismissed();
        return;
    }
    popLastScene();
}

void PKLevelSelectScene::btnLockedStageCallback(Ref*, unsigned int) {
    soundManager->playEffect(kLockedSound);
}
// These padlocks have no row in kLockedLevels, so a tap on them does nothing, not even a sound.
void PKLevelSelectScene::btnLevelFourLockedCallback(Ref*, unsigned int) {}
void PKLevelSelectScene::btnLevelFiveLockedCallback(Ref*, unsigned int) {}

// Applies the inventory to levels 2 and 3. A slot may still be null when this runs, so each node
// is tested. An unlocked level fades its button in each time this is called; a locked one only has
// its padlock made visible again.
void PKLevelSelectScene::setLockedAndUnlockedLevels() {
    int balances[kMaxLevel + 1] = {};
    for (const auto& row : kLockedLevels) balances[row.level] = balanceOf(row.unlockItem);
    for (const auto& row : kLockedLevels) {
        Node* locked = lockedLevels[row.level];
        Node* unlocked = unlockedLevels[row.level];
        if (balances[row.level] > 0) {
            if (unlocked) {
                unlocked->setVisible(true);
                unlocked->runAction(FadeIn::create(kFade));
            }
            // Hide has to follow the fade; hiding first would leave nothing to see fading.
            if (locked) locked->runAction(Sequence::create(FadeOut::create(kFade), Hide::create()));
        } else if (locked) {
            locked->setVisible(true);
        }
    }
}

// Shows one button of each pair for stages 2 to 6 of chosenLevel; stage 1 is left as the file has
// it. For level 1, a balance of 1 for stage_1_3 shows the open button of stage 3 and hides its
// padlock.
void PKLevelSelectScene::setLockedStages() {
    int balances[kMaxStage + 1] = {};
    for (int stage = 2; stage <= kMaxStage; ++stage)
        balances[stage] = balanceOf(stageItem(chosenLevel, stage));
    for (int stage = 2; stage <= kMaxStage; ++stage) {
        Node* locked = lockedStages[stage];
        Node* unlocked = unlockedStages[stage];
        if (!locked) continue;
        const bool open = balances[stage] > 0;
        locked->setVisible(!open);
        if (unlocked) unlocked->setVisible(open);
    }
}

// Answers a tap on a padlock, or the automatic offer after a completed level, by shaking the
// padlock and then opening a pop-up. Without a padlock the pop-up opens at once.
void PKLevelSelectScene::tapLockedLevel(const PKLockedLevelRow& row) {
    Node* padlock = lockedLevels[row.level];
    // A second tap during the shake would open a second pop-up under the first.
    if (padlock && padlock->getActionByTag(kShakeTag)) return;
    WBGoogleAnalyticsFactory::NativeTrackEvent("locked_level", row.action, row.label, "0");
    PKModelGameController::getInstance()->setSelectedLevel(row.level);
    soundManager->playEffect(kLockedSound);
    if (!padlock) {
        log("PKLevelSelectScene: level %d has no padlock to shake", row.level);
        showUnlockPopup(row);
        return;
    }
    // The pop-up is chosen when the shake ends, not at the tap.
    WeakRef<PKLevelSelectScene> self(this);
    // The pointer stays valid until the shake ends because the rows live in a static table.
    const PKLockedLevelRow* chosen = &row;
    // Five turns of 0.1 seconds make a shake of half a second. It swings from 0 to 15 degrees
    // twice and ends at 0, leaving the padlock upright.
    Action* shake =
        Sequence::create(RotateTo::create(kShakeStep, 0), RotateTo::create(kShakeStep, kShakeAngle),
                         RotateTo::create(kShakeStep, 0), RotateTo::create(kShakeStep, kShakeAngle),
                         RotateTo::create(kShakeStep, 0), CallFunc::create([self, chosen] {
                             if (PKLevelSelectScene* screen = self.get()) screen->showUnlockPopup(*chosen);
                         }));
    // The tag is what the check at the top looks for, so it must be set for repeated taps to be
    // ignored.
    shake->setTag(kShakeTag);
    padlock->runAction(shake);
}

// For level 2, a balance of 1 for stage_1_7 opens the unlock pop-up, while 0 opens the one about
// completing the previous level.
void PKLevelSelectScene::showUnlockPopup(const PKLockedLevelRow& row) {
    const char* file =
        balanceOf(row.completionItem) > 0 ? "PKLevelUnlockPopup.scnb" : "PKCompletePreviousLevelPopup.scnb";
    PKPopUpBase* popup = PKPopUpBase::create(file);
    ENGINE_FAIL_IF(!popup, , "PKLevelSelectScene: the pop-up '%s' could not be built", file);
    addChild(popup, kPopupZOrder);
}

void PKLevelSelectScene::btnLevelTwoLockedCallback(Ref*, unsigned int) { tapLockedLevel(kLockedLevels[0]); }
void PKLevelSelectScene::btnLevelThreeLockedCallback(Ref*, unsigned int) { tapLockedLevel(kLockedLevels[1]); }

void PKLevelSelectScene::dismissPopupAfterLevelUnlocked(int level) {
    soundManager->playEffect("audio/unlock_padlock.mp3");
    // The bounds also protect the array index: other levels get the sound but no animation.
    if (level == 2 || level == 3) fireUnlockAnimation(lockedLevels[level]);
}

// Plays the opening padlock over the old one and refreshes the locks shortly after. With a null
// padlock or no sprite the animation is skipped, but the refresh still happens.
void PKLevelSelectScene::fireUnlockAnimation(Node* padlock) {
    // Both padlocks are hidden, not just the opened one. If level 2 was unlocked and level 3 was
    // not, the refresh brings the padlock of level 3 back.
    for (int level : {3, 2})
        if (lockedLevels[level]) lockedLevels[level]->setVisible(false);
    Sprite* sprite = padlock ? Sprite::create(padlockFrame(1)) : nullptr;
    if (sprite) {
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        sprite->setPosition(padlock->getPosition());
        Animation* animation = Animation::create();
        for (int frame = 1; frame <= kPadlockFrames; ++frame)
            animation->addSpriteFrameWithFile(padlockFrame(frame));
        // 2.0 seconds over 18 frames gives about 0.11 seconds a frame.
        animation->setDelayPerUnit(kUnlockFramesDuration / kPadlockFrames);
        animation->setLoops(1);
        sprite->runAction(Sequence::create(Animate::create(animation), FadeOut::create(kFade)));
    } else {
        log("PKLevelSelectScene: no padlock to animate");
    }
    // The refresh comes at 1.75 seconds, a quarter of a second before the last frame ends, so the
    // open button is already fading in as the padlock finishes.
    runAction(Sequence::create(DelayTime::create(kRefreshAfterUnlock),
                               CallFunc::create([this] { setLockedAndUnlockedLevels(); })));
    if (sprite) addChild(sprite, kUnlockSpriteZOrder);
}

// Offers the next level after a completed one. Returning from level 1 with stage_1_7 held,
// level_two not held and the level one flag true, it moves to page 2 and acts as if the padlock of
// level 2 had been tapped.
void PKLevelSelectScene::offerUnlockOnReturn() {
    const int level = chosenLevel;
    if (level <= 0 || balanceOf(stageItem(level, 7)) <= 0) return;
    const int next = level + 1;
    const PKLockedLevelRow* row = nullptr;
    for (const auto& locked : kLockedLevels)
        if (locked.level == next) row = &locked;
    // A level without a row counts as not owned: after level 3, next is 4, which is logged and
    // then dropped by the null check below.
    if ((row ? balanceOf(row->unlockItem) : 0) != 0) return;
    log("Moving to level %d", next);
    if (!row) return;
    auto* defaults = UTUserDefaultsManager::instance();
    const bool firstTime =
        next == 2 ? defaults->getIsLevelOneCompleted() : defaults->getIsLevelTwoCompleted();
    if (!firstTime) return;
    if (slideMenu)
        slideMenu->moveToPage(next, true);
    else
        log("PKLevelSelectScene: no level pages to move");
    tapLockedLevel(*row);
}

// Maps a member name from a scene file to its slot: _btnLevelTwoLocked gives lockedLevels[2] and
// _btnStage3Unlocked gives unlockedStages[3]. Levels start at 2 and stages at 1; an unknown name
// gives null.
RefPtr<Node>* PKLevelSelectScene::memberSlot(const char* name) {
    for (int level = 2; level <= kMaxLevel; ++level) {
        const std::string stem = std::string("_btnLevel") + kLevelWords[level];
        if (stem + "Locked" == name) return &lockedLevels[level];
        if (stem + "Unlocked" == name) return &unlockedLevels[level];
    }
    for (int stage = 1; stage <= kMaxStage; ++stage) {
        const std::string stem = "_btnStage" + std::to_string(stage);
        if (stem + "Locked" == name) return &lockedStages[stage];
        if (stem + "Unlocked" == name) return &unlockedStages[stage];
    }
    return nullptr;
}

Node* PKLevelSelectScene::getLevelButton(int level, bool locked) const {
    // Checked before indexing, as the arrays end at kMaxLevel.
    if (level < 2 || level > kMaxLevel) return nullptr;
    return locked ? lockedLevels[level] : unlockedLevels[level];
}

Node* PKLevelSelectScene::getStageButton(int stage, bool locked) const {
    if (stage < 1 || stage > kMaxStage) return nullptr;
    return locked ? lockedStages[stage] : unlockedStages[stage];
}

scenefile::SEL_MenuHandler PKLevelSelectScene::onResolveScnMenuItemSelector(Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_CallFuncN PKLevelSelectScene::onResolveScnCallFuncSelector(Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_ControlHandler PKLevelSelectScene::onResolveScnControlSelector(Ref* target, const char* name) {
    return resolveButton(kButtons, this, target, name);
}

// Called during the read of the main file, the level pages and the stage pop-ups alike. Each new
// stage pop-up overwrites the stage slots of the one before, and names without a slot are accepted
// and ignored.
bool PKLevelSelectScene::onAssignScnMemberVariable(Ref*, const char* name, Node* node) {
    if (std::strcmp(name, "_slideMenuContainer") == 0) {
        _slideMenuContainer = node;
        // The container is stored first because createLevelsMenu adds the slide menu to it. The
        // page files are read inside this call, so this method is entered again for their buttons.
        if (node) createLevelsMenu(PKModelGameController::getInstance()->getNumLevels());
    } else if (std::strcmp(name, "_levelIndicator") == 0) {
        _levelIndicator = dynamic_cast<Sprite*>(node);
        if (!_levelIndicator) log("PKLevelSelectScene: _levelIndicator is no sprite");
    } else if (RefPtr<Node>* slot = memberSlot(name)) {
        *slot = node;
    }
    return true;
}

// Applies the locks to the buttons assigned so far. Both calls skip empty slots, so it does not
// matter that no stage pop-up has been opened yet.
void PKLevelSelectScene::onNodeLoaded(Node*, scenefile::NodeLoader*) {
    setLockedAndUnlockedLevels();
    setLockedStages();
}
