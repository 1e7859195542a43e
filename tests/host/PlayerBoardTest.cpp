/*
 * Sets up a board of type 0, 1 or 3, asks PlayerBoard for a drag meant to be right or wrong, and
 * plays that drag through the engine's input. The boards' listeners push words into a shared
 * record, which is then compared with the verdict the drag was meant to get. Control runs in a
 * fixed order: build and show the board, tick until it awaits a drag, plan the cells, turn them
 * into points, drag.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGGamePlayChef.h"
#include "3_Gameplay_New/RVGGamePlayMemory.h"
#include "3_Gameplay_New/RVGGamePlayPattern.h"
#include "3_Gameplay_New/RVGStep.h"
#include "PlayerBoard.h"
#include "engine/events/Input.h"
#include "engine/scene/Scene.h"
#include "gameplay/BoardTest.h"

namespace {

const engine::Color4B kClear(255, 255, 255, 0);

// Cells are numbered row by row, five to a row. The row check keeps 4 and 5 apart: they differ by
// 1, but 4 / 5 is 0 and 5 / 5 is 1. Cells 6 and 11 differ by 5 and so are neighbours in a column.
bool adjacent(int a, int b) { return (a / 5 == b / 5 && std::abs(a - b) == 1) || std::abs(a - b) == 5; }

}  // namespace

// The player's drags, planned from what each board shows, played on the boards themselves.
class PlayerBoardTest : public BoardTest {
protected:
    // Any type other than 1 and 3 falls through to the pattern board. The listener is set before
    // the board is shown and started, so no verdict can come before there is something to record
    // it.
    RVGBaseGamePlay* makeBoard(int type) {
        StageSetup stage;
        stage.type = type;
        stage.pathCount = 2;
        stage.pool = {{12, 13, 14}, {0, 1, 6}};
        selectStage(stage);
        if (type == 1) {
            auto* chef = RVGGamePlayChef::create(host, kClear);
            RVGGamePlayChefListener listener;
            listener.onPatternFailed = [this] { events.push_back("failed"); };
            listener.onPatternCompleted = [this](bool bonus, bool hazard, int) {
                // A drag that takes both objects gives "completed bonus hazard", which matches no
                // case, so the test tells a clean choice from a careless one.
                events.push_back(std::string("completed") + (bonus ? " bonus" : "") +
                                 (hazard ? " hazard" : ""));
            };
            listener.onHazardTaken = [] {};
            chef->setGameListener(listener);
            show(chef);
            chef->setupNewVudidizer();
            return chef;
        }
        if (type == 3) {
            auto* memory = RVGGamePlayMemory::create(host, kClear);
            RVGGamePlayMemoryListener listener;
            listener.onPatternFailed = [this] { events.push_back("failed"); };
            listener.onPatternCompleted = [this](int, int) { events.push_back("completed"); };
            // A finished path is recorded with the same word whether or not it was the last one,
            // so the case need not know how many paths the board holds.
            listener.onAllPatternsCompleted = [this](int, int) { events.push_back("completed"); };
            memory->setListener(listener);
            show(memory);
            memory->playbackPattern(memory->memoryPaths[0]);
            return memory;
        }
        auto* pattern = RVGGamePlayPattern::create(host, kClear);
        RVGGamePlayPatternListener listener;
        listener.onPatternFailed = [this] { events.push_back("failed"); };
        listener.onPatternCompleted = [this](RVGStep*) { events.push_back("completed"); };
        pattern->setGameListener(listener);
        show(pattern);
        pattern->playbackPattern(makePath({5, 6, 7}));
        return pattern;
    }

    // Verdicts in the order the listeners gave them; emptied before each case.
    std::vector<std::string> events;
};

TEST_F(PlayerBoardTest, DragsPlannedFromTheBoardAreJudgedAsMeant) {
    struct Case {
        int type;
        bool right;
        const char* judged;
    };
    const Case cases[] = {
        {0, true, "completed"},         {0, false, "failed"},   {1, true, "completed bonus"},
        {1, false, "completed hazard"}, {3, true, "completed"}, {3, false, "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.right ? " right" : " wrong"));
        host->removeAllChildren();
        events.clear();
        RVGBaseGamePlay* board = makeBoard(c.type);
        ASSERT_EQ(PlayerBoard::find(scene), board);
        int ticks = 0;
        // Gives up after 100 ticks, and the assertion below then reports a board that never came
        // to await a drag.
        for (; !PlayerBoard::awaitsDrag(board) && ticks < 100; ++ticks) frames(1, 0.1f);
        ASSERT_TRUE(PlayerBoard::awaitsDrag(board));
        if (c.type != 1) {
            EXPECT_GT(ticks, 0) << "no drag is judged while the path plays";
        }

        // A corner object can leave no way that takes one object and not the other: the drag then
        // owns up to it; a new challenge is laid out until the case is there.
        auto* chef = dynamic_cast<RVGGamePlayChef*>(board);
        // For types 0 and 3 chef is null and the loop ends at once. For type 1, plan's own right
        // tells what the drag would really do, so a layout is replaced until that agrees with the
        // case, at most 20 times.
        for (int tries = 0; chef && tries < 20 && PlayerBoard::plan(board, c.right).right != c.right; ++tries)
            chef->setupNewVudidizer();
        PlayerBoard::Drag drag = PlayerBoard::plan(board, c.right);
        EXPECT_EQ(drag.right, c.right);
        const std::vector<int>& cells = drag.cells;
        ASSERT_GE(cells.size(), 2u);
        for (size_t i = 1; i < cells.size(); ++i) EXPECT_TRUE(adjacent(cells[i - 1], cells[i])) << i;
        std::vector<engine::Vec2> points = PlayerBoard::points(board, cells);
        // The starting point is given twice: cells 5, 6, 7 become the points of 5, 5, 6, 7, so the
        // drag has a step on its first cell before it moves on.
        points.insert(points.begin(), points.front());
        engine::Input::drag(points, 0, 1.0f / 60);
        // Comparing the whole list also fails a drag that is judged twice or not at all.
        EXPECT_EQ(events, std::vector<std::string>{c.judged});
        if (c.type != 1 && c.right) {
            EXPECT_FALSE(PlayerBoard::awaitsDrag(board)) << "a path done waits for the board";
        }
    }
}
