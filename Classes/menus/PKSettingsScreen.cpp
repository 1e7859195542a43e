/*
 * Runs the settings overlay, whose two sound switches share one implementation driven by
 * PKToggleRow. setupViews reads the scene file; as each toggle container is bound, its menu is
 * built at once from the current state of soundManager. A tap goes from the menu item through the
 * row's callback to toggle, which flips that same state. The instructions overlay is created up
 * front and added on demand, while the about pop-up is built anew at each tap. Every way out ends
 * in close, which takes the overlay off its parent.
 */
#include "menus/PKSettingsScreen.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "framework/RVVisibleRect.h"
#include "framework/WBGoogleAnalyticsFactory.h"
#include "game/PKOverlayTouch.h"
#include "game/PKPopUpBase.h"
#include "game/PKSceneFile.h"

using namespace engine;

// One of the two sound switches and its toggle.
struct PKToggleRow {
    // The scene file's member name for the node that receives the toggle; also used in the failure
    // messages.
    const char* container;
    const char* offImage;
    const char* onImage;
    // A member pointer, so that the row can be a constant and buildToggle can bind it to the
    // screen at hand.
    void (PKSettingsScreen::*callback)(Ref*);
    // The getter and setter must address the same setting, because toggle writes back the negation
    // of what isOn returns.
    bool (*isOn)(const UTSoundManager&);
    void (*set)(UTSoundManager&, bool);
};

namespace {

const char* const kCircleSound = "audio/circle_button.mp3";
const char* const kPillSound = "audio/pastilla_button.mp3";

const PKToggleRow kMusicToggle = {"_containerMusicToggle",
                                  "st_bt_music_off.png",
                                  "st_bt_music_on.png",
                                  &PKSettingsScreen::btnMusicCallback,
                                  [](const UTSoundManager& s) { return s.isMusicEnabled(); },
                                  [](UTSoundManager& s, bool on) { s.setMusicEnabled(on); }};
const PKToggleRow kEffectsToggle = {"_containerEffectsToggle",
                                    "st_bt_effects_off.png",
                                    "st_bt_effects_on.png",
                                    &PKSettingsScreen::btnEffectsCallback,
                                    [](const UTSoundManager& s) { return s.isSoundEnabled(); },
                                    [](UTSoundManager& s, bool on) { s.setSoundEnabled(on); }};

const PKButtonHandler kButtons[] = {
    {"btnBackCallback", scn_control_selector(PKSettingsScreen::btnBackCallback)},
    {"btnInstructionsCallback", scn_control_selector(PKSettingsScreen::btnInstructionsCallback)},
    {"btnAboutCallback", scn_control_selector(PKSettingsScreen::btnAboutCallback)},
};

}  // namespace

bool PKSettingsScreen::init() {
    // An alpha of 0 keeps the white background transparent, so the screen below stays visible
    // around the overlay.
    if (!RVBaseScene::init(Color4B(255, 255, 255, 0))) return false;
    attachSwallowingTouchListener(this);
    return true;
}

bool PKSettingsScreen::setupViews() {
    RVBaseScene::setupViews();
    WBGoogleAnalyticsFactory::NativeTrackEvent("screen", "settings", "User opened settings screen", "0");
    RefPtr<scenefile::ScnReader> reader;
    readSceneFileInto(this, "PKSettingsScreen.scnb", kSceneFileZOrder, reader);
    // Created here but not added: the reference held by instructions keeps it alive while it has
    // no parent. If creation fails, the rest of the screen still works and only the instructions
    // button has nothing to show.
    instructions = PKInstructionsScreen::create();
    if (instructions) instructions->setPosition(RVVisibleRect::leftBottom());
    return true;
}

void PKSettingsScreen::buildMusicToggleButton() { buildToggle(kMusicToggle, _containerMusicToggle); }
void PKSettingsScreen::buildEffectsToggleButton() { buildToggle(kEffectsToggle, _containerEffectsToggle); }

void PKSettingsScreen::buildToggle(const PKToggleRow& row, Node* container) {
    ENGINE_FAIL_IF(!container, , "PKSettingsScreen: no container for %s", row.container);
    // The same image serves the normal and the pressed state, so pressing does not change the
    // picture; only the switch does.
    MenuItemImage* off = MenuItemImage::create(row.offImage, row.offImage);
    MenuItemImage* on = MenuItemImage::create(row.onImage, row.onImage);
    ENGINE_FAIL_IF(!off || !on, , "PKSettingsScreen: the images of %s are missing", row.container);
    // Copied out so that the lambda captures the pointer itself and not the row reference.
    auto callback = row.callback;
    MenuItemToggle* toggleItem = MenuItemToggle::createWithCallback(
        [this, callback](Ref* sender) { (this->*callback)(sender); }, off, on, nullptr);
    // The index follows the argument order above: 0 is off, 1 is on. With music enabled, isOn
    // gives true and the item starts on its "on" image.
    toggleItem->setSelectedIndex(row.isOn(*soundManager) ? 1 : 0);
    Menu* menu = Menu::createWithItem(toggleItem);
    menu->setPosition(RVVisibleRect::leftBottom());
    container->addChild(menu, kToggleZOrder);
}

void PKSettingsScreen::toggle(const PKToggleRow& row) {
    // The click comes before the switch: turning effects off is heard, turning them on is not.
    soundManager->playEffect(kPillSound);
    // The new value comes from the sound manager, not from the item's index. The two agree because
    // the item started from the same state and both flip once per tap.
    row.set(*soundManager, !row.isOn(*soundManager));
}

void PKSettingsScreen::btnMusicCallback(Ref*) { toggle(kMusicToggle); }
void PKSettingsScreen::btnEffectsCallback(Ref*) { toggle(kEffectsToggle); }

void PKSettingsScreen::btnInstructionsCallback(Ref*, unsigned int) {
    soundManager->playEffect(kPillSound);
    // A parent means the instructions are already on screen; adding the same node a second time is
    // refused. The click has been heard by then in either case.
    ENGINE_FAIL_IF(!instructions || instructions->getParent(), , "PKSettingsScreen: no instructions to show");
    addChild(instructions, kOverlayZOrder);
}

void PKSettingsScreen::btnAboutCallback(Ref*, unsigned int) {
    soundManager->playEffect(kPillSound);
    // A new pop-up for each tap, handed over to the child list; unlike the instructions, no member
    // keeps it.
    PKPopUpBase* about = PKPopUpBase::create("PKAbout.scnb");
    ENGINE_FAIL_IF(!about, , "PKSettingsScreen: the about pop-up could not be built");
    addChild(about, kOverlayZOrder);
}

void PKSettingsScreen::btnBackCallback(Ref*, unsigned int) {
    soundManager->playEffect(kCircleSound);
    // The parent must be told before close, since getParent gives null once the overlay has been
    // removed. A parent that is no RVBaseScene is simply not notified.
    if (auto* parent = dynamic_cast<RVBaseScene*>(getParent())) parent->popupDismissed();
    close();
}

// The parent takes the same key in its own handler and brings its state up to date there.
void PKSettingsScreen::onBackButtonReleased(Ref*) {
    soundManager->playEffect(kCircleSound);
    close();
}

void PKSettingsScreen::onMenuButtonReleased(Ref*) {
    soundManager->playEffect(kCircleSound);
    close();
}

void PKSettingsScreen::close() {
    // The parent may hold the last reference, so removal alone could destroy this object while its
    // own method is still running; the guard postpones that until close returns.
    RefGuard guard(this);
    removeFromParent();
}

scenefile::SEL_MenuHandler PKSettingsScreen::onResolveScnMenuItemSelector(Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_CallFuncN PKSettingsScreen::onResolveScnCallFuncSelector(Ref*, const char*) { return nullptr; }

scenefile::SEL_ControlHandler PKSettingsScreen::onResolveScnControlSelector(Ref* target, const char* name) {
    return resolveButton(kButtons, this, target, name);
}

// Each container is stored before its build method runs, because that method reads the member and
// not the node passed here. A null node ends in buildToggle's failure message; other names are
// accepted and ignored.
bool PKSettingsScreen::onAssignScnMemberVariable(Ref*, const char* name, Node* node) {
    log("pMemberVariableName: %s", name);
    if (std::strcmp(name, kMusicToggle.container) == 0) {
        _containerMusicToggle = node;
        buildMusicToggleButton();
    } else if (std::strcmp(name, kEffectsToggle.container) == 0) {
        _containerEffectsToggle = node;
        buildEffectsToggleButton();
    }
    return true;
}

void PKSettingsScreen::onNodeLoaded(Node*, scenefile::NodeLoader*) { log("PKSettingsScreen: file loaded"); }
