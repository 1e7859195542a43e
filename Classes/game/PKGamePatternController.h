#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/PKGameController.h"

class RVGGamePlayPattern;
class RVGStep;

// Referees a pattern stage: shows random paths of the pool, preferring those not yet done, pays
// each one traced right, runs the clock of a timed stage and ends the stage once its number of
// paths is done or the time has run out.
class PKGamePatternController : public PKGameController {
public:
    PKGamePatternController() = default;

    void initGame() override;
    void solveCurrentPattern() override;
    // Five seconds more, never above the limit.
    void addExtraTime() override;
    // Builds the board; the scene hands it back through setBoard.
    RVGBaseGamePlay* getGamePlayType(engine::Layer* host) override;
    void resetGameStats() override;
    virtual ~PKGamePatternController();

    // A limit above 0 makes the stage timed; any other leaves both times at -1.
    void setTime(float seconds);
    float getTimeRatio() const { return remainingTime / totalTime; }
    float getRemainingTime() const { return remainingTime; }
    void setBoard(RVGGamePlayPattern* patternBoard) { board = patternBoard; }
    // A pool index: a random one, tried up to the pool's size for one not done yet.
    int getRandomPathNumber();
    // Shows the path at `currentPath` again.
    void playbackLastPattern();
    bool isGameSuccess() const { return gameWon; }

    // Per-frame step: the end test comes before the clock runs down.
    void operator()(float dt);

    void onBoardPatternFailed();
    void onBoardPatternCompleted(RVGStep* cell, const std::vector<std::string>& coins);
    void onBonusAnimationFinished();

private:
    void showTimeDisplay();

    float totalTime = -1;
    float remainingTime = -1;
    bool timed = false;
    bool gameWon = false;
    int32_t objectIndex = 0;
    int32_t currentPath = 0;
    std::vector<bool> pathDone;
    RVGGamePlayPattern* board = nullptr;  // borrowed: a child of the scene
    // The stage's number of paths, read once with the stage.
    int32_t pathsToPlay = 0;
};
