/*
 * Plays memory stages with simulated drags and checks lives, wins, pay and the object images
 * shown. Each test calls start, which describes the stage, hosts the controller and begins play;
 * the playback of the path has to end before a drag counts as an answer. Results are read from the
 * controller, the global controller, the coin balance and the feedback collected by the host. Wins
 * and losses are decided on later frames, so the number and length of the frames run between steps
 * are part of what is tested.
 */
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGGamePlayMemory.h"
#include "engine/events/Input.h"
#include "game/ControllerTest.h"
#include "game/PKGameMemoryController.h"
#include "game/PKGameScene.h"

namespace {
using MemoryHost = HostScene<PKGameScene, PKGameMemoryController>;
// No path in the pool used by start begins with cell 4, so this drag is wrong whichever path is
// due.
const std::vector<int> kWrongPath = {4, 3};
}  // namespace

class MemoryControllerTest : public ControllerTest {
protected:
    void start(int pathCount, int lives,
               std::vector<std::string> objects = {"game/object_1.png", "game/object_2.png",
                                                   "game/object_3.png"}) {
        StageSetup stage;
        stage.type = 3;
        stage.pathCount = pathCount;
        stage.memoryLives = lives;
        stage.pool = {{0, 1, 2}, {10, 11, 16}, {20, 15, 16, 17}};
        stage.objects = std::move(objects);
        choose(stage);
        hosting = hostController<MemoryHost>([lives](PKGameMemoryController& c) { c.setLives(lives); });
        // The cast is unchecked: it holds only while stage type 3 builds a memory board.
        board = static_cast<RVGGamePlayMemory*>(builtBoard);
        hosting->controller.setBoard(board);
        startStage(hosting);
    }

    // Read from the board, so that a test need not know which pool path was drawn for a round.
    std::vector<int> path(int index) const {
        return board->memoryPaths[static_cast<size_t>(index)].getSteps();
    }

    MemoryHost* hosting = nullptr;
    RVGGamePlayMemory* board = nullptr;
};

// With 3 lives the drags leave 2, 1 and 0, and the game is still unfinished at 0: the loss is
// found by the frame that follows. The case with 0 lives makes no drag at all and loses on that
// same frame.
TEST_F(MemoryControllerTest, EachWrongPathCostsALifeAndNoLivesLoseAtTheNextStep) {
    struct Case {
        int lives;
        int wrongPaths;
    };
    for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.lives);
        start(2, c.lives);
        finishPlayback(board);
        hosting->takeFeedback();
        for (int i = 0; i < c.wrongPaths; ++i) {
            std::vector<engine::Vec2> points;
            for (int step : {kWrongPath[0], kWrongPath[0], kWrongPath[1]})
                points.push_back(cellPoint(board, step));
            // The last one ends with no frame after it.
            engine::Input::drag(points, 0, i + 1 < c.wrongPaths ? 1.0f / 60 : 0);
            EXPECT_EQ(hosting->controller.getLives(), c.lives - i - 1);
            EXPECT_FALSE(hosting->controller.isGameFinished());
        }
        EXPECT_EQ(hosting->takeFeedback(),
                  std::vector<std::string>(static_cast<size_t>(c.wrongPaths), "failed"));
        frames(1);
        EXPECT_TRUE(hosting->controller.isGameFinished());
        EXPECT_FALSE(hosting->controller.isGameSuccess());
        EXPECT_TRUE(PKGlobalController::getInstance()->getCurrentGameFinished());
        EXPECT_EQ(coins(), 0);
        hosting->removeFromParent();
        frames(1);
    }
}

// Two paths take three traces: path 0 alone, then path 0 and path 1 in the second round. After the
// last trace 4 frames of 0.1 s are too few, and the fifth reaches 0.5 s and wins.
TEST_F(MemoryControllerTest, TheLastPathWinsHalfASecondAfterItIsTraced) {
    start(2, 3);
    finishPlayback(board);
    dragCells(board, path(0));
    frames(6, 0.1f);
    finishPlayback(board);
    dragCells(board, path(0));
    frames(6, 0.1f);
    dragCells(board, path(1));
    EXPECT_EQ(hosting->takeFeedback(), (std::vector<std::string>{"completed", "completed", "completed"}));
    EXPECT_EQ(coins(), 1 + 1 + 2);
    frames(4, 0.1f);
    EXPECT_FALSE(hosting->controller.isGameFinished()) << "not before the coin animation has run";
    frames(1, 0.1f);
    EXPECT_TRUE(hosting->controller.isGameFinished());
    EXPECT_TRUE(hosting->controller.isGameSuccess());
    EXPECT_TRUE(PKGlobalController::getInstance()->getCurrentGameFinished());
}

TEST_F(MemoryControllerTest, SolvedRoundsPayAndShowTheObjectsByPathIndex) {
    start(4, 3);
    std::vector<std::string> objects;
    for (int round = 0; round < 4; ++round) {
        finishPlayback(board);
        hosting->controller.solveCurrentPattern();
        // Three images serve four paths, so the path with index 3 wraps round to the first image.
        objects.push_back(lastObject(board));
        frames(6, 0.1f);
    }
    EXPECT_EQ(objects,
              (std::vector<std::string>{"object_1.png", "object_2.png", "object_3.png", "object_1.png"}));
    EXPECT_EQ(coins(), 1 + 1 + 2 + 2);
    EXPECT_TRUE(hosting->controller.isGameSuccess());
}

TEST_F(MemoryControllerTest, EmptyListsOfTheStageAreLoggedAndReadNothing) {
    start(0, 3);
    EXPECT_TRUE(log.contains("PKGameMemoryController: level 1 stage 1 has no memory sequence"));
    frames(5, 0.1f);
    EXPECT_TRUE(takeStepSounds().empty()) << "nothing is played back";
    // The first host goes before the second start, so that just one controller is on stage.
    hosting->removeFromParent();

    start(1, 3, {});
    finishPlayback(board);
    dragCells(board, path(0));
    EXPECT_TRUE(log.contains("PKGameMemoryController: level 1 stage 1 has no object images"));
    EXPECT_EQ(lastObject(board), "");
    EXPECT_EQ(coins(), 1);
    frames(6, 0.1f);
    EXPECT_TRUE(hosting->controller.isGameSuccess()) << "the path still wins the stage";
}

TEST_F(MemoryControllerTest, ExtraTimeOnlyLogs) {
    start(2, 3);
    hosting->controller.addExtraTime();
    EXPECT_TRUE(log.contains("no time in this modality. Accelerator nosense"));
    EXPECT_EQ(hosting->controller.getLives(), 3);
}
