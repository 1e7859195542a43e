/*
 * Checks the board that plays paths back cell by cell and expects them to be retraced, with one
 * more path in each round. The fixture creates the board and records its reports in events, but
 * the tests start the first playback themselves. From there a round runs in a fixed order: let the
 * playback finish, drag a path, then call the continuation, which moves on to the next path or the
 * next round. The board takes no touches during a playback or between a report and its
 * continuation, and many tests probe what happens when calls or fingers cut into that order.
 */
#include "3_Gameplay_New/RVGGamePlayMemory.h"
#include "3_Gameplay_New/RVGStep.h"
#include "engine/events/Input.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Sprite.h"
#include "gameplay/BoardTest.h"

// The board is a child of the host layer and is replaced by start; events belongs to the fixture
// and keeps growing until a test clears it.
class MemoryTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        StageSetup stage;
        stage.type = 3;
        stage.pathCount = 3;
        // The paths have 3, 3 and 4 cells, so tick counts depend on which was drawn. They end on
        // 2, 16 and 17, and none touches 12, the step a solve reports, so a solve and a trace can
        // be told apart in events.
        stage.pool = {{0, 1, 2}, {10, 11, 16}, {20, 15, 16, 17}};
        start(stage);
    }

    // Leaves the board idle with its sequence drawn; no playback is started here.
    void start(const StageSetup& stage) {
        selectStage(stage);
        if (board) board->removeFromParent();
        board = RVGGamePlayMemory::create(host, engine::Color4B(255, 255, 255, 0));
        RVGGamePlayMemoryListener listener;
        listener.onPatternFailed = [this] { events.push_back("failed"); };
        listener.onPatternCompleted = [this](int step, int index) {
            events.push_back("completed " + std::to_string(step) + " " + std::to_string(index));
        };
        listener.onAllPatternsCompleted = [this](int step, int index) {
            events.push_back("all " + std::to_string(step) + " " + std::to_string(index));
        };
        board->setListener(listener);
        show(board);
    }

    // The index is the position in the board's drawn sequence, not in the pool. A reset draws
    // again, so paths must be fetched afresh after one.
    std::vector<int> path(int index) const {
        return board->memoryPaths[static_cast<size_t>(index)].getSteps();
    }

    // Runs the playback to its end; the number of 0.1 s ticks it took.
    int finishPlayback() {
        int ticks = 0;
        // The limit keeps a playback that does not end from hanging the test. Three paths of 4
        // cells would need 15 ticks, well below it. A playback that has already finished gives 0.
        while (!board->playbackPatternFinished() && ticks < 100) {
            frames(1, 0.1f);
            ++ticks;
        }
        return ticks;
    }

    // What the controller does after a report: its reward runs the continuation 0.5 s later.
    void continueAfterReward() {
        board->launchBonusWithFramesOverStep({}, 12,
                                             [this] { board->continueAfterSinglePatternCompleted(); });
    }

    // Round 0 and the first path of round 1 traced: round 1's second path is expected.
    void playToSecondPathOfRoundOne() {
        board->playbackPattern(board->memoryPaths[0]);
        finishPlayback();
        dragCells(board, path(0));
        board->continueAfterSinglePatternCompleted();
        finishPlayback();
        dragCells(board, path(0));
        // Within a round the continuation plays nothing back, so there is no playback to wait for:
        // it just opens the board for path 1.
        board->continueAfterSinglePatternCompleted();
    }

    // Finger 0 is still down when path 0 is reported, by a solve after it traced the path or by
    // finger 1's drag; the continuation then plays round 1 back.
    void holdATouchOverTheFirstReport(bool solved) {
        // Lets the callers run this twice on one board, once for each way of reporting.
        board->resetGamePlay();
        events.clear();
        board->playbackPattern(board->memoryPaths[0]);
        finishPlayback();
        std::vector<int> p = path(0);
        engine::Input::touchBegan(0, cellPoint(board, p[0]));
        if (solved) {
            for (int step : p) engine::Input::touchMoved(0, cellPoint(board, step));
            board->solveCurrentRound();
        } else {
            // Same shape as dragCells, with the first cell twice, but for finger 1, since
            // dragCells is tied to finger 0.
            std::vector<engine::Vec2> points = {cellPoint(board, p[0])};
            for (int step : p) points.push_back(cellPoint(board, step));
            engine::Input::drag(points, 1, 1.0f / 60);
        }
        continueAfterReward();
        // 0.8 seconds: the continuation takes 0.5 and leaves about 0.3 of playback. That lights at
        // most three cells of a path with at least three, so the playback is still running with
        // lit cells when the test goes on.
        frames(8, 0.1f);  // the continuation, then round 1 plays back
    }

    // The report a traced path gives: {0, 1, 2} at index 0 makes "completed 2 0".
    std::string report(const char* kind, int index) const {
        return std::string(kind) + " " + std::to_string(path(index).back()) + " " + std::to_string(index);
    }

    RVGGamePlayMemory* board = nullptr;
    std::vector<std::string> events;
};

TEST_F(MemoryTest, PlaybackLightsOneCellEveryTenthOfASecond) {
    ASSERT_EQ(board->memoryPaths.size(), 3u);
    std::vector<int> shown = path(0);
    int n = static_cast<int>(shown.size());
    board->playbackPattern(board->memoryPaths[0]);
    EXPECT_FALSE(board->playbackPatternFinished());
    frames(1, 0.05f);
    EXPECT_TRUE(litSteps(board).empty());
    tap(cellPoint(board, 12));  // refused while playing back
    EXPECT_EQ(board->getTouchEmitter(), nullptr);
    // The tap ran two frames of 1/60 s itself, so about 0.13 s have passed after this one: the
    // first cell is due and the second is not.
    frames(1, 0.05f);
    EXPECT_EQ(litSteps(board).size(), 1u);
    EXPECT_TRUE(board->getSteps()[static_cast<size_t>(shown[0])]->getIsActive());
    frames(n - 1, 0.1f);
    EXPECT_EQ(litSteps(board).size(), static_cast<size_t>(n));
    // Unlike a drag on the chef board, a playback sounds its first cell too, so the numbers start
    // at 1.
    std::vector<int> sounds;
    for (int i = 1; i <= n; ++i) sounds.push_back(i);
    EXPECT_EQ(takeStepSounds(), sounds);
    // The last cell is lit but the playback still needs a tick to darken the path.
    EXPECT_FALSE(board->playbackPatternFinished());
    frames(1, 0.1f);
    EXPECT_TRUE(litSteps(board).empty());
    EXPECT_TRUE(board->playbackPatternFinished());
    EXPECT_TRUE(events.empty());
}

TEST_F(MemoryTest, RoundsGrowUntilTheWholeSequenceIsRetraced) {
    std::vector<std::string> expected;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (round == 0)
            board->playbackPattern(board->memoryPaths[0]);
        else
            board->continueAfterSinglePatternCompleted();
        // Each path: one tick per cell and one that darkens them and starts the next path.
        int ticks = 0;
        // With lengths 3, 3 and 4, the last round takes 4 + 4 + 5 = 13 ticks.
        for (int i = 0; i <= round; ++i) ticks += static_cast<int>(path(i).size()) + 1;
        EXPECT_EQ(finishPlayback(), ticks);
        for (int i = 0; i <= round; ++i) {
            dragCells(board, path(i));
            // Index 2 comes up in the last round alone, where it completes the sequence and is
            // reported as "all" instead.
            expected.push_back(report(i == 2 ? "all" : "completed", i));
            // The continuation after a round's last path is left to the top of the loop, because
            // it starts the next round's playback.
            if (i < round) board->continueAfterSinglePatternCompleted();
        }
        EXPECT_EQ(board->getCurrentRound(), round);
    }
    EXPECT_EQ(events, expected);
}

TEST_F(MemoryTest, SecondRoundShowsItsPathsBackToBack) {
    board->playbackPattern(board->memoryPaths[0]);
    finishPlayback();
    dragCells(board, path(0));
    board->continueAfterSinglePatternCompleted();
    int first = static_cast<int>(path(0).size());
    // With a first path of 3 cells, three are lit after tick 3, none after tick 4 and the first of
    // the next path after tick 5: no idle tick lies between the paths.
    frames(first, 0.1f);
    EXPECT_EQ(litSteps(board).size(), static_cast<size_t>(first));
    frames(1, 0.1f);  // darkens and starts the second path inside the same tick
    EXPECT_TRUE(litSteps(board).empty());
    frames(1, 0.1f);
    EXPECT_EQ(litSteps(board), std::vector<int>{path(1)[0]});
    EXPECT_FALSE(board->playbackPatternFinished());
}

TEST_F(MemoryTest, WrongDragsAndTapsFailAndKeepTheExpectedPath) {
    board->playbackPattern(board->memoryPaths[0]);
    finishPlayback();
    std::vector<int> wrong = path(0);
    // A correct beginning that stops one cell early still fails.
    wrong.pop_back();
    dragCells(board, wrong);
    tap(cellPoint(board, 12));
    dragCells(board, path(0));
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "failed", report("completed", 0)}));
}

TEST_F(MemoryTest, SteppingBackOntoTheSecondLastCellUndoesTheLast) {
    board->playbackPattern(board->memoryPaths[0]);
    finishPlayback();
    takeStepSounds();
    std::vector<int> p = path(0);
    engine::Input::touchBegan(0, cellPoint(board, p[0]));
    // The second visit to p[1] takes p[2] off the trace, and no frame runs before the cell is
    // checked.
    for (int step : {p[0], p[1], p[2], p[1]}) engine::Input::touchMoved(0, cellPoint(board, step));
    RVGStep* third = board->getSteps()[static_cast<size_t>(p[2])];
    EXPECT_FALSE(third->getIsActive());
    EXPECT_EQ(third->getSprite()->getOpacity(), 255);
    for (size_t i = 2; i < p.size(); ++i) engine::Input::touchMoved(0, cellPoint(board, p[i]));
    engine::Input::touchEnded(0);
    frames(1);
    // The step back is silent and the count drops with it, so the third cell sounds 3 again: 1, 2,
    // 3, 3 for three cells, and a further 4 for four.
    std::vector<int> sounds = {1, 2, 3};
    for (size_t i = 2; i < p.size(); ++i) sounds.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(takeStepSounds(), sounds);
    EXPECT_EQ(events, std::vector<std::string>{report("completed", 0)});
}

TEST_F(MemoryTest, PathThroughACellTwiceIsTracedLikeThat) {
    StageSetup stage;
    stage.type = 3;
    stage.pathCount = 1;
    stage.pool = {{0, 1, 6, 5, 0}};
    start(stage);
    board->playbackPattern(board->memoryPaths[0]);
    finishPlayback();
    takeStepSounds();
    // Returning to 0 is not taken as a step back, because the cell before the last one is 6 at
    // that moment. The trace therefore grows to five entries.
    dragCells(board, {0, 1, 6, 5, 0});
    EXPECT_EQ(takeStepSounds(), (std::vector<int>{1, 2, 3, 4})) << "the revisited cell is already lit";
    // With a single path its first report already ends the sequence; the zeros are the last cell
    // and the index.
    EXPECT_EQ(events, std::vector<std::string>{"all 0 0"});
}

TEST_F(MemoryTest, NoInputBetweenAReportAndTheContinuation) {
    board->playbackPattern(board->memoryPaths[0]);
    finishPlayback();
    dragCells(board, path(0));
    dragCells(board, path(0));  // the reward is still showing
    EXPECT_EQ(events, std::vector<std::string>{report("completed", 0)});
    board->continueAfterSinglePatternCompleted();
    EXPECT_EQ(board->getCurrentRound(), 1);
    // The new round starts over from the first path.
    EXPECT_EQ(board->getExpectedPathIndex(), 0);

    // A drag already under way when its path is solved ends without a report.
    finishPlayback();
    engine::Input::touchBegan(0, cellPoint(board, path(0)[0]));
    engine::Input::touchMoved(0, cellPoint(board, path(0)[0]));
    board->solveCurrentRound();
    engine::Input::touchEnded(0);
    frames(1);
    // The solve reported step 12 and index 1, the round's last path, although the drag was on path
    // 0. Lifting the finger added nothing.
    EXPECT_EQ(events.back(), "completed 12 1");
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(MemoryTest, SolveDuringAPlaybackKeepsTheBoardClosedUntilTheContinuation) {
    board->playbackPattern(board->memoryPaths[0]);
    finishPlayback();
    dragCells(board, path(0));
    board->continueAfterSinglePatternCompleted();  // round 1: paths 0 and 1
    frames(1, 0.1f);
    // The solve comes one tick into the playback and does not stop it, so the board has two
    // reasons to stay closed. The end of the playback must not open it while the continuation is
    // outstanding.
    board->solveCurrentRound();
    finishPlayback();  // runs on into the round's second path
    engine::ParticleSystemQuad* emitter = board->getTouchEmitter();
    dragCells(board, path(1));
    EXPECT_EQ(board->getTouchEmitter(), emitter) << "the drag is not even claimed";
    EXPECT_EQ(events, (std::vector<std::string>{report("completed", 0), "completed 12 1"}));
    board->continueAfterSinglePatternCompleted();
    EXPECT_EQ(board->getCurrentRound(), 2);
}

TEST_F(MemoryTest, SolvingReportsTheRoundsLastPathAndNeverPlaysBeyondTheSequence) {
    board->playbackPattern(board->memoryPaths[0]);
    finishPlayback();
    board->solveCurrentRound();
    board->continueAfterSinglePatternCompleted();
    finishPlayback();
    dragCells(board, path(0));  // round 1, path 0 traced; solve jumps to the round's last path
    board->continueAfterSinglePatternCompleted();
    board->solveCurrentRound();
    board->continueAfterSinglePatternCompleted();
    finishPlayback();
    board->solveCurrentRound();
    // The solves report step 12 with index 0, 1 and 2, the last path of their rounds. Path 1 of
    // round 1 was skipped, and the last solve ends the sequence.
    EXPECT_EQ(events, (std::vector<std::string>{"completed 12 0", report("completed", 0), "completed 12 1",
                                                "all 12 2"}));
    // There is no fourth round to move to: the call is logged, the round stays at 2 and no
    // playback starts.
    board->continueAfterSinglePatternCompleted();
    EXPECT_TRUE(log.containsSubstring("last"));
    EXPECT_EQ(board->getCurrentRound(), 2);
    EXPECT_TRUE(board->playbackPatternFinished());

    // A restart of the stage opens the board again.
    board->resetGamePlay();
    board->playbackPattern(board->memoryPaths[0]);
    finishPlayback();
    dragCells(board, path(0));
    EXPECT_EQ(events.back(), report("completed", 0));
}

TEST_F(MemoryTest, ResetDrawsANewSequenceAndShowsNothing) {
    board->playbackPattern(board->memoryPaths[0]);
    finishPlayback();
    dragCells(board, path(0));
    board->continueAfterSinglePatternCompleted();
    finishPlayback();
    board->resetGamePlay();
    EXPECT_EQ(board->getCurrentRound(), 0);
    EXPECT_EQ(board->getExpectedPathIndex(), 0);
    EXPECT_EQ(board->memoryPaths.size(), 3u);
    // A full second is time for several cells, so a playback started by the reset would show up
    // here.
    frames(10, 0.1f);
    EXPECT_TRUE(litSteps(board).empty());
}

TEST_F(MemoryTest, ReplayDuringPlaybackOnlyRewindsTheExpectedPath) {
    playToSecondPathOfRoundOne();
    EXPECT_EQ(board->getExpectedPathIndex(), 1);
    // The replay runs while path 1 is still expected; the next call moves the expectation back to
    // path 0 and leaves the running playback alone.
    board->playbackPattern(board->memoryPaths[0]);
    frames(1, 0.1f);
    board->resetCurrentPatternNumberForReplay();
    EXPECT_EQ(board->getExpectedPathIndex(), 0);
    EXPECT_FALSE(board->playbackPatternFinished());
    finishPlayback();
    dragCells(board, path(0));
    EXPECT_EQ(events.back(), report("completed", 0));
}

TEST_F(MemoryTest, StageWithoutPathsIsLoggedAndOnlyFails) {
    StageSetup stage;
    stage.type = 3;
    stage.pathCount = 0;
    start(stage);
    EXPECT_TRUE(board->memoryPaths.empty());
    EXPECT_TRUE(log.containsSubstring("no paths"));
    // Uses fixed cells because path(0) would index an empty sequence here. This drag is the one
    // source of "failed"; the solve and the continuation add nothing.
    dragCells(board, {12, 13});
    board->solveCurrentRound();
    board->continueAfterSinglePatternCompleted();
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
}

TEST_F(MemoryTest, CancelledDragIsDroppedUnjudged) {
    enum class Drag { TouchOnly, FirstTwoCells, WholePath, OffThePaths };
    const std::pair<const char*, Drag> cases[] = {
        {"touch only", Drag::TouchOnly},
        {"first two cells", Drag::FirstTwoCells},
        {"the whole path", Drag::WholePath},
        {"off the paths", Drag::OffThePaths},  // no pool path passes 23 or 24
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // No playback is started in this test: after a reset the board takes drags for path 0
        // straight away.
        board->resetGamePlay();
        events.clear();
        std::vector<int> p = path(0);
        std::vector<int> moves;
        if (c.second == Drag::FirstTwoCells) moves = {p[0], p[1]};
        if (c.second == Drag::WholePath) moves = p;
        if (c.second == Drag::OffThePaths) moves = {24, 23};
        // A touch alone goes down on the path's first cell. The other cases go down on their first
        // move and then move onto it, as dragCells does.
        cancelDrag(board, moves.empty() ? p[0] : moves[0], moves);
        EXPECT_TRUE(events.empty()) << "a cancel costs no life";
        EXPECT_TRUE(litSteps(board).empty());
        takeStepSounds();

        // The same path must still be expected, and the sounds must count from 1, so nothing of
        // the cancelled trace may be left over.
        dragCells(board, p);
        EXPECT_EQ(events, std::vector<std::string>{report("completed", 0)});
        std::vector<int> sounds;
        for (size_t i = 1; i <= p.size(); ++i) sounds.push_back(static_cast<int>(i));
        EXPECT_EQ(takeStepSounds(), sounds);
    }
}

TEST_F(MemoryTest, DragHeldOverAReportEndsWithoutAJudgement) {
    for (bool solved : {true, false}) {
        SCOPED_TRACE(solved ? "solved" : "traced by another finger");
        holdATouchOverTheFirstReport(solved);
        // These two make sure the finger really lifts in the middle of the playback; otherwise the
        // checks after it would show nothing.
        ASSERT_FALSE(board->playbackPatternFinished());
        ASSERT_FALSE(litSteps(board).empty());
        engine::Input::touchEnded(0);
        frames(1);
        // The single event is the report made by the solve or by finger 1.
        EXPECT_EQ(events.size(), 1u) << "paid once, no life taken";
        EXPECT_FALSE(litSteps(board).empty()) << "the playback keeps its cells";
        finishPlayback();
        dragCells(board, path(0));
        EXPECT_EQ(events.back(), report("completed", 0));
    }
}

TEST_F(MemoryTest, AStaleTouchLeavesTheNextDragAlone) {
    for (bool solved : {true, false}) {
        SCOPED_TRACE(solved ? "solved" : "traced by another finger");
        holdATouchOverTheFirstReport(solved);
        finishPlayback();
        ASSERT_EQ(board->getCurrentRound(), 1);
        std::vector<int> p = path(0);
        ASSERT_GE(p.size(), 2u);
        // Another finger traces path 0 of round 1; the first one lifts before its last cell.
        engine::Input::touchBegan(1, cellPoint(board, p[0]));
        for (size_t i = 0; i + 1 < p.size(); ++i) engine::Input::touchMoved(1, cellPoint(board, p[i]));
        // The old finger lifts in the middle of the new one's drag. It must neither judge that
        // trace nor clear it, or finger 1 could not complete the path with its last cell.
        engine::Input::touchEnded(0);
        engine::Input::touchMoved(1, cellPoint(board, p.back()));
        engine::Input::touchEnded(1);
        frames(1);
        // The first report and finger 1's, with no failure from finger 0 between them.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events.back(), report("completed", 0));
    }
}

TEST_F(MemoryTest, SolveOrReplayBeforeTheContinuationOnlyPlaysBack) {
    for (bool solve : {true, false}) {
        SCOPED_TRACE(solve ? "solve" : "replay");
        board->resetGamePlay();
        playToSecondPathOfRoundOne();
        // Drops the two reports made on the way here, so path 1's report is the one left to count.
        events.clear();
        dragCells(board, path(1));  // the round's last path: the next round follows its reward
        frames(1, 0.1f);
        if (solve) {
            board->solveCurrentRound();
        } else {
            ASSERT_TRUE(board->playbackPatternFinished());
            // A replay as asked for by the player: path 0 is shown again and the expectation
            // rewound, while the continuation is still to come.
            board->playbackPattern(board->memoryPaths[0]);
            board->resetCurrentPatternNumberForReplay();
        }
        // The continuation comes once the replay has moved on to the round's second path.
        frames(static_cast<int>(path(0).size()) + 1, 0.1f);
        // Runs one continuation per report, as the controller would. A second report from the
        // solve would bring a second continuation and show up in the checks below.
        for (size_t i = 0; i < events.size(); ++i) board->continueAfterSinglePatternCompleted();
        EXPECT_EQ(events, std::vector<std::string>{report("completed", 1)});
        EXPECT_EQ(board->getCurrentRound(), 2);
        EXPECT_EQ(board->getExpectedPathIndex(), 0);
        int ticks = 0;
        for (int i = 0; i <= 2; ++i) ticks += static_cast<int>(path(i).size()) + 1;
        // The full count, 13 ticks for lengths 3, 3 and 4, shows that the new round's playback
        // began at path 0 and did not pick up where the interrupted one stood.
        EXPECT_EQ(finishPlayback(), ticks) << "the next round shows all its paths";
        dragCells(board, path(0));
        EXPECT_EQ(events.back(), report("completed", 0));
    }
}
