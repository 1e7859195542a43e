/*
 * Checks the board on which a finger is dragged between two end cells, with a bonus cell to
 * collect and a hazard cell to avoid. The fixture starts a stage, creates a board for it and
 * records the listener's calls as strings in events, so a test can compare the whole sequence of
 * reports. The four cells are drawn by the board, so tests ask it where they are and build their
 * drags from the route helpers. Those cells change with a new challenge, which is why routes and
 * expected reports are worked out just before the drag they belong to.
 */
#include <algorithm>
#include <set>

#include "3_Gameplay_New/RVGGamePlayChef.h"
#include "3_Gameplay_New/RVGStep.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "gameplay/BoardRoutes.h"
#include "gameplay/BoardTest.h"

namespace {

// A null sprite counts as not showing the image, so a check on a missing sprite fails instead of
// crashing.
bool shows(engine::Sprite* sprite, const std::string& image) {
    return sprite && sprite->getTexture()->getPath().find(image) != std::string::npos;
}

}  // namespace

// Holds one board at a time, which the host layer keeps as its child. The listener's callbacks
// capture the fixture and write to its events.
class ChefTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        StageSetup stage;
        stage.type = 1;
        // The countdown test's frame counts are worked out for these 5 seconds, and the game-end
        // test collects exactly these 2 bonuses.
        stage.bonusDuration = 5;
        stage.bonusCount = 2;
        start(stage);
    }

    // Can be called again within a test to replace the board. Recorded events are not cleared by
    // it.
    void start(const StageSetup& stage) {
        selectStage(stage);
        // On the first call, from SetUp, there is no board yet.
        if (board) board->removeFromParent();
        board = RVGGamePlayChef::create(host, engine::Color4B(255, 255, 255, 0));
        RVGGamePlayChefListener listener;
        listener.onPatternFailed = [this] { events.push_back("failed"); };
        // The flags print as digits: a path over the bonus but not the hazard, with the bonus on
        // cell 7, gives "completed 10 7".
        listener.onPatternCompleted = [this](bool bonus, bool hazard, int step) {
            events.push_back("completed " + std::to_string(bonus) + std::to_string(hazard) + " " +
                             std::to_string(step));
        };
        listener.onHazardTaken = [this] { events.push_back("hazard"); };
        board->setGameListener(listener);
        show(board);
        // Comes after show, which runs a frame and empties the sound journal. The other way round,
        // that frame would already count against the challenge, and sounds made while laying it
        // out would be lost to the tests.
        board->setupNewVudidizer();
    }

    // Reads the current bonus cell, so it must be called before the drag: a path over the bonus
    // sets up a new challenge with its own cells.
    std::string completed(bool bonus, bool hazard) const {
        return "completed " + std::to_string(bonus) + std::to_string(hazard) + " " +
               std::to_string(board->getBonusStep());
    }

    // Pass -1 as via when the path has no cell it must cross. The avoid set is a copy, so adding
    // the start cell leaves the caller's set alone.
    std::vector<int> routeVia(int via, std::set<int> avoid) const {
        avoid.insert(board->getStartStep());
        return route(board->getStartStep(), board->getEndStep(), via, avoid);
    }

    // Start, bonus, hazard, end, in that order.
    std::vector<int> routeOverBoth() const {
        return routeThrough(board->getStartStep(), board->getBonusStep(), board->getHazardStep(),
                            board->getEndStep());
    }

    RVGGamePlayChef* board = nullptr;
    std::vector<std::string> events;
};

TEST_F(ChefTest, ChallengeLaysOutFourCellsTheirImagesAndMarkers) {
    // A set drops duplicates, so a size of 4 shows that no two of the cells coincide.
    std::set<int> cells = {board->getStartStep(), board->getEndStep(), board->getBonusStep(),
                           board->getHazardStep()};
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_EQ(litSteps(board), (std::vector<int>{std::min(board->getStartStep(), board->getEndStep()),
                                                 std::max(board->getStartStep(), board->getEndStep())}));
    EXPECT_TRUE(takeStepSounds().empty()) << "end cells light silently";

    ASSERT_NE(board->getBonusImage(), nullptr);
    EXPECT_TRUE(shows(board->getBonusImage(), "object_1.png"));
    EXPECT_EQ(board->getBonusImage()->getPosition(),
              board->calculatePositionForStepNumber(board->getBonusStep()));
    EXPECT_EQ(board->getBonusImage()->getLocalZOrder(), 5);
    ASSERT_NE(board->getHazardImage(), nullptr);
    // The object index picks object_1 at 0 and has moved on to 1 when the hazard is picked, which
    // gives the second hazard image.
    EXPECT_TRUE(shows(board->getHazardImage(), "hazard_2.png"))
        << "hazard picked by the advanced object index";
    EXPECT_FLOAT_EQ(board->getHazardImage()->getScale(), 0.6f);

    ASSERT_NE(board->getStartMarker(), nullptr);
    EXPECT_EQ(board->getStartMarker()->getParent(),
              board->getSteps()[static_cast<size_t>(board->getStartStep())]->getSprite());
    EXPECT_EQ(board->getStartMarker()->getLocalZOrder(), -1);
    EXPECT_EQ(board->getStartMarker()->getPosition(), engine::Vec2::ZERO);
    EXPECT_TRUE(shows(board->getEndMarker(), "step_end.png"));
}

TEST_F(ChefTest, FinishedDragsReportWhatTheyCrossed) {
    struct Case {
        const char* what;
        bool viaBonus, viaHazard;
    };
    // A path over the bonus sets up the next challenge; any other keeps the current one.
    const Case cases[] = {
        {"neither", false, false},
        {"hazard only", false, true},
        {"bonus only", true, false},
        {"bonus and hazard", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the object list over, so both bonus cases can expect object_2 next. The cells are
        // read after it, since it lays out a new challenge.
        board->resetGamePlay();
        events.clear();
        int bonus = board->getBonusStep(), hazard = board->getHazardStep();
        std::vector<int> path;
        if (c.viaBonus && c.viaHazard) {
            path = routeOverBoth();
        } else {
            std::set<int> avoid;
            // A cell the case does not cross has to be avoided explicitly, or the route might run
            // over it by chance.
            if (!c.viaBonus) avoid.insert(bonus);
            if (!c.viaHazard) avoid.insert(hazard);
            path = routeVia(c.viaBonus ? bonus : c.viaHazard ? hazard : -1, avoid);
        }
        ASSERT_FALSE(path.empty());
        std::vector<std::string> expected = {completed(c.viaBonus, c.viaHazard)};
        // The completion is reported first and the hazard after it.
        if (c.viaHazard) expected.push_back("hazard");
        int startBefore = board->getStartStep();
        engine::Sprite* hazardImage = board->getHazardImage();
        dragCells(board, path);

        EXPECT_EQ(events, expected);
        // With both crossed the bonus decides: the challenge is replaced, so the old start cell
        // and hazard image are not compared. With the hazard alone the challenge stays but loses
        // its hazard image.
        if (c.viaBonus) {
            EXPECT_TRUE(shows(board->getBonusImage(), "object_2.png"))
                << "the next object comes in list order";
        } else {
            EXPECT_EQ(board->getStartStep(), startBefore);
            EXPECT_EQ(board->getHazardImage() == nullptr, c.viaHazard);
            if (!c.viaHazard) {
                EXPECT_EQ(board->getHazardImage(), hazardImage);
            }
        }
    }
}

TEST_F(ChefTest, StepSoundsCountFromTheSecondCellAndStepBackDarkens) {
    std::vector<int> path = routeVia(-1, {board->getBonusStep(), board->getHazardStep()});
    // Redraws until there is a cell between the two ends. The indexes size - 2 and size - 3 below
    // need at least three cells, and the cell that goes dark must not be an end cell.
    while (path.size() < 3) {
        board->resetGamePlay();
        path = routeVia(-1, {board->getBonusStep(), board->getHazardStep()});
    }
    engine::Input::touchBegan(0, cellPoint(board, path[0]));
    // Stops one cell short of the other end, so that lifting the finger later fails the drag.
    for (size_t i = 0; i + 1 < path.size(); ++i) engine::Input::touchMoved(0, cellPoint(board, path[i]));
    frames(1);
    std::vector<int> sounds = takeStepSounds();
    std::vector<int> expected;
    // For a path of 5 cells the finger covers the first four and the sounds are 2, 3, 4. The first
    // cell was already lit as an end cell and stays silent.
    for (size_t i = 1; i + 1 < path.size(); ++i) expected.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(sounds, expected);
    int last = path[path.size() - 2];
    EXPECT_TRUE(board->getSteps()[static_cast<size_t>(last)]->getIsActive());
    // Moving back onto the cell before the last one undoes the last. No frame runs in between, so
    // the cell must go dark within the touch call itself.
    engine::Input::touchMoved(0, cellPoint(board, path[path.size() - 3]));
    EXPECT_FALSE(board->getSteps()[static_cast<size_t>(last)]->getIsActive());
    EXPECT_TRUE(log.contains("step: " + std::to_string(last)));
    engine::Input::touchEnded(0);
    frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
}

TEST_F(ChefTest, TapsWrongEndsAndStrayStartsFail) {
    int start = board->getStartStep(), end = board->getEndStep();
    tap(cellPoint(board, start));
    std::set<int> taken = {start, end, board->getBonusStep(), board->getHazardStep()};
    // Four numbers at most are taken, so the search ends at 4 or earlier.
    int other = 0;
    while (taken.count(other)) ++other;
    tap(cellPoint(board, other));
    tap(engine::Vec2(300, 700));  // outside the board: not even claimed

    // From an end cell to a cell that is not the other end.
    std::vector<int> stray = shortestRun(start, other, {end, board->getBonusStep()});
    dragCells(board, stray);
    // Beginning off the end cells lights nothing, whatever it crosses.
    std::vector<int> fromOther = shortestRun(other, end, {start});
    // Drops the sounds of the stray drag, so the check below covers the next drag alone.
    takeStepSounds();
    dragCells(board, fromOther);
    EXPECT_TRUE(takeStepSounds().empty());

    // One failure each for the two taps on cells and the two drags; the tap outside the board adds
    // none.
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "failed", "failed", "failed"}));
    EXPECT_EQ(board->getStartStep(), start) << "failures keep the challenge";
    EXPECT_EQ(litSteps(board).size(), 2u);
}

TEST_F(ChefTest, DragMayRunFromTheEndBackToTheStart) {
    // Calls route directly because routeVia runs from start to end.
    std::vector<int> path = route(board->getEndStep(), board->getStartStep(), -1,
                                  {board->getBonusStep(), board->getHazardStep()});
    ASSERT_FALSE(path.empty());
    dragCells(board, path);
    EXPECT_EQ(events, std::vector<std::string>{completed(0, 0)});
}

TEST_F(ChefTest, CountdownRunsOutSilentlyIntoANewChallenge) {
    // Weak, because the new sprite may take the freed one's address.
    engine::WeakRef<engine::Sprite> bonus = board->getBonusImage();
    ASSERT_NE(bonus.get(), nullptr);
    frames(25, 0.1f);  // 2.5 s: shrinking from 0.6 towards 0.1
    ASSERT_NE(bonus.get(), nullptr);
    // Half of the 5 seconds has passed. A linear shrink would stand at 0.35, and the bounds leave
    // room on both sides.
    EXPECT_LT(bonus.get()->getScale(), 0.5f);
    EXPECT_GT(bonus.get()->getScale(), 0.2f);
    // 49 ticks so far, then 52. Checking at 4.9 s and 5.2 s keeps clear of 5.0 s, where rounding
    // in the summed 0.1f steps could decide the result.
    frames(24, 0.1f);  // 4.9 s
    EXPECT_EQ(board->getBonusImage(), bonus.get());
    frames(3, 0.1f);  // 5.2 s
    EXPECT_NE(board->getBonusImage(), bonus.get());
    EXPECT_TRUE(shows(board->getBonusImage(), "object_2.png"));
    EXPECT_TRUE(events.empty());
}

TEST_F(ChefTest, ZeroBonusDurationGivesANewChallengeEveryFrame) {
    StageSetup stage;
    stage.type = 1;
    stage.bonusDuration = 0;
    start(stage);
    // The objects come in list order, one per challenge.
    for (const char* object : {"object_2.png", "object_3.png", "object_1.png"}) {
        frames(1);
        EXPECT_TRUE(shows(board->getBonusImage(), object)) << object;
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(ChefTest, GameEndsAfterTheStageBonusCountCollectedByDragging) {
    board->solveCurrentPattern();
    // A solve reports the bonus flag but gives step 0 instead of the bonus cell.
    EXPECT_EQ(events, std::vector<std::string>{"completed 10 0"});
    std::vector<int> both = routeOverBoth();
    ASSERT_FALSE(both.empty());
    dragCells(board, both);
    EXPECT_FALSE(log.contains("TERMINADO EL JUEGO")) << "neither a solve nor a bonus over the hazard counts";
    // The stage asks for 2 bonuses. The check at the top of each pass shows that one is not
    // enough, and the route is built anew because collecting a bonus moves the cells.
    for (int collected = 0; collected < 2; ++collected) {
        EXPECT_FALSE(log.contains("TERMINADO EL JUEGO"));
        std::vector<int> path = routeVia(board->getBonusStep(), {board->getHazardStep()});
        ASSERT_FALSE(path.empty());
        dragCells(board, path);
    }
    EXPECT_TRUE(log.contains("TERMINADO EL JUEGO"));
    EXPECT_EQ(board->getBonusImage(), nullptr);
    EXPECT_EQ(board->getHazardImage(), nullptr);
    EXPECT_EQ(board->getStartMarker(), nullptr);
    EXPECT_TRUE(litSteps(board).empty());

    // A reset after the end lays out a challenge again and goes back to the first object.
    board->resetGamePlay();
    EXPECT_TRUE(shows(board->getBonusImage(), "object_1.png"));
    EXPECT_EQ(litSteps(board).size(), 2u);
}

TEST_F(ChefTest, MissingObjectImagesAndCallbacksAreSkipped) {
    StageSetup stage;
    stage.type = 1;
    stage.objects = {};
    stage.hazards = {};
    // Just the start image is left out, which shows that the end marker does not depend on the
    // start marker.
    stage.stepStart = "";
    start(stage);
    EXPECT_TRUE(log.containsSubstring("no object images"));
    EXPECT_TRUE(log.containsSubstring("no hazard images"));
    EXPECT_EQ(board->getBonusImage(), nullptr);
    EXPECT_EQ(board->getStartMarker(), nullptr);
    EXPECT_NE(board->getEndMarker(), nullptr);
    // The callbacks in this listener are empty. Calling one unchecked would throw, so the solve
    // and the drag below show that the board tests them first.
    board->setGameListener(RVGGamePlayChefListener());
    board->solveCurrentPattern();
    dragCells(board, routeVia(board->getBonusStep(), {board->getHazardStep()}));
    // 7 seconds, past the default 5 of the stage, so a countdown also runs out without images. One
    // drag over the bonus stays below the default count of 3, so a challenge must still be lit.
    frames(70, 0.1f);
    EXPECT_EQ(litSteps(board).size(), 2u);
}

TEST_F(ChefTest, CancelledDragIsDroppedUnjudged) {
    enum class Drag { TouchOnly, PartWay, ToTheOtherEnd, OffTheEnds };
    const std::pair<const char*, Drag> cases[] = {
        {"touch on the start only", Drag::TouchOnly},
        {"part of the way over the bonus", Drag::PartWay},
        {"over the bonus to the other end", Drag::ToTheOtherEnd},
        {"begun off the end cells", Drag::OffTheEnds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        board->resetGamePlay();
        events.clear();
        int start = board->getStartStep(), end = board->getEndStep(), bonus = board->getBonusStep();
        std::vector<int> path = routeVia(bonus, {board->getHazardStep()});
        ASSERT_FALSE(path.empty());
        // Index of the bonus within the path. For {3, 4, 9, 14} with the bonus on 9 it is 2, and
        // the part-way drag moves over 3, 4 and 9.
        size_t toBonus = static_cast<size_t>(std::find(path.begin(), path.end(), bonus) - path.begin());
        std::set<int> taken = {start, end, bonus, board->getHazardStep()};
        int other = 0;
        while (taken.count(other)) ++other;

        if (c.second == Drag::TouchOnly) cancelDrag(board, start, {});
        if (c.second == Drag::PartWay)
            cancelDrag(board, start, std::vector<int>(path.begin(), path.begin() + toBonus + 1));
        // Covers everything a finished drag would; the cancel in place of a lift is what keeps it
        // from being reported.
        if (c.second == Drag::ToTheOtherEnd) cancelDrag(board, start, path);
        if (c.second == Drag::OffTheEnds) cancelDrag(board, other, {other, start});
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(board->getStartStep(), start) << "the challenge stays";
        EXPECT_EQ(litSteps(board), (std::vector<int>{std::min(start, end), std::max(start, end)}));
        EXPECT_FLOAT_EQ(board->getStartMarker()->getScale(), 1.0f);
        // Drops what the cancelled drag played, so the sounds below belong to the full drag. That
        // drag must count from the beginning again.
        takeStepSounds();

        std::string expected = completed(true, false);
        dragCells(board, path);
        EXPECT_EQ(events, std::vector<std::string>{expected});
        // Silent first cell, then 2, 3, ... for every cell lit up to the other end.
        std::vector<int> sounds;
        // A path of 4 cells gives 2, 3: both end cells are lit beforehand, so just the two between
        // them sound.
        for (size_t i = 2; i < path.size(); ++i) sounds.push_back(static_cast<int>(i));
        EXPECT_EQ(takeStepSounds(), sounds);
    }
}
