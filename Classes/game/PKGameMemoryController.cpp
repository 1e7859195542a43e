/*
 * Referees a memory stage: takes a life for each failed path, pays each completed one, and ends
 * the stage as lost at zero lives or as won after the last reward animation. The listener set in
 * getGamePlayType leads the board's events to the onBoard methods. Both success events share
 * rewardPath and differ only in what follows the animation: the board continues or the stage ends.
 * A loss is found by the per-frame operator, a win by the animation callback.
 */
#include "game/PKGameMemoryController.h"

#include "3_Gameplay_New/RVGGamePlayMemory.h"
#include "engine/base/Log.h"
#include "game/PKGlobalController.h"

PKGameMemoryController::~PKGameMemoryController() = default;

RVGBaseGamePlay* PKGameMemoryController::getGamePlayType(engine::Layer* host) {
    PKGlobalController::getInstance()->setCurrentGameFinished(false);
    takeSelectedStage();
    RVGGamePlayMemory* memoryBoard = RVGGamePlayMemory::create(host, engine::Color4B(255, 255, 255, 0));
    std::vector<std::string> coins = stage.getVectorResCoin();
    RVGGamePlayMemoryListener listener;
    listener.onPatternFailed = [this] { onBoardPatternFailed(); };
    listener.onPatternCompleted = [this, coins](int lastStep, int pathIndex) {
        onBoardPatternCompleted(lastStep, pathIndex, coins);
    };
    listener.onAllPatternsCompleted = [this, coins](int lastStep, int pathIndex) {
        onBoardAllPatternsCompleted(lastStep, pathIndex, coins);
    };
    memoryBoard->setListener(listener);
    return memoryBoard;
}

// The starting number is kept apart so that a reset can restore it: set to 3 with 1 left,
// resetGameStats gives 3 again.
void PKGameMemoryController::setLives(int count) {
    startingLives = count;
    lives = count;
}

void PKGameMemoryController::initGame() { resetGameStats(); }

void PKGameMemoryController::resetGameStats() {
    PKGameController::resetGameStats();
    lives = startingLives;
    gameWon = false;
    // Runs last, so the lives and counters are already fresh when the sequence is played back.
    playbackLastPattern();
}

void PKGameMemoryController::playbackLastPattern() {
    ENGINE_FAIL_IF(!board, , "PKGameMemoryController: no board to play back");
    // front() on an empty vector is undefined, so this check has to stand before the playback.
    ENGINE_FAIL_IF(board->memoryPaths.empty(), , "PKGameMemoryController: %s has no memory sequence",
                   stageName().c_str());
    board->playbackPattern(board->memoryPaths.front());
}

void PKGameMemoryController::solveCurrentPattern() {
    ENGINE_FAIL_IF(!board, , "PKGameMemoryController: no board to solve");
    board->solveCurrentRound();
}

void PKGameMemoryController::addExtraTime() { engine::log("no time in this modality. Accelerator nosense"); }

void PKGameMemoryController::operator()(float) {
    // Once the stage is decided later frames change nothing, so finishStage is not repeated and a
    // win is not turned into a loss.
    if (gameFinished) return;
    if (lives <= 0) {
        gameWon = false;
        finishStage();
    }
}

void PKGameMemoryController::onBoardPatternFailed() {
    patternFailed();
    // Only counts down; the operator ends the stage on its next step. With 1 life left, this
    // failure makes it 0.
    --lives;
    tellScenePatternFailed();
}

void PKGameMemoryController::onBoardPatternCompleted(int lastStep, int pathIndex,
                                                     const std::vector<std::string>& coins) {
    rewardPath(lastStep, pathIndex, coins, &PKGameMemoryController::onBonusAnimationFinished);
}

void PKGameMemoryController::onBoardAllPatternsCompleted(int lastStep, int pathIndex,
                                                         const std::vector<std::string>& coins) {
    rewardPath(lastStep, pathIndex, coins, &PKGameMemoryController::onFinalBonusAnimationFinished);
}

void PKGameMemoryController::rewardPath(int lastStep, int pathIndex, const std::vector<std::string>& coins,
                                        void (PKGameMemoryController::*then)()) {
    // Payment and scene feedback do not need the board, so they come before the check for it.
    patternCompleted();
    tellScenePatternCompleted();
    ENGINE_FAIL_IF(!board, , "PKGameMemoryController: no board to show the reward");
    std::vector<std::string> objects = stage.getVectorResObjects();
    // The index wraps round the images: with 3 images, path 4 shows image 1. The empty case must
    // be caught first, or the modulo would divide by zero; a negative index shows no image.
    if (objects.empty())
        engine::log("PKGameMemoryController: %s has no object images", stageName().c_str());
    else if (pathIndex >= 0)
        board->launchAnimatedBonusOverStep(objects[static_cast<size_t>(pathIndex) % objects.size()],
                                           lastStep);
    // The chosen step is copied into the lambda and runs only when the board calls it, not at
    // once.
    board->launchBonusWithFramesOverStep(coins, lastStep, [this, then] { (this->*then)(); });
}

void PKGameMemoryController::onBonusAnimationFinished() {
    ENGINE_FAIL_IF(!board, , "PKGameMemoryController: no board to continue");
    board->continueAfterSinglePatternCompleted();
}

void PKGameMemoryController::onFinalBonusAnimationFinished() {
    // Set before finishStage, which notifies the scene at once, so the win can already be read
    // there.
    gameWon = true;
    finishStage();
}
