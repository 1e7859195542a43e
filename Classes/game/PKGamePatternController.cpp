/*
 * Runs the rules of a pattern stage: it draws a path, has the board show it, and reacts when the
 * board reports the tracing right or wrong. A right path is marked done and rewarded, and the end
 * of the coin animation draws the next one, so the stage moves on by callbacks. The per-frame step
 * only runs the clock and decides the end. The parent, the stage and the board have to be set
 * before a run is reset, because the reset already shows a path.
 */
#include "game/PKGamePatternController.h"

#include <cstdlib>

#include "3_Gameplay_New/RVGGamePlayPattern.h"
#include "3_Gameplay_New/RVGStep.h"
#include "engine/base/Log.h"
#include "game/PKGamePatternScene.h"
#include "game/PKGlobalController.h"

namespace {
const float kTimeForRightPath = 1.0f;
const float kTimeForWrongPath = 0.5f;
const float kExtraTime = 5.0f;
}  // namespace

PKGamePatternController::~PKGamePatternController() = default;

RVGBaseGamePlay* PKGamePatternController::getGamePlayType(engine::Layer* host) {
    PKGlobalController::getInstance()->setCurrentGameFinished(false);
    takeSelectedStage();
    pathsToPlay = stage.getNumberOfPaths();
    RVGGamePlayPattern* patternBoard = RVGGamePlayPattern::create(host, engine::Color4B(255, 255, 255, 0));
    std::vector<std::string> coins = stage.getVectorResCoin();
    RVGGamePlayPatternListener listener;
    listener.onPatternFailed = [this] { onBoardPatternFailed(); };
    // The coin list is copied into the callback, while the controller is captured by pointer and
    // has to outlive the board's calls.
    listener.onPatternCompleted = [this, coins](RVGStep* cell) { onBoardPatternCompleted(cell, coins); };
    patternBoard->setGameListener(listener);
    return patternBoard;
}

// The parent has to be set first, since a positive limit reports to the scene at once. Without a
// limit both times are -1, so their ratio is 1.
void PKGamePatternController::setTime(float seconds) {
    if (seconds > 0) {
        totalTime = seconds;
        remainingTime = seconds;
        timed = true;
        showTimeDisplay();
    } else {
        totalTime = -1;
        remainingTime = -1;
        timed = false;
    }
}

void PKGamePatternController::showTimeDisplay() {
    // Only the pattern scene has a time display; the times stand either way.
    auto* scene = dynamic_cast<PKGamePatternScene*>(parent);
    ENGINE_FAIL_IF(!scene, , "PKGamePatternController: the parent is not a pattern scene, no time display");
    scene->setTimerLabel();
}

void PKGamePatternController::initGame() { resetGameStats(); }

void PKGamePatternController::resetGameStats() {
    PKGameController::resetGameStats();
    remainingTime = totalTime;
    objectIndex = 0;
    gameWon = false;
    // Sized before the draw below, which takes the pool's size from this vector; playback then
    // needs the index drawn.
    pathDone.assign(stage.getPaths().size(), false);
    currentPath = getRandomPathNumber();
    playbackLastPattern();
}

// Checks up to n draws and returns one more unchecked if all of them were done. With 4 paths and 3
// done, four draws can miss, and the fifth is returned even if it is a done path. The limit also
// ends the search when the whole pool is done.
int PKGamePatternController::getRandomPathNumber() {
    int n = static_cast<int>(pathDone.size());
    // An empty pool is logged where a path is read from it.
    if (n == 0) return 0;
    int r = static_cast<int>(lrand48() % n);
    bool found = false;
    int tries = 0;
    while (!found && tries < n) {
        if (!pathDone[static_cast<size_t>(r)]) {
            found = true;
        } else {
            ++tries;
            r = static_cast<int>(lrand48() % n);
        }
    }
    return r;
}

void PKGamePatternController::playbackLastPattern() {
    ENGINE_FAIL_IF(!board, , "PKGamePatternController: no board to play back");
    std::vector<PKPath> pool = stage.getPaths();
    ENGINE_FAIL_IF(pool.empty(), , "PKGamePatternController: %s has an empty path pool", stageName().c_str());
    ENGINE_FAIL_IF(currentPath < 0 || static_cast<size_t>(currentPath) >= pool.size(), ,
                   "PKGamePatternController: %s has no path %d to show", stageName().c_str(), currentPath);
    board->playbackPattern(pool[static_cast<size_t>(currentPath)]);
}

void PKGamePatternController::solveCurrentPattern() {
    ENGINE_FAIL_IF(!board, , "PKGamePatternController: no board to solve");
    board->solveCurrentPattern();
}

void PKGamePatternController::addExtraTime() {
    remainingTime += kExtraTime;
    // With a limit of 30 and 27 left, 32 is cut to 30. An untimed stage goes from -1 to 4 and back
    // to -1.
    if (remainingTime > totalTime) remainingTime = totalTime;
}

void PKGamePatternController::operator()(float dt) {
    if (gameFinished) return;
    if (timed) {
        // Time that drops below 0 in one call ends the stage in the next. Finishing the last path
        // wins only with time above 0.
        if (remainingTime < 0 || patternsCompleted >= pathsToPlay) {
            gameWon = remainingTime > 0;
            finishStage();
        } else {
            remainingTime -= dt;
        }
    } else if (patternsCompleted >= pathsToPlay) {
        gameWon = true;
        finishStage();
    }
}

void PKGamePatternController::onBoardPatternFailed() {
    patternFailed();
    // May take the time below 0; the next per-frame step then ends the stage.
    if (timed) remainingTime -= kTimeForWrongPath;
    tellScenePatternFailed();
}

void PKGamePatternController::onBoardPatternCompleted(RVGStep* cell, const std::vector<std::string>& coins) {
    ENGINE_FAIL_IF(!cell, , "PKGamePatternController: a completed path without its last cell");
    std::vector<std::string> objects = stage.getVectorResObjects();
    std::string object;
    if (objects.empty())
        engine::log("PKGamePatternController: %s has no object images", stageName().c_str());
    else
        object = objects[static_cast<size_t>(objectIndex) % objects.size()];
    // The controller counts the path first, because the scene reads the multiplier back from it
    // when told.
    patternCompleted();
    tellScenePatternCompleted();
    if (timed) remainingTime += kTimeForRightPath;
    if (remainingTime > totalTime) remainingTime = totalTime;
    // The images are used in turn: with three of them the index runs 0, 1, 2, 0.
    if (!objects.empty())
        objectIndex = static_cast<int32_t>((static_cast<size_t>(objectIndex) + 1) % objects.size());
    // Marked before the coin animation starts, since its end draws the next path from these flags.
    if (currentPath >= 0 && static_cast<size_t>(currentPath) < pathDone.size())
        pathDone[static_cast<size_t>(currentPath)] = true;
    // Checked after the bookkeeping: without a board the path still counts, but no animation ends
    // to draw the next one.
    ENGINE_FAIL_IF(!board, , "PKGamePatternController: no board to show the reward");
    int step = cell->getStepNumber();
    if (!object.empty()) board->launchAnimatedBonusOverStep(object, step);
    board->launchBonusWithFramesOverStep(coins, step, [this] { onBonusAnimationFinished(); });
}

void PKGamePatternController::onBonusAnimationFinished() {
    currentPath = getRandomPathNumber();
    // After the last path nothing more is shown: the stage ends on the scene's next frame.
    if (patternsCompleted < pathsToPlay) playbackLastPattern();
}
