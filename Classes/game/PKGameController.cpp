/*
 * Keeps the score of a stage: pays coins into the store inventory, counts paths, and raises or
 * resets the multiplier. The derived controllers take the selected stage before they build a
 * board, and update the score before they tell the scene, so that it shows the new values.
 * finishStage raises the finished flags and notifies the scene. The base getGamePlayType only
 * makes a plain board with an error text; the chef and memory controllers override it.
 */
#include "game/PKGameController.h"

#include "3_Gameplay_New/RVGBaseGamePlay.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "framework/RVVisibleRect.h"
#include "game/PKGameScene.h"
#include "game/PKGlobalController.h"
#include "model/PKModelGameController.h"
#include "store/StoreInventory.h"
#include "store/StoreLog.h"

namespace {
const char* const kCoinsItemId = "pomkin_coins";
const char* const kErrorFont = "fonts/TestLettersCol.fnt";
const char* const kErrorText = "parece que ha habido un error";
// The multiplier rises only while the run is this long or shorter.
const int32_t kLongestRisingStreak = 4;
}  // namespace

RVGBaseGamePlay* PKGameController::getGamePlayType(engine::Layer* host) {
    takeSelectedStage();
    RVGBaseGamePlay* board = RVGBaseGamePlay::create(host);
    board->setPosition(PKGameScene::boardPosition(board->getContentSize()));
    engine::Rect visible = RVVisibleRect::getVisibleRect();
    engine::Label* label = engine::Label::createWithBMFont(
        kErrorFont, kErrorText, engine::TextHAlignment::CENTER, static_cast<int>(visible.size.width));
    // Without the font the caller still gets the board, only without the text.
    ENGINE_FAIL_IF(!label, board, "PKGameController: no error label, font %s missing", kErrorFont);
    label->setPosition(engine::Vec2(board->getContentSize().width / 2, board->getContentSize().height / 2));
    board->addChild(label);
    return board;
}

void PKGameController::resetGameStats() {
    gameTime = 0;
    gameFinished = false;
    patternsCompleted = 0;
    patternsFailed = 0;
    successStreak = 0;
    multiplier = 1;
    pairToggle = 0;
}

void PKGameController::patternCompleted() {
    store::StoreError error;
    // Pays with the multiplier as it stood before this path; a rise below counts from the next
    // one.
    store::StoreInventory::getInstance()->giveItem(kCoinsItemId, multiplier, &error);
    // Play goes on; the scene's counters read what was really paid.
    if (error) store::logError("PKGameController::giveItem", error);
    ++patternsCompleted;
    ++successStreak;
    pairToggle = (pairToggle + 1) % 2;
    // The toggle returns to 0 on every second path, so the multiplier rises at paths 2 and 4 of a
    // run. An unbroken run from the start pays 1, 1, 2, 2, 3 and then stays at 3, since path 6 is
    // past the limit.
    if (pairToggle == 0 && successStreak <= kLongestRisingStreak) ++multiplier;
}

void PKGameController::patternFailed() {
    ++patternsFailed;
    successStreak = 0;
    pairToggle = 0;
    multiplier = 1;
}

// The streak, multiplier, stage and parent keep the target's own values, so an assigned controller
// stays tied to its own scene.
PKGameController& PKGameController::operator=(const PKGameController& other) {
    gameFinished = other.gameFinished;
    patternsCompleted = other.patternsCompleted;
    patternsFailed = other.patternsFailed;
    gameTime = other.gameTime;
    return *this;
}

void PKGameController::takeSelectedStage() {
    stage = PKModelGameController::getInstance()->getSelectedPhase();
}

std::string PKGameController::stageName() const {
    PKModelGameController* model = PKModelGameController::getInstance();
    // The level is read from the model at the time of the call, the stage from the one taken
    // earlier. Ordinals 0 and 2 give "level 1 stage 3".
    return "level " + std::to_string(model->getSelectedLevel().getOrdinal() + 1) + " stage " +
           std::to_string(stage.getOrdinal() + 1);
}

void PKGameController::tellScenePatternCompleted() {
    ENGINE_FAIL_IF(!parent, , "PKGameController: no scene to show the completed path");
    parent->patternCompleted();
}

void PKGameController::tellScenePatternFailed() {
    ENGINE_FAIL_IF(!parent, , "PKGameController: no scene to show the failed path");
    parent->patternFailed();
}

void PKGameController::finishStage() {
    // Both flags are up before the scene is told, so onStageDecided already finds the stage
    // finished. A controller without a scene still finishes.
    gameFinished = true;
    PKGlobalController::getInstance()->setCurrentGameFinished(true);
    if (parent) parent->onStageDecided();
}
