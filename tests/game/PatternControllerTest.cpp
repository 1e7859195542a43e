/*
 * Drives the timed path game through a hosted controller and checks its clock, its end conditions,
 * the order in which paths and images come, and its handling of empty stage lists. The fixture's
 * start builds a stage and leaves board and controller pointing at the newest host; right and
 * wrong then make one move each. The clock advances only through the host's advance hook, which
 * tests can hold with clockRuns to separate time gained or lost by moves from time that passes.
 * One test builds its stage by hand, because it has to seed the random numbers just before the
 * start.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGGamePlayPattern.h"
#include "game/ControllerTest.h"
#include "game/PKGamePatternController.h"
#include "game/PKGamePatternScene.h"

namespace {

class PatternHost : public HostScene<PKGamePatternScene, PKGamePatternController> {
public:
    // Returns the derived type, so that getTimerLayer can be reached from the tests.
    static PatternHost* create() {
        auto* scene = new PatternHost();
        return engine::finishCreate(scene, scene->init());
    }
    // Null for a stage without a time limit.
    engine::LayerColor* getTimerLayer() const { return timerLayer; }
};

// A host that is not a pattern scene.
using PlainHost = HostScene<PKGameScene, PKGamePatternController>;

// Starts at cell 0, while the default pool of the fixture has only a path starting at 12.
const std::vector<int> kWrongPath = {0, 5};

}  // namespace

class PatternControllerTest : public ControllerTest {
protected:
    // The limit goes both into the stage and into the controller through setTime. The default pool
    // holds a single path, so the path shown is known in advance and right can drag fixed cells.
    template <class Host = PatternHost>
    Host* start(int timeLimit, int pathCount, std::vector<std::vector<int>> pool = {{12, 13, 14}},
                std::vector<std::string> objects = {"game/object_1.png", "game/object_2.png",
                                                    "game/object_3.png"}) {
        StageSetup stage;
        stage.type = 2;
        stage.timeLimit = timeLimit;
        stage.pathCount = pathCount;
        stage.pool = std::move(pool);
        stage.objects = std::move(objects);
        choose(stage);
        Host* hosting = hostController<Host>(
            [timeLimit](PKGamePatternController& c) { c.setTime(static_cast<float>(timeLimit)); });
        board = static_cast<RVGGamePlayPattern*>(builtBoard);
        controller = &hosting->controller;
        controller->setBoard(board);
        // The clock stands still while a path is shown, and here also while clockRuns is off.
        hosting->advance = [this] { return clockRuns && board->playbackPatternFinished(); };
        // Comes last, so that the board and the advance hook are in place before the first path is
        // shown.
        startStage(hosting);
        return hosting;
    }

    // Drags the shown path of a one-path pool and waits for the next one to be shown.
    void right() {
        dragCells(board, {12, 13, 14});
        // These 0.6 s outlast the pause before the next path. With clockRuns on, the part of the
        // wait before the new playback begins would also count as playing time.
        frames(6, 0.1f);
        finishPlayback(board);
    }
    void wrong() { dragCells(board, kWrongPath); }

    RVGGamePlayPattern* board = nullptr;
    PKGamePatternController* controller = nullptr;
    // When false the clock is held even while the player could draw.
    bool clockRuns = true;
};

// A wrong path costs 0.5 s, a right one gains 1 s and extra time gains 5 s, with the 30 s limit as
// the ceiling.
TEST_F(PatternControllerTest, TheClockGainsAndLosesTimeWithinItsLimit) {
    struct Step {
        const char* what;
        float remaining;
    };
    // From 30: two wrong paths give 29.5 and 29.0, a right one 30, and the next gains are lost at
    // the ceiling. Ten seconds of play leave 20, then 25 and 26; extra time would make 31 but
    // stops at 30, and a wrong path gives 29.5.
    const Step steps[] = {
        {"wrong", 29.5f}, {"wrong", 29.0f}, {"right", 30.0f}, {"right", 30.0f}, {"extra", 30.0f},
        {"run", 20.0f},   {"extra", 25.0f}, {"right", 26.0f}, {"extra", 30.0f}, {"wrong", 29.5f},
    };
    clockRuns = false;
    // 99 paths are more than the steps solve, so the stage cannot be won midway.
    start(30, 99);
    finishPlayback(board);
    EXPECT_EQ(controller->getRemainingTime(), 30.0f);
    for (const Step& s : steps) {
        std::string what = s.what;
        if (what == "wrong") wrong();
        if (what == "right") right();
        if (what == "extra") controller->addExtraTime();
        if (what == "run") {
            clockRuns = true;
            frames(10, 1.0f);
            clockRuns = false;
        }
        EXPECT_FLOAT_EQ(controller->getRemainingTime(), s.remaining) << what;
        EXPECT_FLOAT_EQ(controller->getTimeRatio(), s.remaining / 30.0f) << what;
    }
    EXPECT_FALSE(controller->isGameFinished());
}

// No row is finished after its run; the single frame afterwards decides. Solving the only path
// wins while time is left, but loses once the clock stands at 0, the same as not solving it.
TEST_F(PatternControllerTest, TheEndTestComesBeforeTheClockRunsDown) {
    struct Case {
        const char* name;
        int secondsRun;
        bool solveLastPath;
        bool won;
    };
    const Case cases[] = {
        {"last path with 1 s left", 2, true, true},
        {"last path with exactly 0 s left", 3, true, false},
        {"time out with a path to go", 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternHost* hosting = start(2, 1);
        finishPlayback(board);
        frames(c.secondsRun, 1.0f);
        EXPECT_FALSE(controller->isGameFinished());
        if (c.solveLastPath) controller->solveCurrentPattern();
        frames(1);
        EXPECT_TRUE(controller->isGameFinished());
        EXPECT_EQ(controller->isGameSuccess(), c.won);
        EXPECT_TRUE(PKGlobalController::getInstance()->getCurrentGameFinished());
        hosting->removeFromParent();
        frames(1);
    }
}

// Limits of 0 and -1 both mean no clock. The remaining time then reads -1 and the ratio 1, and
// neither a wrong path nor extra time moves them. 100 s of play end nothing; the second right path
// does.
TEST_F(PatternControllerTest, AnUntimedStageNeverLosesAndEndsAtItsPathCount) {
    for (int limit : {0, -1}) {
        SCOPED_TRACE(limit);
        PatternHost* hosting = start(limit, 2);
        EXPECT_EQ(hosting->getTimerLayer(), nullptr);
        finishPlayback(board);
        wrong();
        controller->addExtraTime();
        EXPECT_EQ(controller->getRemainingTime(), -1.0f);
        EXPECT_EQ(controller->getTimeRatio(), 1.0f);
        frames(100, 1.0f);
        EXPECT_FALSE(controller->isGameFinished());
        right();
        EXPECT_FALSE(controller->isGameFinished());
        dragCells(board, {12, 13, 14});
        frames(1);
        EXPECT_TRUE(controller->isGameFinished());
        EXPECT_TRUE(controller->isGameSuccess());
        hosting->removeFromParent();
        frames(1);
    }
}

TEST_F(PatternControllerTest, NothingIsShownAfterTheLastPath) {
    start(0, 1);
    finishPlayback(board);
    dragCells(board, {12, 13, 14});
    // Drops the sounds made so far, so that the check at the end sees only what is played after
    // the win.
    takeStepSounds();
    EXPECT_TRUE(controller->isGameFinished()) << "ended before the coin animation's continuation";
    frames(10, 0.1f);
    EXPECT_TRUE(board->playbackPatternFinished());
    EXPECT_TRUE(takeStepSounds().empty());
}

TEST_F(PatternControllerTest, DonePathsComeBackOnlyAfterAsManyDrawsHitDonePaths) {
    const std::vector<std::vector<int>> pool = {{0, 1, 2}, {10, 11, 12}, {20, 21, 22}};
    const long seed = 11;
    const int shown = 8;
    // The draws the controller will make, and the choices they give: each draw checked against
    // the done paths, at most n checks, the draw after the last check taken as it is.
    srand48(seed);
    // A choice uses at most four draws, the first and three retries, so 32 are enough for 8
    // choices.
    std::vector<int> draws;
    for (int i = 0; i < 4 * shown; ++i) draws.push_back(static_cast<int>(lrand48() % 3));
    std::vector<int> expected;
    std::vector<bool> done(3, false);
    size_t next = 0;
    bool cameBackEarly = false;
    for (int k = 0; k < shown; ++k) {
        int r = draws[next++];
        for (int tries = 0; done[static_cast<size_t>(r)] && tries < 3; ++tries) r = draws[next++];
        // Before the fourth choice at least one path is still undone, so a done path taken here
        // shows that the retries ran out.
        if (done[static_cast<size_t>(r)] && k < 3) cameBackEarly = true;
        expected.push_back(r);
        done[static_cast<size_t>(r)] = true;
    }
    // Without such a case the seed would not tell limited retries from retrying until an undone
    // path is found.
    ASSERT_TRUE(cameBackEarly) << "the seed shows a done path coming back before all were done";

    StageSetup stage;
    stage.pathCount = 99;
    stage.pool = pool;
    choose(stage);
    auto* hosting = hostController<PatternHost>([](PKGamePatternController& c) { c.setTime(0); });
    board = static_cast<RVGGamePlayPattern*>(builtBoard);
    hosting->controller.setBoard(board);
    // Seeded again right before the start, so that the controller's first draw equals draws[0].
    srand48(seed);
    startStage(hosting);
    std::vector<int> chosen;
    for (int k = 0; k < shown; ++k) {
        // Waits up to 2 s for the next playback to begin, and the loop below up to 0.5 s for its
        // first step to light. Without both waits the board could be read between two paths.
        for (int i = 0; i < 20 && board->playbackPatternFinished(); ++i) frames(1, 0.1f);
        for (int i = 0; i < 10 && litSteps(board).empty(); ++i) frames(1, 0.05f);
        std::vector<int> lit = litSteps(board);
        ASSERT_FALSE(lit.empty());
        // Path k of the pool has the cells 10k to 10k + 2, so a lit cell 21 means path 2.
        chosen.push_back(lit.front() / 10);
        finishPlayback(board);
        hosting->controller.solveCurrentPattern();
    }
    EXPECT_EQ(chosen, expected);
}

// The same path is shown every time, yet the images move on: they follow the count of solved
// paths, not the place in the pool.
TEST_F(PatternControllerTest, ObjectImagesAreShownInListOrder) {
    clockRuns = false;
    start(0, 99);
    finishPlayback(board);
    std::vector<std::string> objects;
    for (int i = 0; i < 4; ++i) {
        dragCells(board, {12, 13, 14});
        objects.push_back(lastObject(board));
        frames(6, 0.1f);
        finishPlayback(board);
    }
    EXPECT_EQ(objects,
              (std::vector<std::string>{"object_1.png", "object_2.png", "object_3.png", "object_1.png"}));
    EXPECT_EQ(coins(), 1 + 1 + 2 + 2);
}

TEST_F(PatternControllerTest, TheTimeDisplayIsAskedOnlyOfAPatternScene) {
    PatternHost* pattern = start(30, 5);
    ASSERT_NE(pattern->getTimerLayer(), nullptr);
    EXPECT_EQ(pattern->getTimerLayer()->getContentSize(), engine::Size(128, 64));
    EXPECT_EQ(pattern->getTimerLayer()->getParent(), nullptr) << "kept, never shown";
    pattern->removeFromParent();

    // Cleared so that the message found below comes from the second host.
    log.clear();
    start<PlainHost>(30, 5);
    EXPECT_TRUE(log.contains("PKGamePatternController: the parent is not a pattern scene, no time display"));
    EXPECT_EQ(controller->getRemainingTime(), 30.0f) << "the times are still set";
    EXPECT_EQ(controller->getTimeRatio(), 1.0f);
}

// With no path to show the board still counts its playback as finished, so the hook lets the clock
// run. The 0.5 s and 2 s of frames exceed the 1 s limit, and the stage is lost.
TEST_F(PatternControllerTest, EmptyListsOfTheStageAreLoggedAndReadNothing) {
    PatternHost* hosting = start(1, 3, {});
    EXPECT_TRUE(log.contains("PKGamePatternController: level 1 stage 1 has an empty path pool"));
    EXPECT_EQ(
        std::count_if(log.lines().begin(), log.lines().end(),
                      [](const std::string& l) { return l.find("level 1 stage 1") != std::string::npos; }),
        1);
    frames(5, 0.1f);
    EXPECT_TRUE(takeStepSounds().empty()) << "nothing is shown";
    frames(20, 0.1f);
    EXPECT_TRUE(controller->isGameFinished()) << "the stage still ends by time";
    EXPECT_FALSE(controller->isGameSuccess());
    hosting->removeFromParent();

    start(0, 3, {{12, 13, 14}}, {});
    finishPlayback(board);
    dragCells(board, {12, 13, 14});
    EXPECT_TRUE(log.contains("PKGamePatternController: level 1 stage 1 has no object images"));
    EXPECT_EQ(lastObject(board), "");
    EXPECT_EQ(coins(), 1);
}
