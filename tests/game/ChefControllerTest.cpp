/*
 * Plays chef stages by dragging routes over the board and checks the coins paid, the multiplier,
 * the feedback and the end of the stage. A test calls start, which chooses the stage, hosts the
 * controller with its board and starts the run. After that, play asks the board for its current
 * start, end, bonus and hazard steps on every move, and the results are read from the controller
 * and the inventory.
 */
#include <set>
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGGamePlayChef.h"
#include "game/ControllerTest.h"
#include "game/PKGameChefController.h"
#include "game/PKGameScene.h"
#include "gameplay/BoardRoutes.h"

namespace {
using ChefHost = HostScene<PKGameScene, PKGameChefController>;
}  // namespace

class ChefControllerTest : public ControllerTest {
protected:
    // The stage is chosen first because hosting the controller builds the board, and builtBoard is
    // set there.
    void start(int bonusCount) {
        StageSetup stage;
        stage.type = 1;
        stage.bonusDuration = 30;
        stage.bonusCount = bonusCount;
        choose(stage);
        hosting = hostController<ChefHost>([](PKGameChefController&) {});
        // The cast is unchecked and relies on this controller building an RVGGamePlayChef.
        board = static_cast<RVGGamePlayChef*>(builtBoard);
        startStage(hosting);
    }

    // 'B' links the ends through the bonus, 'H' through the hazard alone, 'X' through both.
    void play(char move) {
        int from = board->getStartStep(), to = board->getEndStep();
        int bonus = board->getBonusStep(), hazard = board->getHazardStep();
        // The last argument of route lists cells to keep clear, so 'B' misses the hazard and 'H'
        // misses the bonus; 'X' crosses the bonus first.
        std::vector<int> cells = move == 'B'   ? route(from, to, bonus, {hazard})
                                 : move == 'H' ? route(from, to, hazard, {bonus})
                                               : routeThrough(from, bonus, hazard, to);
        // A fatal failure here leaves play alone, and the calling test goes on.
        ASSERT_FALSE(cells.empty()) << "no route for " << move;
        dragCells(board, cells);
    }

    ChefHost* hosting = nullptr;
    RVGGamePlayChef* board = nullptr;
};

TEST_F(ChefControllerTest, BonusesPayAndHazardsOnlyDropTheMultiplier) {
    struct Case {
        const char* moves;
        std::vector<int> paid;
        std::vector<int> multipliers;
        int bonusCaptured;
    };
    // A bonus pays the multiplier in force before it, and within the first four every second bonus
    // raises it by one: BBBB pays 1, 1, 2, 2 and leaves 3. A hazard pays nothing and sets it back
    // to 1. 'X' counts as a hazard move, so the bonus it crosses is neither paid nor captured.
    const Case cases[] = {
        {"B", {1}, {1}, 1},
        {"H", {0}, {1}, 0},
        {"X", {0}, {1}, 0},
        // The hazard leaves streak and toggle: the second bonus still raises the multiplier.
        {"BHB", {1, 0, 1}, {1, 1, 2}, 2},
        // Past a streak of four nothing raises it again.
        {"BBBBHBB", {1, 1, 2, 2, 0, 1, 1}, {1, 2, 2, 3, 1, 1, 1}, 6},
    };
    const std::vector<std::string> bonusFeedback = {"completed"};
    // One hazard move asks for the failure feedback twice.
    const std::vector<std::string> hazardFeedback = {"failed", "failed"};
    // The longest case captures 6 bonuses, so a count of 99 keeps the stage from finishing midway.
    start(99);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        // Starts a new run on the same board, which puts the multiplier and the captured count
        // back for the next case.
        PKGlobalController::getInstance()->initGame();
        std::vector<int> paid, multipliers;
        for (const char* m = c.moves; *m; ++m) {
            int before = coins();
            hosting->takeFeedback();
            play(*m);
            paid.push_back(coins() - before);
            multipliers.push_back(hosting->controller.getMultiplier());
            EXPECT_EQ(hosting->takeFeedback(), *m == 'B' ? bonusFeedback : hazardFeedback) << *m;
            EXPECT_EQ(hosting->controller.getLastBonusTaken(), *m == 'B');
            EXPECT_EQ(hosting->controller.getLastHazardTaken(), *m != 'B');
        }
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(multipliers, c.multipliers);
        EXPECT_EQ(hosting->controller.getBonusCaptured(), c.bonusCaptured);
        EXPECT_FALSE(hosting->controller.isGameFinished());
    }
}

TEST_F(ChefControllerTest, AFailedDragEndsTheRun) {
    start(99);
    play('B');
    play('B');
    ASSERT_EQ(hosting->controller.getMultiplier(), 2);
    play('H');
    hosting->takeFeedback();
    // A drag over the start cell alone never reaches the end, so it fails without a hazard. It
    // gives one "failed", not two, and clears the hazard flag that the 'H' before it had set.
    dragCells(board, {board->getStartStep()});
    EXPECT_EQ(hosting->takeFeedback(), std::vector<std::string>{"failed"});
    EXPECT_FALSE(hosting->controller.getLastHazardTaken());
    int before = coins();
    play('B');
    play('B');
    EXPECT_EQ(coins() - before, 2) << "a new run starts at 1 coin";
    EXPECT_EQ(hosting->controller.getMultiplier(), 2);
}

TEST_F(ChefControllerTest, TheStageEndsOnceTheBonusCountIsCollected) {
    struct Case {
        int bonusCount;
        const char* moves;  // 'S' is the solve accelerator
        int paid;
    };
    // A solved pattern pays and counts like a dragged bonus: both BS and SS pay 1 + 1 = 2. A count
    // of 0 is met before a move is made.
    const Case cases[] = {{0, "", 0}, {2, "BS", 2}, {2, "SS", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        start(c.bonusCount);
        int before = coins();
        for (const char* m = c.moves; *m; ++m) {
            EXPECT_FALSE(hosting->controller.isGameFinished());
            if (*m == 'S')
                hosting->controller.solveCurrentPattern();
            else
                play(*m);
        }
        EXPECT_EQ(coins() - before, c.paid);
        // Clearing here means the finish line must come from the single frame that follows.
        log.clear();
        frames(1);
        EXPECT_TRUE(hosting->controller.isGameFinished()) << "at the first step after the last bonus";
        EXPECT_TRUE(PKGlobalController::getInstance()->getCurrentGameFinished());
        EXPECT_TRUE(log.contains("global controller finished"));
        EXPECT_EQ(hosting->controller.getBonusCaptured(), static_cast<int>(std::string(c.moves).size()));
        frames(1);
        // The host asks isGameFinished before it advances the controller, so an end reached during
        // one update is noticed in the next.
        EXPECT_EQ(hosting->finishedFrame, hosting->frame) << "the scene sees it on its next frame";
        // The next case hosts a new scene, and this one would otherwise go on updating beside it.
        hosting->removeFromParent();
    }
}

TEST_F(ChefControllerTest, AcceleratorsOnlyLogWithoutAClock) {
    start(99);
    hosting->controller.addExtraTime();
    EXPECT_TRUE(log.contains("Acelerador sin sentido"));
    // Besides logging, the solve completes the pattern, as the feedback shows.
    hosting->controller.solveCurrentPattern();
    EXPECT_TRUE(log.contains("Llamar al resolvedor"));
    EXPECT_EQ(hosting->takeFeedback(), std::vector<std::string>{"completed"});
}
