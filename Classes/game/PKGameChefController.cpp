/*
 * Turns the board's path events into coins, counters and scene feedback for a cooking stage.
 * getGamePlayType must come first, since it creates the board and wires its listener; initGame
 * then clears the counters and has the board set up. The per-frame operator ends the stage once
 * enough paths are paid. The flags are set before the scene is told, because the scene reads them
 * in its callbacks.
 */
#include "game/PKGameChefController.h"

#include "3_Gameplay_New/RVGGamePlayChef.h"
#include "engine/base/Log.h"
#include "game/PKGlobalController.h"

PKGameChefController::~PKGameChefController() = default;

RVGBaseGamePlay* PKGameChefController::getGamePlayType(engine::Layer* host) {
    PKGlobalController::getInstance()->setCurrentGameFinished(false);
    takeSelectedStage();
    board = RVGGamePlayChef::create(host, engine::Color4B(255, 255, 255, 0));
    std::vector<std::string> coins = stage.getVectorResCoin();
    RVGGamePlayChefListener listener;
    listener.onPatternFailed = [this] { onBoardPatternFailed(); };
    // The lambda holds its own copy of coins, as the local list is gone when the board calls back.
    listener.onPatternCompleted = [this, coins](bool bonusTaken, bool hazardTaken, int step) {
        onBoardPatternCompleted(bonusTaken, hazardTaken, step, coins);
    };
    listener.onHazardTaken = [this] { onBoardHazardTaken(); };
    board->setGameListener(listener);
    return board;
}

void PKGameChefController::initGame() {
    resetGameStats();
    ENGINE_FAIL_IF(!board, , "PKGameChefController: no board to start");
    board->setupNewVudidizer();
}

void PKGameChefController::resetGameStats() {
    PKGameController::resetGameStats();
    bonusCaptured = 0;
    hazardsCaptured = 0;
    lastBonusTaken = false;
    lastHazardTaken = false;
}

void PKGameChefController::solveCurrentPattern() {
    engine::log("Llamar al resolvedor");
    ENGINE_FAIL_IF(!board, , "PKGameChefController: no board to solve");
    board->solveCurrentPattern();
}

void PKGameChefController::addExtraTime() { engine::log("Acelerador sin sentido"); }

void PKGameChefController::operator()(float) {
    if (gameFinished) return;
    // With a bonus count of 5, the fifth paid path brings patternsCompleted to 5 and the next
    // frame ends the stage.
    if (patternsCompleted >= stage.getNumberOfBonus()) {
        finishStage();
        engine::log("global controller finished");
    }
}

void PKGameChefController::onBoardPatternCompleted(bool bonusTaken, bool hazardTaken, int step,
                                                   const std::vector<std::string>& coins) {
    // A path with both bonus and hazard pays nothing and runs only the second block; a path with
    // neither changes nothing.
    if (bonusTaken && !hazardTaken) {
        lastBonusTaken = true;
        lastHazardTaken = false;
        ++bonusCaptured;
        patternCompleted();
        tellScenePatternCompleted();
        if (board) board->launchBonusWithFramesOverStep(coins, step, [this] { onBonusAnimationFinished(); });
    }
    if (hazardTaken) {
        // The run goes on: only the multiplier falls back.
        lastBonusTaken = false;
        lastHazardTaken = true;
        // After three paid paths the multiplier is 2. A hazard makes it 1, and the fourth path
        // pays 1 coin and lifts it to 2 again, because the streak and toggle were kept.
        multiplier = 1;
        tellScenePatternFailed();
    }
}

void PKGameChefController::onBoardHazardTaken() {
    multiplier = 1;
    tellScenePatternFailed();
}

void PKGameChefController::onBoardPatternFailed() {
    // Cleared before the scene is told, so that an ordinary failure does not play the hazard
    // sound.
    lastHazardTaken = false;
    patternFailed();
    tellScenePatternFailed();
}
