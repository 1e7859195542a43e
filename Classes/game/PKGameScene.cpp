/*
 * Carries what all kinds of stage share: the intro, the character, the counters, the accelerators,
 * the overlays and the end of a stage. A stage state steers it: NotStarted under the intro,
 * Playing once resumed, Stopped while an overlay holds play, Ended when the result is known. The
 * buttons and keys test that state before they act, and the board's input and freeze are switched
 * along with it. A kind adds its controller and board in its own init, calls gameFinished once for
 * a result, and playAgain takes the scene back to Playing.
 */
#include "game/PKGameScene.h"

#include <cstdlib>
#include <cstring>

#include "3_Gameplay_New/RVGBaseGamePlay.h"
#include "bridge/Bridge.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animate.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextureCache.h"
#include "framework/RVVisibleRect.h"
#include "framework/WBGoogleAnalyticsFactory.h"
#include "game/PKBeginPhaseScene.h"
#include "game/PKEndPhaseScene.h"
#include "game/PKFailureText.h"
#include "game/PKGlobalController.h"
#include "game/PKLevelLoadingScene.h"
#include "game/PKPauseScreen.h"
#include "game/PKPhaseFailed.h"
#include "game/PKPopUpBase.h"
#include "game/PKSceneFile.h"
#include "menus/PKSettingsScreen.h"
#include "model/PKModelGameController.h"
#include "scenefile/NodeLoaderLibrary.h"
#include "scenefile/ScnReader.h"
#include "store/StoreInventory.h"
#include "store/StoreLog.h"

using engine::Node;
using engine::Ref;

namespace {

const char* const kClickSound = "audio/circle_button.mp3";
const char* const kAcceleratorSound = "audio/time_resove_repeat_buttons.mp3";
const char* const kCoinsItem = "pomkin_coins";
const char* const kTimeItem = "accelerator_time";
const char* const kSolveItem = "accelerator_solve";
// The stage-end timers' keys.
const char* const kEndStageKey = "fireEndStagePopup";
// playAgain cancels the timers by these keys, so scheduling and cancelling have to use the same
// ones.
const char* const kStageFailedKey = "fireStageFailedPopup";

// One row of the counter table; the member pointer lets a single static table serve whichever
// scene is running.
struct Counter {
    engine::RefPtr<Node> PKGameScene::*node;
    const char* itemId;
    const char* format;
    const char* font;
    float scale;
};

// The message name is sent a second time as the "to_be_called" parameter.
void sendToPlatform(const char* name) { bridge::sendMessage(name, {{"to_be_called", name}}); }

void track(const char* category, const char* action, const char* label) {
    WBGoogleAnalyticsFactory::NativeTrackEvent(category, action, label, "0");
}

int balanceOf(const char* itemId) { return store::StoreInventory::getInstance()->getItemBalance(itemId); }

}  // namespace

// The x is cut to a whole number, the y lies a fifth of the visible height up. With the origin at
// 0 and a visible size of 640 by 1136, a board 501 wide gets x = 69 (from 69.5) and y = 227.2.
engine::Vec2 PKGameScene::boardPosition(const engine::Size& boardSize) {
    engine::Rect visible = RVVisibleRect::getVisibleRect();
    float right = visible.origin.x + visible.size.width;
    return engine::Vec2(static_cast<float>(static_cast<int>((right - boardSize.width) / 2)),
                        visible.origin.y + 0.2f * visible.size.height);
}

engine::Scene* PKGameScene::readKindScene(const char* className, scenefile::NodeLoader* loader) {
    scenefile::NodeLoaderLibrary* library = scenefile::NodeLoaderLibrary::getInstance();
    // Registered before the file is read, because the reader looks up the loader for the class
    // named there. "PKGamePatternScene" is read from "PKGamePatternScene.scnb".
    library->registerNodeLoader(className, loader);
    // The scene's nodes keep their timeline managers; the reader is done once the file is read.
    auto* reader = new scenefile::ScnReader(library);
    reader->autorelease();
    std::string file = std::string(className) + ".scnb";
    engine::Scene* scene = reader->createSceneWithNodeGraphFromFile(file.c_str());
    ENGINE_FAIL_IF(!scene, nullptr, "%s::createScene: cannot read %s", className, file.c_str());
    return scene;
}

PKGameScene::~PKGameScene() = default;

bool PKGameScene::init() {
    if (!RVBaseScene::init()) return false;
    PKBeginPhaseScene* intro = PKBeginPhaseScene::create();
    stageOverlay = intro;
    // A missing intro is tolerated here: the scene goes on without the overlay.
    if (intro) addChild(intro, kOverlayZOrder);
    // A kind registers its controller after this init has returned, so the reset comes before
    // that.
    PKGlobalController::getInstance()->resetCurrentGame();
    return true;
}

// Also runs for a replay, where resetStats then moves the state on to Playing.
void PKGameScene::initParams() {
    RVBaseScene::initParams();
    finished = false;
    stageState = StageState::NotStarted;
}

bool PKGameScene::setupViews() {
    if (!RVBaseScene::setupViews()) return false;
    PKPhase stage = PKModelGameController::getInstance()->getSelectedPhase();
    // The three image lists have to be filled before buildCharacter, which makes the sprite and
    // its animations from them.
    goodImages = stage.getVectorResTvGood();
    badImages = stage.getVectorResTvBad();
    normalImages = stage.getVectorResTvNormal();
    buildCharacter();
    blockAccelerators();
    return true;
}

void PKGameScene::buildCharacter() {
    engine::Rect visible = RVVisibleRect::getVisibleRect();
    // Without a normal image the character is an empty sprite: it still takes its reactions.
    character =
        normalImages.empty() ? engine::Sprite::create() : engine::Sprite::create(normalImages.front());
    // An image that cannot be loaded also ends in an empty sprite, so the calls below have one to
    // work on.
    if (!character) character = engine::Sprite::create();
    // Anchored by its top left corner: in a visible size of 640 by 1136 that corner sits at (32,
    // 1079.2).
    character->setAnchorPoint(engine::Vec2(0, 1));
    character->setPosition(engine::Vec2(0.05f * visible.size.width, 0.95f * visible.size.height));
    addChild(character, kCharacterZOrder);

    // The normal images loop for as long as no reaction plays, one pass taking a second.
    if (engine::ActionInterval* pass = buildAnimation(normalImages, 1.0f, "normal")) {
        normalAnimation = engine::RepeatForever::create(pass);
        normalAnimation->setTag(kNormalTag);
        character->runAction(normalAnimation);
    }
    // The reactions are built once and kept, then run again by playReaction; each pass lasts half
    // a second.
    goodAnimation = buildAnimation(goodImages, 0.5f, "good");
    if (goodAnimation) goodAnimation->setTag(kGoodTag);
    badAnimation = buildAnimation(badImages, 0.5f, "bad");
    if (badAnimation) badAnimation->setTag(kBadTag);
}

engine::ActionInterval* PKGameScene::buildAnimation(const std::vector<std::string>& images, float passTime,
                                                    const char* kind) {
    // Returns null for an empty list, before the division by the image count. Callers test the
    // result before tagging or running it.
    ENGINE_FAIL_IF(images.empty(), nullptr,
                   "PKGameScene: the stage has no %s character images, no %s animation", kind, kind);
    // The pass keeps its length whatever the number of images: 4 images in 0.5 s get 0.125 s each.
    float frameTime = passTime / static_cast<float>(images.size());
    engine::Animation* animation = engine::Animation::create();
    for (const std::string& image : images) animation->addSpriteFrameWithFile(image);
    animation->setDelayPerUnit(frameTime);
    engine::Animate* animate = engine::Animate::create(animation);
    engine::log("%s: %f", kind, static_cast<double>(animate->getDuration()));
    return animate;
}

void PKGameScene::allowSolveAcceleratorAfter3Seconds(float) { acceleratorsAllowed = true; }

// Holds back replay and solve until the timer fires. Extra time does not look at this flag.
void PKGameScene::blockAccelerators() {
    acceleratorsAllowed = false;
    scheduleOnce([this](float elapsed) { allowSolveAcceleratorAfter3Seconds(elapsed); }, kAcceleratorBlock,
                 "allowSolveAcceleratorAfter3Seconds");
}

void PKGameScene::placeBoard(RVGBaseGamePlay* built) {
    // Stored even when null; the methods that use the board later test it themselves.
    board = built;
    ENGINE_FAIL_IF(!board, , "PKGameScene: the controller built no board");
    // The position depends on the content size, so the board has to be fully built by now.
    board->setPosition(boardPosition(board->getContentSize()));
    addChild(board, kBoardZOrder);
}

// Can be called at any time: it reads the balances afresh and skips containers the scene file has
// not bound yet.
void PKGameScene::buildAndSetLabels() {
    static const Counter counters[] = {
        {&PKGameScene::_labelExtraTimeNode, kTimeItem, "%d", "bitmap_fonts/80pt_blue_accelerador-export.fnt",
         0.4f},
        {&PKGameScene::_labelSolveNode, kSolveItem, "%d", "bitmap_fonts/80pt_red_accelerador-export.fnt",
         0.4f},
        {&PKGameScene::_labelCoinsNode, kCoinsItem, "%04d", "bitmap_fonts/110pt_white_scoreboard-export.fnt",
         0.5f},
    };
    for (const Counter& counter : counters) {
        Node* container = this->*counter.node;
        if (!container) continue;
        char text[32];
        // "%04d" pads the coins to four digits, so 37 shows as 0037; the accelerators show plain
        // numbers.
        std::snprintf(text, sizeof text, counter.format, balanceOf(counter.itemId));
        engine::Label* label = engine::Label::createWithBMFont(counter.font, text);
        // Removes the previous label, otherwise each refresh would draw a new number over the old
        // one.
        container->removeAllChildren();
        ENGINE_FAIL_IF(!label, , "PKGameScene: no counter label, font %s missing", counter.font);
        label->setScale(counter.scale);
        container->addChild(label);
    }
    PKPhase stage = PKModelGameController::getInstance()->getSelectedPhase();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // The texture is changed only if the image loads; otherwise the sprite keeps the one it has.
    if (_stageBackground)
        if (engine::Texture2D* texture = textures->addImage(stage.getResBg6401136()))
            _stageBackground->setTexture(texture);
    if (_stageIndicator)
        if (engine::Texture2D* texture = textures->addImage(stage.getResStageIndicator()))
            _stageIndicator->setTexture(texture);
}

// Any multiplier other than 2 or 3 hides both sprites.
void PKGameScene::updateMultiplierSprite(int multiplier) {
    if (_spriteMultiplier2) _spriteMultiplier2->setVisible(multiplier == 2);
    if (_spriteMultiplier3) _spriteMultiplier3->setVisible(multiplier == 3);
}

void PKGameScene::playGoodAnimation() { playReaction(goodAnimation); }

void PKGameScene::playBadAnimation() { playReaction(badAnimation); }

void PKGameScene::playReaction(engine::Action* animation) {
    // A stage without images of that kind keeps the character in its normal loop.
    if (!animation || !character) return;
    // Ends the normal loop or an earlier reaction, so that two animations do not change the same
    // sprite at once.
    character->stopAllActions();
    character->runAction(animation);
    // The cast relies on callers passing the animations made by buildAnimation, which have a
    // duration.
    float duration = static_cast<engine::FiniteTimeAction*>(animation)->getDuration();
    // The timer is set to the reaction's own length, so the normal loop returns as it ends.
    scheduleOnce([this](float elapsed) { animFinished(elapsed); }, duration, "animFinished");
}

void PKGameScene::animFinished(float) {
    if (!character) return;
    // Clears what is left of the reaction before the loop starts. A stage without normal images
    // stays still afterwards.
    character->stopAllActions();
    if (normalAnimation) character->runAction(normalAnimation);
}

void PKGameScene::resumeGame() {
    // An ended stage must not get its board's input back.
    ENGINE_FAIL_IF(stageState == StageState::Ended, , "PKGameScene: the stage has ended, no play to resume");
    releaseBoard();
    stageState = StageState::Playing;
    sendToPlatform("hideBanner");
}

void PKGameScene::popupDismissed() {
    // Refreshed even if play does not resume, since an exchange may have changed the balances.
    buildAndSetLabels();
    // The intro starts the stage itself, and an ended stage has no play to resume.
    if (stageState == StageState::Stopped) resumeGame();
}

// The overlay may be null when it could not be created: play still stops, and stopperShown() is
// then false, so the next back or menu key resumes it.
void PKGameScene::stopPlay(Node* overlay) {
    stageState = StageState::Stopped;
    stopper = overlay;
    if (board) {
        // Input and freeze are set as a pair here, and releaseBoard undoes both.
        board->closeInput();
        board->setFrozen(true);
    }
}

void PKGameScene::releaseBoard() {
    stopper.reset();
    if (!board) return;
    board->setFrozen(false);
    board->openInput();
}

// The kept reference can outlast the overlay's removal, so the parent is what tells whether it is
// still on screen.
bool PKGameScene::stopperShown() const {
    Node* overlay = stopper.get();
    return overlay && overlay->getParent() == this;
}

void PKGameScene::onStageDecided() {
    stageState = StageState::Ended;
    if (!board) return;
    board->closeInput();
    // Its end runs: the last coin and the playback in hand go on.
    board->setFrozen(false);
}

// Three conditions together: the block has run out, play is running, and the board is not waiting
// for a path to be continued. A missing board does not stop the accelerator.
bool PKGameScene::acceleratorActs() const {
    return acceleratorsAllowed && stageState == StageState::Playing &&
           !(board && board->awaitsContinuation());
}

void PKGameScene::resetStats() {
    initParams();
    finished = false;
    // Has to follow initParams, which sets NotStarted: a replay has no intro to start play.
    stageState = StageState::Playing;
}

void PKGameScene::resetGame() {
    if (board) board->resetGamePlay();
}

void PKGameScene::playAgain() {
    // The run replayed shows no end of its own.
    unschedule(kEndStageKey);
    unschedule(kStageFailedKey);
    // Drops the overlay and reopens the board before the kind's resetGame sets up the new run.
    releaseBoard();
    resetStats();
    resetGame();
}

void PKGameScene::gameFinished(bool won) {
    // Stops the kinds' update from reporting the same end on the next frame.
    finished = true;
    onStageDecided();
    if (soundManager) soundManager->stopBackgroundMusic();
    if (!won) {
        scheduleOnce([this](float elapsed) { fireStageFailedPopup(elapsed); }, kStageEndDelay,
                     kStageFailedKey);
        return;
    }
    PKModelGameController* model = PKModelGameController::getInstance();
    // The stage number is the one gotoNextPhase selects, so the item given belongs to the
    // following stage. Level ordinal 0 and stage ordinal 0 give "stage_1_2".
    int level = model->getSelectedLevel().getOrdinal() + 1;
    int stage = model->getSelectedPhase().getOrdinal() + 2;
    char item[32];
    // Two ints of 11 characters at most, with the fixed text and the terminator, take 30 of the 32
    // bytes.
    std::snprintf(item, sizeof item, "stage_%d_%d", level, stage);
    store::StoreError error;
    store::StoreInventory::getInstance()->giveItem(item, 1, &error);
    // A failure to give the item is only logged; the end overlay is scheduled all the same.
    if (error)
        store::logError("PKLevelSelectScene::giveItem", error);
    else
        engine::log("Given item stage_%d_%d", level, stage);
    scheduleOnce([this](float elapsed) { fireEndStagePopup(elapsed); }, kStageEndDelay, kEndStageKey);
}

void PKGameScene::fireEndStagePopup(float) {
    sendToPlatform("showBanner");
    sendToPlatform("showInterstitial");
    PKEndPhaseScene* overlay = PKEndPhaseScene::create();
    stageOverlay = overlay;
    if (overlay) addChild(overlay, kOverlayZOrder);
}

void PKGameScene::fireStageFailedPopup(float) {
    sendToPlatform("showBanner");
    PKPhaseFailed* overlay = PKPhaseFailed::create();
    stageOverlay = overlay;
    if (overlay) addChild(overlay, kOverlayZOrder);
}

void PKGameScene::gotoNextPhase() {
    // Tested before the selection changes, so a second tap cannot move the selected stage on by
    // two.
    if (!beginLeaving()) return;
    PKModelGameController* model = PKModelGameController::getInstance();
    model->setSelectedPhase(model->getSelectedPhase().getOrdinal() + 2);
    engine::Director::getInstance()->replaceScene(PKLevelLoadingScene::createScene());
}

void PKGameScene::btnPauseCallback(Ref*, unsigned int) {
    // Only play can be paused: under an overlay it is stopped already, and an ended stage's own
    // overlay is on its way.
    if (stageState != StageState::Playing) return;
    if (soundManager) soundManager->playEffect(kClickSound);
    PKPauseScreen* pause = PKPauseScreen::create();
    if (pause) {
        pause->setPosition(RVVisibleRect::leftBottom());
        addChild(pause, kOverlayZOrder);
    }
    // Called even if no pause screen could be made, so the game stands still either way.
    stopPlay(pause);
    sendToPlatform("showBanner");
}

void PKGameScene::btnSettingsCallback(Ref* sender, unsigned int) {
    if (soundManager) soundManager->playEffect(kClickSound);
    // Shares the menu key's path, so the button opens the settings during play and can resume a
    // stopped stage whose overlay is gone.
    onMenuButtonReleased(sender);
}

void PKGameScene::onMenuButtonReleased(Ref*) {
    switch (stageState) {
        case StageState::Playing: {
            PKSettingsScreen* settings = PKSettingsScreen::create();
            if (settings) {
                settings->setPosition(RVVisibleRect::leftBottom());
                addChild(settings, kOverlayZOrder);
            }
            // Null is accepted here, as in the pause button.
            stopPlay(settings);
            break;
        }
        case StageState::Stopped:
            // The settings close on this key themselves; any other overlay keeps play stopped.
            if (!stopperShown()) popupDismissed();
            break;
        case StageState::NotStarted:
        case StageState::Ended:
            break;
    }
}

void PKGameScene::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) {
    // Keys reach the overlays first. A pop-up that closed on this press has had it, unless play
    // is still stopped with its overlay gone: then the press is the one that resumes it.
    bool taken = event && takenKeyPress.get() == event;
    if (taken && !(stageState == StageState::Stopped && !stopperShown())) return;
    RVBaseScene::onKeyReleased(code, event);
}

void PKGameScene::onBackButtonReleased(Ref*) {
    if (soundManager) soundManager->playEffect(kClickSound);
    switch (stageState) {
        case StageState::Stopped:
            // The pause and settings overlays close on this key themselves: play resumes.
            if (!stopperShown()) popupDismissed();
            break;
        case StageState::NotStarted:
            // Under the intro and its instructions, which take no key, back leaves without
            // starting the clock.
        case StageState::Playing:
        case StageState::Ended:
            leaveStage();
            break;
    }
}

void PKGameScene::btnCloseCallback(Ref*, unsigned int) { leaveStage(); }

// Lets the first way out through and refuses later ones, so the scene is not replaced or popped
// twice. The flag is not cleared by a replay.
bool PKGameScene::beginLeaving() {
    ENGINE_FAIL_IF(leaving, false, "PKGameScene: the stage is being left already");
    leaving = true;
    return true;
}

void PKGameScene::leaveStage() {
    if (beginLeaving()) popLastScene();
}

void PKGameScene::onEnter() {
    RVBaseScene::onEnter();
    char music[40];
    // lrand48 is never negative, so the track number lies between 1 and kMusicTracks.
    std::snprintf(music, sizeof music, "audio/music/music_%d.mp3",
                  static_cast<int>(lrand48() % kMusicTracks) + 1);
    if (soundManager) soundManager->playBackgroundMusic(music);
}

void PKGameScene::onExit() {
    RVBaseScene::onExit();
    // Play hides the banner through resumeGame; leaving asks for it again.
    sendToPlatform("showBanner");
    if (soundManager) soundManager->stopBackgroundMusic();
}

// ---- accelerators ----

void PKGameScene::btnReplayCallback(Ref*, unsigned int) {
    // The kinds' overrides make this test too, before calling here, because the block set at the
    // end changes its answer.
    if (!acceleratorActs()) return;
    if (soundManager) soundManager->playEffect(kAcceleratorSound);
    track("game_scene", "replay_click", "User try to use a replay accelerator");
    // The replay goes on whether or not a coin was there to take.
    store::StoreError ignored;
    store::StoreInventory::getInstance()->takeItem(kCoinsItem, 1, &ignored);
    buildAndSetLabels();
    // Comes last, and keeps a second tap from taking another coin until the timer has run.
    blockAccelerators();
}

void PKGameScene::btnExtraTimeCallback(Ref*, unsigned int) {
    // No block, but only while play runs: an exchange open keeps it from opening another.
    if (stageState != StageState::Playing) return;
    if (soundManager) soundManager->playEffect(kAcceleratorSound);
    track("game_scene", "extra_time_click", "User try to use an extra time accelerator");
    engine::log("Click on extra time");
    // The balance is tested before the clock, so an empty balance opens the exchange in an untimed
    // stage as well.
    if (balanceOf(kTimeItem) <= 0) {
        engine::log("Not enough extra time items");
        track("accelerator_usage", "extra_time", "Not enough extra time accelerators");
        // Stopping play also keeps further taps out, since this callback acts only while playing.
        stopPlay(openExchange("PKAcceleratorTimeExchange.scnb"));
        return;
    }
    PKGlobalControllerListener* controller = PKGlobalController::getInstance()->getCurrentGameController();
    // Extra time is spent only where a clock can take it.
    if (!hasClock()) {
        // The controller is still told, but no item is taken and the counters stay as they are.
        if (controller) controller->addExtraTime();
        return;
    }
    // The item is taken first: if the store refuses, no time is added.
    if (!takeAccelerator(kTimeItem)) return;
    engine::log("Using time accelerator");
    if (controller) controller->addExtraTime();
    track("accelerator_usage", "extra_time", "Extra time consumed");
    buildAndSetLabels();
}

void PKGameScene::btnSolveCallback(Ref*, unsigned int) {
    // A solve is taken only where the board can take it.
    if (!acceleratorActs()) return;
    if (soundManager) soundManager->playEffect(kAcceleratorSound);
    track("game_scene", "solve_click", "User try to use a solve accelerator");
    engine::log("Click on solve");
    if (balanceOf(kSolveItem) <= 0) {
        engine::log("Not enough solve items");
        track("accelerator_usage", "solve", "Not enough solve accelerators");
        // With no solve item the board is stopped under the exchange and nothing is solved;
        // popupDismissed can resume play afterwards.
        stopPlay(openExchange("PKAcceleratorSolveExchange.scnb"));
        sendToPlatform("showBanner");
        return;
    }
    if (!takeAccelerator(kSolveItem)) return;
    engine::log("Using solve accelerator");
    track("accelerator_usage", "solve", "Solve accelerator consumed");
    // Shows the reduced balance before the solving starts.
    buildAndSetLabels();
    if (PKGlobalControllerListener* controller =
            PKGlobalController::getInstance()->getCurrentGameController())
        controller->solveCurrentPattern();
    // Reached only after an item was spent, so a tap that opened the exchange or failed in the
    // store sets no block.
    blockAccelerators();
}

// True means the item is gone from the balance and the caller owes its effect. On a store error it
// logs, shows the failure text and returns false.
bool PKGameScene::takeAccelerator(const char* itemId) {
    store::StoreError error;
    store::StoreInventory::getInstance()->takeItem(itemId, 1, &error);
    if (!error) return true;
    store::logError("PKGameScene::takeItem", error);
    showFailureText(this, kAcceleratorFailedText);
    return false;
}

// Returns null when the pop-up cannot be created; callers hand the result to stopPlay, which copes
// with that.
PKPopUpBase* PKGameScene::openExchange(const char* sceneFile) {
    PKPopUpBase* exchange = PKPopUpBase::create(sceneFile);
    if (exchange) addChild(exchange, kExchangeZOrder);
    return exchange;
}

// ---- scene-file bindings shared by the kinds ----

bool PKGameScene::assignSharedMember(const char* name, Node* node) {
    // Two tables because the members differ in type: plain nodes are stored as they come, sprites
    // need a cast.
    struct NodeMember {
        const char* name;
        engine::RefPtr<Node> PKGameScene::*member;
    };
    struct SpriteMember {
        const char* name;
        engine::RefPtr<engine::Sprite> PKGameScene::*member;
    };
    static const NodeMember nodes[] = {
        {"_labelExtraTimeNode", &PKGameScene::_labelExtraTimeNode},
        {"_labelSolveNode", &PKGameScene::_labelSolveNode},
        {"_labelCoinsNode", &PKGameScene::_labelCoinsNode},
        {"_containerWidget", &PKGameScene::_containerWidget},
    };
    static const SpriteMember sprites[] = {
        {"_stageBackground", &PKGameScene::_stageBackground},
        {"_stageIndicator", &PKGameScene::_stageIndicator},
        {"_spriteMultiplier2", &PKGameScene::_spriteMultiplier2},
        {"_spriteMultiplier3", &PKGameScene::_spriteMultiplier3},
    };
    for (const NodeMember& row : nodes)
        if (std::strcmp(row.name, name) == 0) {
            this->*row.member = node;
            return true;
        }
    for (const SpriteMember& row : sprites)
        if (std::strcmp(row.name, name) == 0) {
            // A node of another type is stored as null but still counts as handled; the sprite's
            // users test for null.
            this->*row.member = dynamic_cast<engine::Sprite*>(node);
            return true;
        }
    // False tells a kind to try its own names, as the pattern scene does with "_blueBar".
    return false;
}

scenefile::SEL_ControlHandler PKGameScene::resolveSharedButton(Ref* target, const char* name) {
    // The names have to match those in the scene file exactly; every kind resolves its buttons
    // through this one table.
    static const PKButtonHandler buttons[] = {
        {"btnSettingsCallback", scn_control_selector(PKGameScene::btnSettingsCallback)},
        {"btnPauseCallback", scn_control_selector(PKGameScene::btnPauseCallback)},
        {"btnCloseCallback", scn_control_selector(PKGameScene::btnCloseCallback)},
        // Virtual: a kind's override is the one that runs.
        {"btnReplayCallback", scn_control_selector(PKGameScene::btnReplayCallback)},
        {"btnExtraTimeCallback", scn_control_selector(PKGameScene::btnExtraTimeCallback)},
        {"btnSolveCallback", scn_control_selector(PKGameScene::btnSolveCallback)},
    };
    return resolveButton(buttons, this, target, name);
}
