/*
 * Puts a pattern stage on screen: it owns the controller, places its board and shows the time left
 * as the width of a bar. The timer layer is never drawn; its presence marks a timed stage for the
 * frame update and for the scene-file bindings. Each frame reports the end, or steps the
 * controller unless a path is being shown, then redraws the bar.
 */
#include "game/PKGamePatternScene.h"

#include <cstring>

#include "3_Gameplay_New/RVGGamePlayPattern.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "game/PKGlobalController.h"
#include "model/PKModelGameController.h"

engine::Scene* PKGamePatternScene::createScene() {
    return readKindScene("PKGamePatternScene", PKGameScenePatternLoader::loader());
}

PKGamePatternScene::~PKGamePatternScene() {
    // The controller is a member of this scene, so the pointer registered in init must not outlive
    // it.
    PKGlobalController::getInstance()->forgetGameController(&controller);
}

bool PKGamePatternScene::init() {
    if (!PKGameScene::init()) return false;
    // Has to precede setTime, which reaches setTimerLabel through the parent.
    controller.setParent(this);
    controller.setTime(
        static_cast<float>(PKModelGameController::getInstance()->getSelectedPhase().getTimeLimitInSeconds()));
    PKGlobalController::getInstance()->setCurrentGameController(&controller);
    placeBoard(controller.getGamePlayType(this));
    // Follows placeBoard, which stores the board that patternBoard() reads.
    controller.setBoard(patternBoard());
    return true;
}

bool PKGamePatternScene::setupViews() {
    if (!PKGameScene::setupViews()) return false;
    // Clears the timed mark, so setTime has to come after this to set it again.
    timerLayer = nullptr;
    return true;
}

void PKGamePatternScene::setTimerLabel() {
    timerLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 128, 64);
}

RVGGamePlayPattern* PKGamePatternScene::patternBoard() const {
    // Relies on init placing the board built by the pattern controller; null stays null.
    return static_cast<RVGGamePlayPattern*>(board);
}

bool PKGamePatternScene::untimedStage() {
    return PKModelGameController::getInstance()->getSelectedPhase().getTimeLimitInSeconds() == -1;
}

void PKGamePatternScene::update(float dt) {
    if (!finished && controller.isGameFinished()) {
        gameFinished(controller.isGameSuccess());
        return;
    }
    // The clock stands still while a path is shown.
    RVGGamePlayPattern* pattern = patternBoard();
    // The controller's end test waits for the playback too, as it sits in the same step.
    if (isRunning() && pattern && pattern->playbackPatternFinished()) updateController(dt);
    // With a limit of 30 and 12 left the bar is scaled to 0.4. The timer layer is made only for a
    // limit above 0.
    if (timerLayer && blueBar) blueBar->setScaleX(controller.getTimeRatio());
}

void PKGamePatternScene::updateController(float dt) { controller(dt); }

void PKGamePatternScene::resetGame() {
    controller.resetGameStats();
    if (RVGGamePlayPattern* pattern = patternBoard()) pattern->resetGamePlay();
    updateMultiplierSprite(controller.getMultiplier());
}

void PKGamePatternScene::patternCompleted() {
    updateMultiplierSprite(controller.getMultiplier());
    if (soundManager) soundManager->playEffect("audio/good_object_and_coin.mp3");
    // Reads the store balances again, so the coin counter shows the current one.
    buildAndSetLabels();
    playGoodAnimation();
}

void PKGamePatternScene::patternFailed() {
    updateMultiplierSprite(controller.getMultiplier());
    playBadAnimation();
}

void PKGamePatternScene::btnReplayCallback(engine::Ref* sender, unsigned int controlEvent) {
    // Has to come before the shared callback, which ends by blocking the accelerators and would
    // make this test fail.
    if (!acceleratorActs()) return;
    PKGameScene::btnReplayCallback(sender, controlEvent);
    // The run ends as on a failure, without costing time.
    controller.patternFailed();
    RVGGamePlayPattern* pattern = patternBoard();
    // A path still being shown is not started a second time.
    if (pattern && pattern->playbackPatternFinished()) controller.playbackLastPattern();
    updateMultiplierSprite(controller.getMultiplier());
}

scenefile::SEL_MenuHandler PKGamePatternScene::onResolveScnMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_CallFuncN PKGamePatternScene::onResolveScnCallFuncSelector(engine::Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_ControlHandler PKGamePatternScene::onResolveScnControlSelector(engine::Ref* target,
                                                                              const char* name) {
    return resolveSharedButton(target, name);
}

bool PKGamePatternScene::onAssignScnMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    engine::log("pMemberVariableName: %s", name);
    // Shared names are stored by the base; the tests inside add what an untimed stage hides. Other
    // names fall through to this kind's own.
    if (assignSharedMember(name, node)) {
        if (node && std::strcmp(name, "_labelExtraTimeNode") == 0 && untimedStage()) node->setVisible(false);
        if (node && std::strcmp(name, "_containerWidget") == 0 && !timerLayer) node->setVisible(false);
    } else if (std::strcmp(name, "_blueBar") == 0) {
        // A node that is not a sprite gives null, and update then leaves the bar alone.
        blueBar = dynamic_cast<engine::Sprite*>(node);
    } else if (std::strcmp(name, "_btnExtraTime") == 0 && untimedStage()) {
        // Not kept: only disabled, and only when it is a button.
        if (auto* button = dynamic_cast<engine::ControlButton*>(node)) button->setEnabled(false);
    }
    engine::log("ScnMemberVariable callback");
    return true;
}

void PKGamePatternScene::onNodeLoaded(engine::Node*, scenefile::NodeLoader*) {
    // Fills the counters bound so far; containers still null are skipped.
    buildAndSetLabels();
    engine::log("Pattern scene On node loaded");
}
