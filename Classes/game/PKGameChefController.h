#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/PKGameController.h"

class RVGGamePlayChef;

// Referees a cooking stage: pays every path through the bonus, sets the multiplier back on a
// hazard and ends the stage, won, once the stage's bonus count is collected.
class PKGameChefController : public PKGameController {
public:
    PKGameChefController() = default;

    void initGame() override;
    void solveCurrentPattern() override;
    void addExtraTime() override;
    RVGBaseGamePlay* getGamePlayType(engine::Layer* host) override;
    void resetGameStats() override;
    virtual ~PKGameChefController();

    int getBonusCaptured() const { return bonusCaptured; }
    int getHazardsCaptured() const { return hazardsCaptured; }
    bool getLastBonusTaken() const { return lastBonusTaken; }
    bool getLastHazardTaken() const { return lastHazardTaken; }

    // Per-frame step; the frame time is not used.
    void operator()(float dt);

    void onBoardPatternCompleted(bool bonusTaken, bool hazardTaken, int step,
                                 const std::vector<std::string>& coins);
    void onBoardHazardTaken();
    void onBoardPatternFailed();
    void onBonusAnimationFinished() {}

private:
    bool lastBonusTaken = false;
    bool lastHazardTaken = false;
    int32_t bonusCaptured = 0;
    int32_t hazardsCaptured = 0;
    RVGGamePlayChef* board = nullptr;  // borrowed: a child of the scene
};
