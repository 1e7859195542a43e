/*
 * Shows the pause menu as a child over the scene it pauses and turns its buttons into calls on
 * that parent. The scene file names the handlers, which are looked up in one table. Resume and
 * back tell the parent that the overlay was dismissed, replay restarts the game and home leaves
 * the stage. The parent is reached through getParent(), so it has to be used before the overlay
 * removes itself.
 */
#include "game/PKPauseScreen.h"

#include <cstring>

#include "bridge/Bridge.h"
#include "engine/base/Log.h"
#include "framework/WBGoogleAnalyticsFactory.h"
#include "game/PKGameScene.h"
#include "game/PKOverlayTouch.h"
#include "game/PKSceneFile.h"

using namespace engine;

namespace {

const char* const kPillSound = "audio/pastilla_button.mp3";
const char* const kClickSound = "audio/circle_button.mp3";

// The strings are the handler names looked up for the scene file's buttons, so they have to match
// that file even if a method here is renamed.
const PKButtonHandler kButtons[] = {
    {"btnResumeCallback", scn_control_selector(PKPauseScreen::btnResumeCallback)},
    {"btnReplayCallback", scn_control_selector(PKPauseScreen::btnReplayCallback)},
    {"btnHomeCallback", scn_control_selector(PKPauseScreen::btnHomeCallback)},
    {"btnFacebookRequestCallback", scn_control_selector(PKPauseScreen::btnFacebookRequestCallback)},
    {"btnBackCallback", scn_control_selector(PKPauseScreen::btnBackCallback)},
};

// Uses no member of the screen, so the handlers can still call it after the overlay has been
// removed.
void pauseEvent(const char* label) {
    WBGoogleAnalyticsFactory::NativeTrackEvent("pause_button", "click", label, "0");
}

}  // namespace

bool PKPauseScreen::init() {
    // Alpha 0 makes the white background fully transparent.
    if (!RVBaseScene::init(Color4B(255, 255, 255, 0))) return false;
    attachSwallowingTouchListener(this);
    return true;
}

bool PKPauseScreen::setupViews() {
    if (!RVBaseScene::setupViews()) return false;
    WBGoogleAnalyticsFactory::NativeTrackEvent("screen", "pause", "User in pause screen", "0");
    readSceneFileInto(this, "PKPauseScreen.scnb", kSceneFileZOrder, reader);
    return true;
}

void PKPauseScreen::resumeThroughParent() {
    // Removal drops the parent's reference, which may be the last one; the guard keeps the screen
    // alive until this method returns. The parent is told first because getParent() gives null
    // after the removal.
    RefGuard guard(this);
    if (auto* parent = dynamic_cast<RVBaseScene*>(getParent())) parent->popupDismissed();
    removeFromParent();
}

void PKPauseScreen::btnResumeCallback(Ref*, unsigned int) {
    soundManager->playEffect(kPillSound);
    resumeThroughParent();
    pauseEvent("Resume pressed from pause menu");
}

void PKPauseScreen::btnReplayCallback(Ref*, unsigned int) {
    soundManager->playEffect(kPillSound);
    // Holds the screen through playAgain and its own removal, whatever the restart does to the
    // scene's children. Over another kind of parent nothing restarts, but the menu still closes.
    RefGuard guard(this);
    auto* game = dynamic_cast<PKGameScene*>(getParent());
    if (game)
        game->playAgain();
    else
        log("PKPauseScreen: replay, and not over a game scene");
    removeFromParent();
    pauseEvent("Replay pressed from pause menu");
}

void PKPauseScreen::btnHomeCallback(Ref*, unsigned int) {
    soundManager->playEffect(kPillSound);
    // The stage's way out acts once, however many fingers press.
    if (auto* game = dynamic_cast<PKGameScene*>(getParent()))
        game->leaveStage();
    else
        popLastScene();
    pauseEvent("Home pressed from pause menu");
}

void PKPauseScreen::btnFacebookRequestCallback(Ref*, unsigned int) {
    soundManager->playEffect(kPillSound);
    // The menu stays open: the request only goes out over the bridge.
    bridge::sendMessage("doFacebookLogin");
    pauseEvent("Facebook Request pressed from pause menu");
}

void PKPauseScreen::btnBackCallback(Ref*, unsigned int) {
    soundManager->playEffect(kClickSound);
    resumeThroughParent();
}

void PKPauseScreen::onBackButtonReleased(Ref*) {
    // Only the overlay goes: the game scene sees the same key next and resumes itself.
    soundManager->playEffect(kClickSound);
    // Kept as the last step, since the screen may be destroyed by it.
    removeFromParent();
}

scenefile::SEL_MenuHandler PKPauseScreen::onResolveScnMenuItemSelector(Ref*, const char*) { return nullptr; }

scenefile::SEL_CallFuncN PKPauseScreen::onResolveScnCallFuncSelector(Ref*, const char*) { return nullptr; }

scenefile::SEL_ControlHandler PKPauseScreen::onResolveScnControlSelector(Ref* target, const char* name) {
    return resolveButton(kButtons, this, target, name);
}

// Claims every name but stores nothing, so the screen holds no pointers of its own to the file's
// nodes.
bool PKPauseScreen::onAssignScnMemberVariable(Ref*, const char*, Node*) { return true; }

void PKPauseScreen::onNodeLoaded(Node*, scenefile::NodeLoader*) {}
