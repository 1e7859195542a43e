/*
 * Shows a scene file as an overlay, with an optional armature above it, and turns its button
 * presses into steps of the stage flow. While the scene file loads, the reader asks this screen
 * for button handlers, found through kButtons, and hands it the nodes that receive score labels.
 * The handlers then act on the parent, which may be a stage overlay or a game scene, so they check
 * its type before using it. Since the parent is the screen's holder, handlers that go on using the
 * screen after calling the parent keep it alive with a RefGuard.
 */
#include "game/PKAnimationScreen.h"

#include <cstdlib>
#include <cstring>

#include "bridge/Bridge.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Label.h"
#include "framework/RVVisibleRect.h"
#include "framework/WBGoogleAnalyticsFactory.h"
#include "game/PKEndPhaseScene.h"
#include "game/PKGameScene.h"
#include "game/PKGlobalController.h"
#include "game/PKOverlayTouch.h"
#include "game/PKPhaseScene.h"
#include "game/PKPopUpBase.h"
#include "game/PKSceneFile.h"
#include "game/PKTextFormat.h"
#include "menus/PKMovieLibraryScene.h"
#include "model/PKBackendSettings.h"
#include "model/PKModelGameController.h"
#include "store/StoreInventory.h"

using namespace engine;

namespace {

const char* const kClickSound = "audio/circle_button.mp3";
const char* const kScoreFont = "bitmap_fonts/125pt_blue_score-export.fnt";
const char* const kCoinFont = "bitmap_fonts/160pt_yellow_total_score-export.fnt";

// The names on the left must match those in the scene files. Two of them, btnEndLevelNext and
// btnEndPopupMovieCallback, share one handler.
const PKButtonHandler kButtons[] = {
    {"animationFinished", scn_control_selector(PKAnimationScreen::animationFinished)},
    {"btnReplayCallback", scn_control_selector(PKAnimationScreen::btnReplayCallback)},
    {"btnShareCallback", scn_control_selector(PKAnimationScreen::btnShareCallback)},
    {"btnHomeCallback", scn_control_selector(PKAnimationScreen::btnHomeCallback)},
    {"btnTimeBuyCallback", scn_control_selector(PKAnimationScreen::btnTimeBuyCallback)},
    {"btnSolveBuyCallback", scn_control_selector(PKAnimationScreen::btnSolveBuyCallback)},
    {"btnEndLevelNext", scn_control_selector(PKAnimationScreen::btnEndLevelNext)},
    {"btnEndPopupMovieCallback", scn_control_selector(PKAnimationScreen::btnEndLevelNext)},
    {"btnGoToLibrary", scn_control_selector(PKAnimationScreen::btnGoToLibrary)},
};

// A score or balance label: "%d  PK" style text in a bitmap font, at half size, in `container`.
void addScoreLabel(Node* container, const char* font, const std::string& text) {
    // Without the font the container simply stays empty; the screen itself still opens.
    Label* label = Label::createWithBMFont(font, text, TextHAlignment::LEFT, 0, Vec2::ZERO);
    ENGINE_FAIL_IF(!label, , "PKAnimationScreen: no font %s", font);
    label->setScale(0.5f);
    container->addChild(label);
}

// The share dialog's web address on a server from the settings; "" when none is set.
std::string shareAddress(const std::string& server, const char* setting, const char* path) {
    // An unset server is logged and gives an empty address, and the share message is sent all the
    // same.
    ENGINE_FAIL_IF(server.empty(), "", "PKAnimationScreen: no %s setting for the share dialog", setting);
    return PKBackendSettings::join(server, path);
}

}  // namespace

PKAnimationScreen* PKAnimationScreen::create(const char* sceneFile, const char* animationFile,
                                             const char* armatureName) {
    return createWith<PKAnimationScreen>(
        [&](PKAnimationScreen* screen) { return screen->init(sceneFile, animationFile, armatureName); });
}

// The order matters: the state is reset and old children are removed before the scene file and the
// armature add new ones. A missing armature does not make init fail.
bool PKAnimationScreen::init(const char* sceneFile, const char* animationFile, const char* armatureName) {
    if (!RVBaseScene::init(Color4B(255, 255, 255, 0))) return false;
    initParams();
    removeAllChildren();
    this->sceneFile = sceneFile;
    readSceneFileInto(this, sceneFile, kSceneFileZOrder, reader);
    // Both names are dereferenced here, so a caller without an animation passes "" and not null.
    if (*animationFile && *armatureName) addArmature(animationFile, armatureName);
    attachSwallowingTouchListener(this);
    return true;
}

void PKAnimationScreen::addArmature(const char* animationFile, const char* armatureName) {
    log("Creating animation '%s'", animationFile);
    ArmatureDataManager::getInstance()->addArmatureFileInfo(animationFile);
    armature = Armature::create(armatureName);
    // On this exit armature stays null, which is why setAnimationPosition and setAnimationScale
    // test it.
    ENGINE_FAIL_IF(!armature, , "PKAnimationScreen: no armature '%s' in '%s'", armatureName, animationFile);
    armature->getAnimation()->playWithIndex(0);
    const Size visible = RVVisibleRect::getVisibleRect().size;
    // Centred across and at 0.4 of the height: for a visible area of 640 x 960 this is x = 320, y
    // = 480 - 96 = 384.
    armature->setPosition(visible.width / 2, visible.height / 2 - 0.1f * visible.height);
    addChild(armature, kArmatureZOrder);
}

void PKAnimationScreen::initParams() {
    RVBaseScene::initParams();
    finished = false;
}

void PKAnimationScreen::setAnimationPosition(const Vec2& position) {
    if (armature) armature->setPosition(position);
}

void PKAnimationScreen::setAnimationScale(float scale) {
    if (armature) armature->setScale(scale);
}

// Arms a single skip, which the next onTouchEnded uses up.
void PKAnimationScreen::skipAvaiable(float) { skip = true; }

// Ends the animation and, over a stage-clear overlay whose game is finished, moves the flow on. It
// serves as a button handler and is also called by onTouchEnded; the arguments are not used.
void PKAnimationScreen::animationFinished(Ref*, unsigned int) {
    soundManager->playEffect(kClickSound);
    stopAllActions();
    unscheduleAllCallbacks();
    // Set before the two checks below, so isFinished() answers true even when the flow stays where
    // it is.
    finished = true;
    ENGINE_FAIL_IF(!PKGlobalController::getInstance()->getCurrentGameFinished(), , "init game");
    log("current game finished");
    // Only the stage-clear overlay goes on from here; under the failed one the player chooses
    // replay or home.
    ENGINE_FAIL_IF(!dynamic_cast<PKEndPhaseScene*>(getParent()), ,
                   "PKAnimationScreen: finished, and not over a stage-clear overlay");
    moveFlowOn();
}

// Called after animationFinished has checked the parent's type; the unchecked cast below relies on
// that.
void PKAnimationScreen::moveFlowOn() {
    auto* overlay = static_cast<PKPhaseScene*>(getParent());
    // The calls on the overlay may drop its hold on this screen; the guard keeps the screen valid
    // up to removeFromParent().
    RefGuard guard(this);
    if (PKModelGameController::getInstance()->isCurrentPhaseLast()) {
        log("it was the last phase");
        soundManager->stopBackgroundMusic();
        overlay->fireEndLevelAnimation(nullptr, 0);
    } else {
        log("not the last phase");
        overlay->gotoNextPhase();
        soundManager->stopBackgroundMusic();
    }
    removeFromParent();
}

void PKAnimationScreen::btnReplayCallback(Ref* sender, unsigned int) {
    soundManager->playEffect(kClickSound);
    auto* overlay = dynamic_cast<PKPhaseScene*>(getParent());
    ENGINE_FAIL_IF(!overlay, , "PKAnimationScreen: replay, and not over a stage overlay");
    // The overlay removes itself and this screen with it: nothing of this screen is used after.
    overlay->btReplayCallback(sender);
}

void PKAnimationScreen::btnHomeCallback(Ref* sender, unsigned int) {
    RefGuard guard(this);
    // With a parent of another type the back step is skipped, but the screen still closes.
    if (auto* parent = dynamic_cast<RVBaseScene*>(getParent())) parent->onBackButtonReleased(sender);
    removeFromParent();
}

void PKAnimationScreen::btnShareCallback(Ref*, unsigned int) {
    soundManager->playEffect(kClickSound);
    // Loaded on each press, so the addresses come from the settings as they are at that moment.
    const PKBackendSettings settings = PKBackendSettings::load();
    bridge::sendMessage(
        "showFacebookDialog",
        {{"caption", "Pomkin Velmora's Vudidizer"},
         {"description", "\xC2\xBFHave you played the new Pomkin most challenging game? Now for free!"},
         {"name", "Pomkin"},
         {"link", shareAddress(settings.shareLinkBaseUrl, "share_link_base_url", "/pomkin.html")},
         {"picture",
          shareAddress(settings.shareFileBaseUrl, "share_file_base_url", "/img/icon_pomkin.png")}});
}

// One check covers both exchanges: while the time exchange is open, a press for the solve exchange
// does nothing either, not even a click sound.
void PKAnimationScreen::addExchange(const char* sceneFile) {
    PKPopUpBase* open = exchange.get();
    // The reference is weak, so it reads null once the popup is freed. The parent test also lets a
    // new one open when the old popup is detached but still held elsewhere.
    if (open && open->getParent() == this) return;
    soundManager->playEffect(kClickSound);
    PKPopUpBase* popup = PKPopUpBase::create(sceneFile);
    // A failed creation stores null, so the next press tries again.
    exchange = popup;
    if (popup) addChild(popup, kExchangeZOrder);
}

void PKAnimationScreen::btnTimeBuyCallback(Ref*, unsigned int) {
    addExchange("PKAcceleratorTimeExchange.scnb");
}

void PKAnimationScreen::btnSolveBuyCallback(Ref*, unsigned int) {
    addExchange("PKAcceleratorSolveExchange.scnb");
}

// Ends the level through whichever parent is there, a stage overlay or the game scene itself. With
// neither, it logs the case and still closes the screen.
void PKAnimationScreen::btnEndLevelNext(Ref*, unsigned int) {
    log("click on end level");
    RefGuard guard(this);
    if (auto* overlay = dynamic_cast<PKPhaseScene*>(getParent()))
        overlay->gotoEndLevel();
    else if (auto* game = dynamic_cast<PKGameScene*>(getParent()))
        game->gotoEndLevel(nullptr, 0);
    else
        log("PKAnimationScreen: end of level, and not over a stage overlay or a game scene");
    removeFromParent();
}

void PKAnimationScreen::btnGoToLibrary(Ref*, unsigned int) {
    // Pushed and not yet left: the library is on its way or shown.
    if (library.get()) return;
    // Sent after the check above, so repeated presses while the library is open count as one
    // click.
    WBGoogleAnalyticsFactory::NativeTrackEvent("movie_bonus", "library_click",
                                               "Library from Movie Bonus PopUp", "0");
    Scene* shown = PKMovieLibraryScene::createScene();
    // Held weakly: when the library scene is freed this reads null and the button works again. A
    // scene that could not be created leaves it null as well.
    library = shown;
    if (shown) pushScene(shown);
}

bool PKAnimationScreen::onTouchBegan(Touch*, Event*) { return true; }

void PKAnimationScreen::onTouchMoved(Touch*, Event*) {}

void PKAnimationScreen::onTouchEnded(Touch*, Event*) {
    // The flag is copied and cleared before the call, because animationFinished may remove this
    // screen and its members must not be touched afterwards. Clearing it also keeps a second touch
    // from skipping twice.
    const bool skipping = skip;
    skip = false;
    if (skipping) animationFinished(this, 0);
}

// Menu items and call functions get no handler from this screen; its buttons are wired as controls
// through onResolveScnControlSelector.
scenefile::SEL_MenuHandler PKAnimationScreen::onResolveScnMenuItemSelector(Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_CallFuncN PKAnimationScreen::onResolveScnCallFuncSelector(Ref*, const char*) {
    return nullptr;
}

// A new button needs an entry in kButtons and a method taking a Ref* and an unsigned int.
scenefile::SEL_ControlHandler PKAnimationScreen::onResolveScnControlSelector(Ref* target, const char* name) {
    return resolveButton(kButtons, this, target, name);
}

// Called with each named node as the scene file loads. The two known nodes are kept and serve as
// containers for a label made here; any other name is accepted and ignored.
bool PKAnimationScreen::onAssignScnMemberVariable(Ref*, const char* name, Node* node) {
    log("Assigning member variables from PKAnimationScreen");
    if (std::strcmp(name, "_labelStageScoreNode") == 0) {
        _labelStageScoreNode = node;
        // The stage's configured coin figure is not what the player is shown.
        const int score = 300 + static_cast<int>(lrand48() % 400);
        // The score lies between 300 and 699: a random 1234 leaves 34 after the division by 400,
        // and the label reads "+334  PK".
        addScoreLabel(node, kScoreFont, fillNumbers("+%d  PK", {score}));
    }
    if (std::strcmp(name, "_labelTotalCoinsNode") == 0) {
        _labelTotalCoinsNode = node;
        // The balance is read from the store at load time, so the label shows the coins held when
        // the screen was built.
        const int balance = store::StoreInventory::getInstance()->getItemBalance("pomkin_coins");
        addScoreLabel(node, kCoinFont, fillNumbers("%d  PK", {balance}));
    }
    return true;
}

void PKAnimationScreen::onNodeLoaded(Node*, scenefile::NodeLoader*) {}
