#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "model/PKPath.h"
#include "support/EngineTest.h"

namespace engine {
class Layer;
class Scene;
}  // namespace engine

class RVGBaseGamePlay;

// A path of these steps, in this order.
PKPath makePath(std::vector<int> steps);

// The stage a board reads from the model, as a configuration would give it.
struct StageSetup {
    int type = 0;
    int pathCount = 1;
    int bonusDuration = 5;
    int bonusCount = 3;
    int memoryLives = 3;
    int timeLimit = 0;
    std::vector<std::vector<int>> pool = {{12, 13, 14}};
    std::vector<std::string> objects = {"game/object_1.png", "game/object_2.png", "game/object_3.png"};
    std::vector<std::string> hazards = {"game/hazard_1.png", "game/hazard_2.png"};
    std::string stepStart = "game/step_start.png";
    std::string stepEnd = "game/step_end.png";
};

// A running scene with a 640-point-wide host layer over the sample package, a stage chosen in
// the model and the random generator seeded.
class BoardTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Window of 640 x height design points; the host layer covers it.
    void setWindowHeight(float height);
    // Writes the configuration and its pool, reloads the model and selects the stage.
    void selectStage(const StageSetup& stage);
    // Adds the board to the host at the origin and lets it enter.
    void show(RVGBaseGamePlay* board);
    void frames(int count, float dt = 1.0f / 60);

    // World point of a cell's centre.
    engine::Vec2 cellPoint(RVGBaseGamePlay* board, int step) const;
    // One finger down on the first cell, through the others, up on the last; a frame after each.
    void dragCells(RVGBaseGamePlay* board, const std::vector<int>& steps);
    void tap(const engine::Vec2& point);
    // Finger down on one cell, over the others, then the system takes the touch away.
    void cancelDrag(RVGBaseGamePlay* board, int downOn, const std::vector<int>& moves);

    // Step numbers of the step sounds played since the last call.
    std::vector<int> takeStepSounds();
    // Lit cells in step-number order.
    static std::vector<int> litSteps(RVGBaseGamePlay* board);

    engine::Scene* scene = nullptr;
    engine::Layer* host = nullptr;
};
