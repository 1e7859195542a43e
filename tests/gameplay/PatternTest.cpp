/*
 * Drives the pattern board through playbacks, finger moves and solves, and checks which cells
 * light, how they fade, which sounds play and what the listener reports. The fixture's listener
 * turns reports into strings in one list, so comparing the whole list also catches a report too
 * many. A new touch is not claimed during a playback, so showPath runs one to its end before a
 * drag starts. Once a path is reported as completed, nothing more is judged until the next
 * playback; several tests try to break that rule with leftover touches, cancels and late solves.
 */
#include "3_Gameplay_New/RVGGamePlayPattern.h"
#include "3_Gameplay_New/RVGStep.h"
#include "engine/events/Input.h"
#include "engine/scene/Sprite.h"
#include "gameplay/BoardTest.h"

class PatternTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        selectStage(StageSetup());
        board = RVGGamePlayPattern::create(host, engine::Color4B(255, 255, 255, 0));
        RVGGamePlayPatternListener listener;
        // Both callbacks capture this and append to events. The completed report carries the
        // number of its step, so a path that ends on cell 17 gives "completed 17".
        listener.onPatternFailed = [this] { events.push_back("failed"); };
        listener.onPatternCompleted = [this](RVGStep* step) {
            events.push_back("completed " + std::to_string(step->getStepNumber()));
        };
        board->setGameListener(listener);
        show(board);
    }

    // Plays a path to its end so that the next touch is taken. The loop stops after 100 frames of
    // 0.1 s, or 10 s of game time, so a playback that never finishes cannot hang the test. The
    // playback's sounds are dropped here, which leaves later calls of takeStepSounds with those of
    // the drag.
    void showPath(const std::vector<int>& steps) {
        board->playbackPattern(makePath(steps));
        for (int i = 0; i < 100 && !board->playbackPatternFinished(); ++i) frames(1, 0.1f);
        takeStepSounds();
    }

    // Reads the opacity of the cell's image, not of the cell node. The step number serves directly
    // as the index into getSteps, so it has to be a number on the board.
    int opacityOf(int step) const {
        return board->getSteps()[static_cast<size_t>(step)]->getSprite()->getOpacity();
    }

    RVGGamePlayPattern* board = nullptr;
    // Reports in order of arrival. They pile up over a test, so loops over several cases clear the
    // list between showing the path and drawing.
    std::vector<std::string> events;
};

TEST_F(PatternTest, PlaybackLightsEachCellThenHandsOverToThePlayer) {
    board->playbackPattern(makePath({5, 6, 7}));
    // Two halves of 0.05 s make up the first 0.1 s tick, and the tap falls between them, while the
    // playback is running but its first tick is not yet due.
    frames(1, 0.05f);
    tap(cellPoint(board, 12));
    EXPECT_EQ(board->getTouchEmitter(), nullptr) << "no touch is claimed while the path plays";
    frames(1, 0.05f);
    EXPECT_EQ(litSteps(board), std::vector<int>{5});
    frames(2, 0.1f);
    EXPECT_EQ(litSteps(board), (std::vector<int>{5, 6, 7}));
    EXPECT_FALSE(board->playbackPatternFinished());
    // Three cells take four ticks: one to light each, and a last one that darkens them and hands
    // the board over.
    frames(1, 0.1f);
    EXPECT_TRUE(litSteps(board).empty());
    EXPECT_TRUE(board->playbackPatternFinished());
    EXPECT_EQ(takeStepSounds(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(events.empty());
}

TEST_F(PatternTest, CellsFadeAlongTheDrag) {
    showPath({0, 1, 2, 3, 4});
    // Touching down adds no cell to the trace; the moves do. That is why a drag sent by hand
    // begins with a move onto the cell already under the finger.
    engine::Input::touchBegan(0, cellPoint(board, 0));
    // Two cells beyond the path's length: the faintest alpha.
    for (int step : {0, 1, 2, 3, 4, 9, 14}) engine::Input::touchMoved(0, cellPoint(board, step));
    // The first cell keeps full opacity. A later one gets (length - place) / length of 255, cut to
    // a whole number: with a length of 5, place 2 gives 3/5, or 153, and place 4 gives 1/5, or 51.
    // Place 5 would give 0, so from there on the alpha is held at 0.1, where 25.5 becomes 25.
    const std::pair<int, int> expected[] = {{0, 255}, {1, 153}, {2, 102}, {3, 51},
                                            {4, 25},  {9, 25},  {14, 25}};
    for (const auto& e : expected) EXPECT_EQ(opacityOf(e.first), e.second) << "cell " << e.first;
    EXPECT_EQ(takeStepSounds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    engine::Input::touchEnded(0);
    frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_TRUE(litSteps(board).empty());
    EXPECT_EQ(opacityOf(3), 255);
}

TEST_F(PatternTest, StepBackAndLitCellsOffTheTrace) {
    showPath({10, 11, 12, 17});
    engine::Input::touchBegan(0, cellPoint(board, 10));
    // Moving back onto the second-last cell takes the last one off the trace: 10, 11, 12 becomes
    // 10, 11, and cell 12 goes dark and opaque again.
    for (int step : {10, 11, 12, 11}) engine::Input::touchMoved(0, cellPoint(board, step));
    EXPECT_EQ(litSteps(board), (std::vector<int>{10, 11}));
    EXPECT_EQ(opacityOf(12), 255);
    // On again to 12, then 17, then back over 12's neighbour 11 via 16: 11 is lit but not second-last.
    for (int step : {12, 17, 16, 11}) engine::Input::touchMoved(0, cellPoint(board, step));
    EXPECT_EQ(opacityOf(12), 63) << "placed third again: (4 - 3) / 4";
    // A sound's number is the cell's place in the trace. The 3 comes twice because cell 12 was
    // taken off and placed again; the step back and the ignored move at the end are silent.
    EXPECT_EQ(takeStepSounds(), (std::vector<int>{1, 2, 3, 3, 4, 5}));
    engine::Input::touchEnded(0);
    frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"failed"}) << "10, 11, 12, 17, 16 is not the path";
}

// The same cells in the same order complete the path; a part of it, its reverse or one cell too
// many fails. The empty drag is a bare tap, which fails even on the path's only cell, because no
// move put that cell into the trace.
TEST_F(PatternTest, MatchingDragsCompleteOthersFail) {
    struct Case {
        std::vector<int> shown;
        std::vector<int> drawn;
        std::string report;
    };
    const Case cases[] = {
        {{10, 11, 12, 17}, {10, 11, 12, 17}, "completed 17"},
        {{10, 11, 12, 17}, {10, 11, 12}, "failed"},
        {{10, 11, 12, 17}, {17, 12, 11, 10}, "failed"},
        {{10, 11, 12, 17}, {10, 11, 12, 17, 22}, "failed"},
        {{18}, {18}, "completed 18"},
        {{18}, {}, "failed"},
    };
    for (const Case& c : cases) {
        showPath(c.shown);
        events.clear();
        if (c.drawn.empty())
            tap(cellPoint(board, 18));
        else
            dragCells(board, c.drawn);
        EXPECT_EQ(events, std::vector<std::string>{c.report}) << c.report << " after " << c.drawn.size();
        // On a one-cell path the fade rule would give (1 - 1) / 1 = 0 and hide the cell, so it has
        // to come out at full opacity.
        if (c.shown.size() == 1 && !c.drawn.empty()) {
            EXPECT_EQ(opacityOf(18), 255);
        }
    }
}

TEST_F(PatternTest, NoSecondReportBeforeTheNextPlayback) {
    showPath({2, 7, 12});
    dragCells(board, {2, 7, 12});
    dragCells(board, {2, 7, 12});
    tap(cellPoint(board, 7));
    EXPECT_EQ(events, std::vector<std::string>{"completed 12"});
    showPath({2, 7, 12});
    dragCells(board, {2, 7, 12});
    EXPECT_EQ(events.size(), 2u);
}

// A solve reports the last cell of the shown path, 12, wherever the finger is. The drag may go on,
// but its lift brings no second report and just darkens what it lit.
TEST_F(PatternTest, SolveInTheMiddleOfADragReportsOnce) {
    showPath({2, 7, 12});
    engine::Input::touchBegan(0, cellPoint(board, 2));
    engine::Input::touchMoved(0, cellPoint(board, 2));
    engine::Input::touchMoved(0, cellPoint(board, 3));
    board->solveCurrentPattern();
    EXPECT_EQ(events, std::vector<std::string>{"completed 12"});
    EXPECT_EQ(litSteps(board), (std::vector<int>{2, 3})) << "a solve lights and resets nothing";
    engine::Input::touchMoved(0, cellPoint(board, 4));
    engine::Input::touchEnded(0);
    frames(1);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(litSteps(board).empty());
}

TEST_F(PatternTest, CancelledDragIsDroppedUnjudged) {
    struct Case {
        const char* what;
        int downOn;
        std::vector<int> moves;
    };
    const Case cases[] = {
        {"touch only", 10, {}},
        {"part of the path", 10, {10, 11}},
        {"the whole path", 10, {10, 11, 12, 17}},
        {"off the path", 18, {18, 19, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shown anew on each pass, because the full drag that closes a pass completes the path and
        // ends its judging.
        showPath({10, 11, 12, 17});
        events.clear();
        cancelDrag(board, c.downOn, c.moves);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(litSteps(board).empty());
        for (int step : c.moves) EXPECT_EQ(opacityOf(step), 255) << "cell " << step;
        takeStepSounds();

        // A full drag right after the cancel shows that nothing was left behind. Had 10 and 11
        // stayed in the trace, cell 12 would not be third, and the sounds would not start again at
        // 1.
        engine::Input::touchBegan(0, cellPoint(board, 10));
        for (int step : {10, 11, 12, 17}) engine::Input::touchMoved(0, cellPoint(board, step));
        EXPECT_EQ(opacityOf(12), 63) << "faded by its place in this drag alone";
        engine::Input::touchEnded(0);
        frames(1);
        EXPECT_EQ(events, std::vector<std::string>{"completed 17"});
        EXPECT_EQ(takeStepSounds(), (std::vector<int>{1, 2, 3, 4}));
    }
}

TEST_F(PatternTest, CancelDuringAPlaybackLeavesItsCellsLit) {
    showPath({2, 7, 12});
    engine::Input::touchBegan(0, cellPoint(board, 2));
    // These cells, and 8 and 7 below, are lit by the finger, while the playback lights 5, 6 and 7
    // in its three ticks. Cell 7 thus belongs to both, and the cancel may darken just those the
    // playback has not lit.
    for (int step : {2, 3}) engine::Input::touchMoved(0, cellPoint(board, step));
    board->solveCurrentPattern();
    board->playbackPattern(makePath({5, 6, 7, 12}));
    // The finger lights 7 before the playback reaches it.
    for (int step : {8, 7}) engine::Input::touchMoved(0, cellPoint(board, step));
    frames(3, 0.1f);
    engine::Input::touchCancelled(0);
    frames(1);
    EXPECT_EQ(litSteps(board), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(opacityOf(7), 255);
    EXPECT_FALSE(board->playbackPatternFinished());
    // Four cells take five ticks; three ran before the cancel, so two remain.
    frames(2, 0.1f);
    EXPECT_TRUE(board->playbackPatternFinished());
    dragCells(board, {5, 6, 7, 12});
    // Both paths end on 12: the first report comes from the solve, the second from the drag.
    EXPECT_EQ(events, (std::vector<std::string>{"completed 12", "completed 12"}));
}

TEST_F(PatternTest, SolveBeforeAnyPathIsLoggedAndResetDarkens) {
    board->solveCurrentPattern();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.containsSubstring("no path shown"));
    board->playbackPattern(makePath({0, 1}));
    frames(2, 0.1f);
    // Reset in mid-playback: after two ticks both cells are lit and the darkening tick has not
    // come.
    board->resetGamePlay();
    EXPECT_TRUE(litSteps(board).empty());
}

TEST_F(PatternTest, DragHeldOverAReportEndsWithoutAJudgement) {
    for (bool solved : {true, false}) {
        SCOPED_TRACE(solved ? "solved" : "traced by another finger");
        showPath({2, 7, 12});
        events.clear();
        engine::Input::touchBegan(0, cellPoint(board, 2));
        if (solved) {
            // The finger covers the whole path before the solve, so judging its later lift would
            // show up as a second "completed 12".
            for (int step : {2, 7, 12}) engine::Input::touchMoved(0, cellPoint(board, step));
            board->solveCurrentPattern();
        } else {
            // Finger 1 traces the path while finger 0 stays down. The first cell is given twice
            // because a touch down alone adds nothing to the trace.
            engine::Input::drag(
                {cellPoint(board, 2), cellPoint(board, 2), cellPoint(board, 7), cellPoint(board, 12)}, 1,
                1.0f / 60);
        }
        // The controller shows the next path while the first finger is still down.
        board->playbackPattern(makePath({5, 6, 7, 12}));
        frames(2, 0.1f);
        engine::Input::touchEnded(0);
        frames(1);
        EXPECT_EQ(events, std::vector<std::string>{"completed 12"});
        EXPECT_EQ(litSteps(board), (std::vector<int>{5, 6})) << "the playback keeps its cells";
        frames(3, 0.1f);
        ASSERT_TRUE(board->playbackPatternFinished());
        dragCells(board, {5, 6, 7, 12});
        EXPECT_EQ(events, (std::vector<std::string>{"completed 12", "completed 12"}));
    }
}

TEST_F(PatternTest, AStaleTouchLeavesTheNextDragAlone) {
    for (bool solved : {true, false}) {
        SCOPED_TRACE(solved ? "solved" : "traced by another finger");
        showPath({2, 7, 12});
        events.clear();
        engine::Input::touchBegan(0, cellPoint(board, 2));
        engine::Input::touchMoved(0, cellPoint(board, 2));
        if (solved)
            board->solveCurrentPattern();
        else
            engine::Input::drag(
                {cellPoint(board, 2), cellPoint(board, 2), cellPoint(board, 7), cellPoint(board, 12)}, 1,
                1.0f / 60);
        showPath({5, 6, 7});
        // Another finger traces the next path; the first one lifts half-way through.
        engine::Input::touchBegan(1, cellPoint(board, 5));
        for (int step : {5, 6}) engine::Input::touchMoved(1, cellPoint(board, step));
        // Finger 0 belongs to the path already reported. If its lift ended or cleared the current
        // drag, cells 5, 6 and 7 would not be lit together and "completed 7" would not come.
        engine::Input::touchEnded(0);
        engine::Input::touchMoved(1, cellPoint(board, 7));
        EXPECT_EQ(litSteps(board), (std::vector<int>{5, 6, 7}));
        engine::Input::touchEnded(1);
        frames(1);
        EXPECT_EQ(events, (std::vector<std::string>{"completed 12", "completed 7"}));
    }
}

// A solve obeys the same limit as a drag: after a report it does nothing until another path has
// been played.
TEST_F(PatternTest, SolveAwaitingTheNextPathReportsNothing) {
    showPath({2, 7, 12});
    dragCells(board, {2, 7, 12});
    board->solveCurrentPattern();
    EXPECT_EQ(events, std::vector<std::string>{"completed 12"});
    showPath({5, 6});
    board->solveCurrentPattern();
    EXPECT_EQ(events, (std::vector<std::string>{"completed 12", "completed 6"}));
}
