#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/PKGameController.h"

class RVGGamePlayMemory;

// Referees a memory stage: pays every path traced back right, takes a life for every wrong one,
// loses when no life is left and wins once the last path's coin animation has run.
class PKGameMemoryController : public PKGameController {
public:
    PKGameMemoryController() = default;

    void initGame() override;
    void solveCurrentPattern() override;
    void addExtraTime() override;
    // Builds the board; the scene hands it back through setBoard.
    RVGBaseGamePlay* getGamePlayType(engine::Layer* host) override;
    void resetGameStats() override;
    virtual ~PKGameMemoryController();

    void setLives(int count);
    int getLives() const { return lives; }
    void setBoard(RVGGamePlayMemory* memoryBoard) { board = memoryBoard; }
    // Plays the round back from the sequence's first path.
    void playbackLastPattern();
    bool isGameSuccess() const { return gameWon; }

    // Per-frame step; the frame time is not used.
    void operator()(float dt);

    void onBoardPatternFailed();
    void onBoardPatternCompleted(int lastStep, int pathIndex, const std::vector<std::string>& coins);
    void onBoardAllPatternsCompleted(int lastStep, int pathIndex, const std::vector<std::string>& coins);
    void onBonusAnimationFinished();
    void onFinalBonusAnimationFinished();

private:
    // Pays the path and shows its object and coin; `then` runs 0.5 s later from the board.
    void rewardPath(int lastStep, int pathIndex, const std::vector<std::string>& coins,
                    void (PKGameMemoryController::*then)());

    int32_t startingLives = 0;
    int32_t lives = 0;
    bool gameWon = false;
    RVGGamePlayMemory* board = nullptr;  // borrowed: a child of the scene
};
