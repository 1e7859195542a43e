/*
 * Drives a modal pop-up from the names in its scene file. While init reads the file, known member
 * names are bound and filled from the coin balance and the selected level, and button names are
 * resolved to handlers through a table. The handlers then close the pop-up, buy a level or swap
 * coins for accelerators in the store. Closing tells the parent first and removes the node last,
 * because the parent link is needed for the call. The balance is read from the store when needed
 * and not cached here.
 */
#include "game/PKPopUpBase.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "framework/RVVisibleRect.h"
#include "framework/WBGoogleAnalyticsFactory.h"
#include "game/PKFailureText.h"
#include "game/PKGameScene.h"
#include "game/PKOverlayTouch.h"
#include "game/PKSceneFile.h"
#include "game/PKTextFormat.h"
#include "menus/PKLevelSelectScene.h"
#include "model/PKModelGameController.h"
#include "scenefile/ScnLocalizationManager.h"
#include "store/StoreInventory.h"
#include "store/StoreLog.h"

using namespace engine;

// One coin-for-accelerator exchange button. The labels carry the number in the button's name,
// which is the price for every button but the single solve (3 coins).
struct PKExchange {
    const char* button;
    // Coins taken for the whole row.
    int price;
    const char* item;
    // Items given for the whole price, not per coin: 15 coins in the time row give 18.
    int count;
    // Event action shared by the attempt and the success report, which differ in their label.
    const char* action;
    const char* attemptLabel;
    const char* successLabel;
};

namespace {

const char* const kCoins = "pomkin_coins";
const char* const kCoinFont = "bitmap_fonts/160pt_yellow_total_score-export.fnt";
const char* const kCloseSound = "audio/circle_button.mp3";
const char* const kPillSound = "audio/pastilla_button.mp3";
const char* const kExchangeCategory = "accelerator_exchange";

// The callbacks below pick rows by fixed index, 0 to 7, so rows cannot be moved without changing
// them. Price and count are independent: row 1 takes 5 coins for 6 accelerator_time, row 5 takes
// 15 coins for 6 accelerator_solve.
const PKExchange kExchanges[] = {
    {"btnExchange1TimeCallback", 1, "accelerator_time", 1, "time_1_click",
     "User try to obtain 1 extra time accelerator", "User obtain 1 extra time accelerators"},
    {"btnExchange5TimeCallback", 5, "accelerator_time", 6, "time_5_click",
     "User try to obtain 5 extra time accelerator", "User obtain 5 extra time accelerators"},
    {"btnExchange10TimeCallback", 10, "accelerator_time", 12, "time_10_click",
     "User try to obtain 10 extra time accelerator", "User obtain 10 extra time accelerators"},
    {"btnExchange15TimeCallback", 15, "accelerator_time", 18, "time_15_click",
     "User try to obtain 15 extra time accelerator", "User obtain 15 extra time accelerators"},
    {"btnExchange1Callback", 3, "accelerator_solve", 1, "solve_1_click",
     "User try to obtain 1 solve accelerator", "User obtain 1 solve accelerators"},
    {"btnExchange15Callback", 15, "accelerator_solve", 6, "solve_15_click",
     "User try to obtain 15 solve accelerator", "User obtain 15 solve accelerators"},
    {"btnExchange30Callback", 30, "accelerator_solve", 14, "solve_30_click",
     "User try to obtain 30 solve accelerator", "User obtain 30 solve accelerators"},
    {"btnExchange50Callback", 50, "accelerator_solve", 20, "solve_50_click",
     "User try to obtain 50 solve accelerator", "User obtain 50 solve accelerators"},
};

// Close and back share one handler. A new button needs a row here as well as a method, or its name
// resolves to null.
const PKButtonHandler kButtons[] = {
    {"btnCloseCallback", scn_control_selector(PKPopUpBase::btnBackCallback)},
    {"btnBackCallback", scn_control_selector(PKPopUpBase::btnBackCallback)},
    {"btnUnlockLevel", scn_control_selector(PKPopUpBase::btnUnlockLevel)},
    {"btnExchange1Callback", scn_control_selector(PKPopUpBase::btnExchange1Callback)},
    {"btnExchange15Callback", scn_control_selector(PKPopUpBase::btnExchange15Callback)},
    {"btnExchange30Callback", scn_control_selector(PKPopUpBase::btnExchange30Callback)},
    {"btnExchange50Callback", scn_control_selector(PKPopUpBase::btnExchange50Callback)},
    {"btnExchange1TimeCallback", scn_control_selector(PKPopUpBase::btnExchange1TimeCallback)},
    {"btnExchange5TimeCallback", scn_control_selector(PKPopUpBase::btnExchange5TimeCallback)},
    {"btnExchange10TimeCallback", scn_control_selector(PKPopUpBase::btnExchange10TimeCallback)},
    {"btnExchange15TimeCallback", scn_control_selector(PKPopUpBase::btnExchange15TimeCallback)},
};

// Levels bought with coins, by the selected level's ordinal.
const char* unlockItemOfOrdinal(int ordinal) {
    // Keyed by the level that is selected, not the one bought: ordinal 1 buys level_two. Ordinals
    // other than 1 and 2 have nothing for sale.
    switch (ordinal) {
        case 1:
            return "level_two";
        case 2:
            return "level_three";
        default:
            return nullptr;
    }
}

int coinBalance() { return store::StoreInventory::getInstance()->getItemBalance(kCoins); }

}  // namespace

PKPopUpBase* PKPopUpBase::create(const char* sceneFile) {
    return createWith<PKPopUpBase>([&](PKPopUpBase* popup) { return popup->init(sceneFile); });
}

bool PKPopUpBase::init(const char* sceneFile) {
    // Not RVBaseScene::init: a pop-up keeps its default position, has no progress overlay and
    // no per-frame update.
    const Size visible = RVVisibleRect::getVisibleRect().size;
    // Alpha 0 keeps the layer itself unseen while it spans the visible area.
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 0), visible.width, visible.height)) return false;
    initParams();
    setupViews();
    setKeypadEnabled(true);
    this->sceneFile = sceneFile;
    // The pop-up is the owner of the file, so the resolve and assign methods below run during this
    // call, before init returns.
    readSceneFileInto(this, sceneFile, kSceneFileZOrder, reader);
    attachSwallowingTouchListener(this);
    return true;
}

// The views come from the scene file, so there is nothing to build in code.
bool PKPopUpBase::setupViews() { return true; }

void PKPopUpBase::onKeyReleased(EventKeyboard::KeyCode code, Event* event) {
    if (code != EventKeyboard::KeyCode::KEY_ESCAPE) return;
    // The screens below get the same press next; a stage below must not leave on it too.
    WeakRef<PKGameScene> stage;
    // The stage is looked up before closing, since a removed pop-up has no parent to climb from.
    // The nearest game scene wins.
    for (Node* node = getParent(); node && !stage.get(); node = node->getParent())
        stage = dynamic_cast<PKGameScene*>(node);
    onBackButtonReleased(this);
    // Just locals are used from here on, as the pop-up may be gone; the weak reference is null if
    // the stage went with it.
    if (PKGameScene* game = stage.get()) game->keyPressTakenAbove(event);
}

void PKPopUpBase::onBackButtonReleased(Ref*) { btnBackCallback(this, 0); }

void PKPopUpBase::btnBackCallback(Ref*, unsigned int) {
    soundManager->playEffect(kCloseSound);
    RefGuard guard(this);
    // Told before the removal, while getParent still answers the screen below. The guard keeps
    // this object alive through both steps.
    if (auto* parent = dynamic_cast<RVBaseScene*>(getParent())) parent->popupDismissed();
    removeFromParent();
}

void PKPopUpBase::btnUnlockLevel(Ref*, unsigned int) {
    soundManager->playEffect(kPillSound);
    const PKLevel level = PKModelGameController::getInstance()->getSelectedLevel();
    const char* item = unlockItemOfOrdinal(level.getOrdinal());
    // Without an item for this level the press ends with its click sound.
    if (!item) return;
    auto* levelSelect = dynamic_cast<PKLevelSelectScene*>(getParent());
    // Checked before the purchase, so no coins are spent when the parent could not show the
    // unlocked level.
    ENGINE_FAIL_IF(!levelSelect, , "PKPopUpBase: the unlock pop-up is not on level selection");
    store::StoreError error;
    store::StoreInventory::getInstance()->buyItem(item, &error);
    if (error) {
        store::logError("PKLevelSelectScene::buyItem", error);
        showFailureText(this, kUnlockFailedText);
        return;
    }
    RefGuard guard(this);
    // The store sold the level after the selected one: with ordinal 1 selected, level 2 is
    // reported. The parent hears of it before the pop-up leaves.
    levelSelect->dismissPopupAfterLevelUnlocked(level.getOrdinal() + 1);
    removeFromParent();
}

// Runs one row: report the attempt, check the balance, swap in the store, report the success. The
// attempt event and the sound come before the check, so a press without enough coins is counted as
// an attempt too.
void PKPopUpBase::exchange(const PKExchange& row) {
    WBGoogleAnalyticsFactory::NativeTrackEvent(kExchangeCategory, row.action, row.attemptLabel, "0");
    soundManager->playEffect(kPillSound);
    // A balance equal to the price is enough. Too few coins end here with a log line and no
    // failure text.
    ENGINE_FAIL_IF(coinBalance() < row.price, , "Not enough pomkin coins");
    // One stored change: a failure or a crash can never take the coins without giving the item.
    store::StoreError error;
    store::StoreInventory::getInstance()->exchangeItems(kCoins, row.price, row.item, row.count, &error);
    if (error) {
        store::logError("PKGameScene::takeItem", error);
        showFailureText(this, kExchangeFailedText);
        return;
    }
    WBGoogleAnalyticsFactory::NativeTrackEvent(kExchangeCategory, row.action, row.successLabel, "0");
    // The coins have changed, so the number on screen is drawn again from the store.
    updateCurrentPK();
}

void PKPopUpBase::btnExchange1TimeCallback(Ref*, unsigned int) { exchange(kExchanges[0]); }
void PKPopUpBase::btnExchange5TimeCallback(Ref*, unsigned int) { exchange(kExchanges[1]); }
void PKPopUpBase::btnExchange10TimeCallback(Ref*, unsigned int) { exchange(kExchanges[2]); }
void PKPopUpBase::btnExchange15TimeCallback(Ref*, unsigned int) { exchange(kExchanges[3]); }
void PKPopUpBase::btnExchange1Callback(Ref*, unsigned int) { exchange(kExchanges[4]); }
void PKPopUpBase::btnExchange15Callback(Ref*, unsigned int) { exchange(kExchanges[5]); }
void PKPopUpBase::btnExchange30Callback(Ref*, unsigned int) { exchange(kExchanges[6]); }
void PKPopUpBase::btnExchange50Callback(Ref*, unsigned int) { exchange(kExchanges[7]); }

void PKPopUpBase::updateCurrentPK() {
    const int balance = coinBalance();
    ENGINE_FAIL_IF(!_labelCurrentPK, , "PKPopUpBase: no _labelCurrentPK to show %d  PK", balance);
    const std::string text = fillNumbers("%d  PK", {balance});
    Label* label = Label::createWithBMFont(kCoinFont, text, TextHAlignment::LEFT, 0, Vec2::ZERO);
    log("%d  PK", balance);
    // The old number must go first, or each exchange would stack another label on the one before.
    _labelCurrentPK->removeAllChildren();
    ENGINE_FAIL_IF(!label, , "PKPopUpBase: no font %s", kCoinFont);
    label->setScale(0.5f);
    _labelCurrentPK->addChild(label);
}

void PKPopUpBase::disableUnlockButtonIfNecessary() {
    if (!_unlockLevelBtn) return;
    // Exactly the price is enough: 10 coins at a price of 10 leave the button enabled.
    if (coinBalance() >= PKModelGameController::getInstance()->getSelectedLevel().getPrice()) return;
    _unlockLevelBtn->setEnabled(false);
    _unlockLevelBtn->setHighlighted(false);
    _unlockLevelBtn->setOpacity(kDisabledOpacity);
}

void PKPopUpBase::bindUnlockButton(Node* node) {
    auto* button = dynamic_cast<Control*>(node);
    ENGINE_FAIL_IF(!button, , "PKPopUpBase: _unlockLevelBtn is not a button");
    _unlockLevelBtn = button;
    // The check needs the button stored above and sets its first state while the file is still
    // being read.
    disableUnlockButtonIfNecessary();
}

void PKPopUpBase::bindCompletePreviousLevel(Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    ENGINE_FAIL_IF(!label, , "PKPopUpBase: _labelCompletePreviousLevel is not a text label");
    _labelCompletePreviousLevel = label;
    const int ordinal = PKModelGameController::getInstance()->getSelectedLevel().getOrdinal();
    // The label's own text is the template: for ordinal 2 the first "%d" becomes 2 and the next 3.
    // The result replaces the template, so a later call would not find those placeholders again.
    label->setString(fillNumbers(label->getString(), {ordinal, ordinal + 1}));
}

void PKPopUpBase::bindUnlockLevel(Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    ENGINE_FAIL_IF(!label, , "PKPopUpBase: _labelUnlockLevel is not a text label");
    _labelUnlockLevel = label;
    const int balance = coinBalance();
    const int price = PKModelGameController::getInstance()->getSelectedLevel().getPrice();
    auto* texts = scenefile::ScnLocalizationManager::sharedManager();
    // With 4 coins at a price of 10 the text gets 4 and the missing 6; with 12 coins the other
    // text gets 12 alone. Equality counts as enough, in step with disableUnlockButtonIfNecessary.
    label->setString(balance < price
                         ? fillNumbers(texts->localizedStringForKey("popup_unlock_lack_of_coins"),
                                       {balance, price - balance})
                         : fillNumbers(texts->localizedStringForKey("popup_unlock_enough_coins"), {balance}));
}

scenefile::SEL_MenuHandler PKPopUpBase::onResolveScnMenuItemSelector(Ref*, const char*) { return nullptr; }

scenefile::SEL_CallFuncN PKPopUpBase::onResolveScnCallFuncSelector(Ref*, const char*) { return nullptr; }

scenefile::SEL_ControlHandler PKPopUpBase::onResolveScnControlSelector(Ref* target, const char* name) {
    return resolveButton(kButtons, this, target, name);
}

bool PKPopUpBase::onAssignScnMemberVariable(Ref*, const char* name, Node* node) {
    if (std::strcmp(name, "_unlockLevelBtn") == 0) bindUnlockButton(node);
    if (std::strcmp(name, "_labelCurrentPK") == 0) {
        // Stored before the update, which hangs the number under this node.
        _labelCurrentPK = node;
        updateCurrentPK();
    }
    if (std::strcmp(name, "_labelCompletePreviousLevel") == 0) bindCompletePreviousLevel(node);
    if (std::strcmp(name, "_labelUnlockLevel") == 0) bindUnlockLevel(node);
    // Names that match none of the four are answered with true as well and leave the members
    // untouched.
    return true;
}

void PKPopUpBase::onNodeLoaded(Node*, scenefile::NodeLoader*) {}
