/*
 * Runs a 5 by 5 board through playback, tracing and lifting, and checks its layout, the sizes it
 * refuses, its lit cells, fading, sounds and trail. No listener is involved: the verdict is read
 * from how often the board blinks after the lift, three times for the exact path and twice
 * otherwise. Playback switches touch input off, so a path has to be played out before it is
 * traced. The path stays in force after a verdict, so several traces can follow one playback.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGGamePlay.h"
#include "3_Gameplay_New/RVGStep.h"
#include "engine/events/Input.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "gameplay/BoardTest.h"

using engine::Input;
using engine::Vec2;

namespace {

// The earlier board over the whole 640-point-wide host: 128-point cells.
class SingleBoardTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        board = makeBoard(5, host);
        ASSERT_NE(board, nullptr);
        host->addChild(board);
        frames(1);
        takeStepSounds();
    }
    // Returns null when init refuses its arguments. The object goes to the autorelease pool before
    // init runs, so the failing case needs no delete; a board that is to last has to be added to a
    // parent, as SetUp does.
    static RVGGamePlay* makeBoard(int n, engine::Node* on) {
        auto* made = new RVGGamePlay();
        made->autorelease();
        return made->init(n, on, engine::Color4B(255, 255, 255, 255)) ? made : nullptr;
    }
    // Gives a point in the board's own space, which the tests pass on as a touch location. This
    // works because the board's hit test compares the location without converting it.
    Vec2 cell(int step) const { return board->calculatePositionForStepNumber(step); }
    // The numbers come in board order, not in the order of tracing, so expected lists have to be
    // sorted.
    std::vector<int> lit() const {
        std::vector<int> numbers;
        for (RVGStep* step : board->getSteps())
            if (step->getIsActive()) numbers.push_back(step->getStepNumber());
        return numbers;
    }
    int opacityOf(int step) const {
        return board->getSteps()[static_cast<size_t>(step)]->getSprite()->getOpacity();
    }
    void showPath(const std::vector<int>& steps) {
        board->playbackPattern(makePath(steps));
        // A playback of n steps stays scheduled for n + 2 ticks of 0.1 s; three extra frames leave
        // one to spare, also for a path with no steps.
        frames(static_cast<int>(steps.size()) + 3, 0.1f);
        takeStepSounds();
    }
    // Down on the first cell, over every cell, and no frame between.
    void trace(const std::vector<int>& steps) {
        // Finger 0 is still down on return, so a test can look at the lit cells and the trail
        // before it lifts the finger and gets the verdict.
        Input::touchBegan(0, cell(steps.front()));
        for (int step : steps) Input::touchMoved(0, cell(step));
    }
    // Times the board went from shown to hidden over the next 0.5 s.
    int blinks() {
        int count = 0;
        bool was = board->isVisible();
        // Fifty frames of 0.01 s. A blink is counted on the change from shown to hidden, so a
        // board that stays hidden for several frames counts once.
        for (int i = 0; i < 50; ++i) {
            frames(1, 0.01f);
            if (was && !board->isVisible()) ++count;
            was = board->isVisible();
        }
        EXPECT_TRUE(board->isVisible()) << "the board ends as it began";
        return count;
    }

    RVGGamePlay* board = nullptr;
};

}  // namespace

TEST_F(SingleBoardTest, CellsSpanTheHostsShorterSideWithNoRowLowering) {
    struct Case {
        float windowHeight;
        engine::Size hostSize;
        int cellSize;
        std::vector<std::pair<int, Vec2>> cells;
    };
    // The cell side is the host's shorter side over 5: 640 / 5 = 128 and 500 / 5 = 100. Numbers
    // run up a column first: cell 7 is in column 7 / 5 = 1, row 7 % 5 = 2, so its centre is at
    // (128 + 64, 256 + 64) = (192, 320). The second case changes the window height alone and
    // expects the same places.
    const Case cases[] = {
        {1136,
         {640, 1136},
         128,
         {{0, {64, 64}}, {4, {64, 576}}, {5, {192, 64}}, {7, {192, 320}}, {24, {576, 576}}}},
        {800, {640, 1136}, 128, {{0, {64, 64}}, {7, {192, 320}}}},
        {1136, {700, 500}, 100, {{0, {50, 50}}, {7, {150, 250}}, {24, {450, 450}}}},
    };
    for (const Case& c : cases) {
        setWindowHeight(c.windowHeight);
        host->setContentSize(c.hostSize);
        RVGGamePlay* made = makeBoard(5, host);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getStepSize(), c.cellSize);
        EXPECT_EQ(made->getContentSize().width, 5 * c.cellSize);
        ASSERT_EQ(made->getSteps().size(), 25u);
        for (const auto& [step, at] : c.cells) {
            EXPECT_EQ(made->calculatePositionForStepNumber(step), at) << step;
            EXPECT_EQ(made->getSteps()[static_cast<size_t>(step)]->getPosition(), at) << step;
            EXPECT_EQ(made->getSteps()[static_cast<size_t>(step)]->getStepNumber(), step);
        }
    }
}

TEST_F(SingleBoardTest, ASideWhoseCellCountOverflowsFailsInit) {
    // 46341 is the first side whose square, 2147488281, exceeds the 32-bit limit of 2147483647.
    // The squares of 65536 and 1 << 30 are multiples of 2^32, so a wrapped product would be 0 and
    // look harmless.
    for (int n : {46341, 65536, 1 << 30}) {
        log.clear();
        EXPECT_EQ(makeBoard(n, host), nullptr) << n;
        EXPECT_TRUE(log.contains("RVGGamePlay: " + std::to_string(n) + " cells a side are too many")) << n;
    }
}

TEST_F(SingleBoardTest, MissingSizeOrHostFailsInit) {
    // A zero side, a negative side and a null host are all stopped by the same assertion message.
    const std::pair<int, bool> cases[] = {{0, true}, {-2, true}, {5, false}};
    for (const auto& [n, withHost] : cases) {
        log.clear();
        EXPECT_EQ(makeBoard(n, withHost ? host : nullptr), nullptr) << n;
        EXPECT_TRUE(log.contains("Assert failed: Something is missing")) << n;
    }
}

TEST_F(SingleBoardTest, PlaybackLightsACellEachTickThenGivesTheBoardBack) {
    board->playbackPattern(makePath({5, 6, 7}));
    EXPECT_FALSE(board->isTouchInputEnabled());
    EXPECT_TRUE(board->isScheduled("hola"));
    // Three ticks light the cells, the fourth darkens them and switches touch input on, and the
    // fifth ends the schedule.
    const std::vector<std::vector<int>> litPerTick = {{5}, {5, 6}, {5, 6, 7}, {}, {}};
    for (size_t tick = 0; tick < litPerTick.size(); ++tick) {
        frames(1, 0.1f);
        EXPECT_EQ(lit(), litPerTick[tick]) << "tick " << tick;
        EXPECT_EQ(board->isTouchInputEnabled(), tick >= 3) << "tick " << tick;
        if (tick == 1) {
            // No touch is taken while the path plays.
            Input::touchBegan(0, cell(12));
            EXPECT_EQ(board->getTrail()->getParent(), nullptr);
            Input::touchEnded(0);
        }
    }
    EXPECT_FALSE(board->isScheduled("hola")) << "n + 2 ticks";
    // Sounds count from 0 on this board.
    EXPECT_EQ(takeStepSounds(), (std::vector<int>{0, 1, 2}));
}

TEST_F(SingleBoardTest, TheExactPathBlinksThreeTimesAnyOtherTwice) {
    struct Case {
        std::vector<int> traced;
        int blinks;
    };
    const Case cases[] = {{{5, 6, 7}, 3}, {{5, 6, 11}, 2}, {{5, 6}, 2}, {{7, 6, 5}, 2}};
    // Played once for the whole table: a verdict, right or wrong, does not use up the path.
    showPath({5, 6, 7});
    for (const Case& c : cases) {
        trace(c.traced);
        EXPECT_EQ(board->getTrail()->getParent(), board);
        EXPECT_EQ(lit(), [&] {
            std::vector<int> sorted = c.traced;
            std::sort(sorted.begin(), sorted.end());
            return sorted;
        }());
        // Alpha grows with the place in the trace over the path's length: 0, 1/3, 2/3.
        for (size_t i = 0; i < c.traced.size(); ++i)
            EXPECT_EQ(opacityOf(c.traced[i]), static_cast<int>(static_cast<float>(i) / 3 * 255)) << i;
        // The sound is the place in the trace, so a trace of two cells keeps just 0 and 1.
        std::vector<int> sounds = {0, 1, 2};
        sounds.resize(c.traced.size());
        EXPECT_EQ(takeStepSounds(), sounds);
        // The lift takes the trail away, darkens the cells and restores their opacity at once; the
        // blinking needs the frames run after it.
        Input::touchEnded(0);
        EXPECT_EQ(board->getTrail()->getParent(), nullptr);
        EXPECT_TRUE(lit().empty());
        EXPECT_EQ(opacityOf(c.traced.back()), 255);
        EXPECT_EQ(blinks(), c.blinks);
    }
}

TEST_F(SingleBoardTest, SteppingBackDarkensTheLastCell) {
    showPath({5, 6, 7});
    trace({5, 6, 7, 6});
    EXPECT_EQ(lit(), (std::vector<int>{5, 6}));
    EXPECT_EQ(opacityOf(7), 255);
    EXPECT_EQ(opacityOf(6), 255) << "back on it at place 3 of 3";
    // Not adjacent, or the cell the finger is on: ignored.
    Input::touchMoved(0, cell(18));
    Input::touchMoved(0, cell(6));
    EXPECT_EQ(lit(), (std::vector<int>{5, 6}));
    frames(16);  // the trail's 0.25 s hop to the cell moved back onto
    EXPECT_EQ(board->getTrail()->getPosition(), cell(6));
    // A second finger does not add the trail again.
    Input::touchBegan(1, cell(20));
    EXPECT_EQ(board->getTrail()->getParent(), board);
    Input::touchEnded(1);
    Input::touchEnded(0);
    EXPECT_EQ(blinks(), 2) << "5, 6 is not the path";
}

TEST_F(SingleBoardTest, APathWithNoStepsDrawsTracedCellsInFull) {
    showPath({});
    EXPECT_TRUE(board->isTouchInputEnabled());
    trace({12, 13});
    // With a length of 0 there is nothing to divide the place by, so traced cells get full
    // opacity.
    EXPECT_EQ(opacityOf(12), 255);
    EXPECT_EQ(opacityOf(13), 255);
    Input::touchEnded(0);
    EXPECT_EQ(blinks(), 2);
}

TEST_F(SingleBoardTest, TheHitTestTakesTheWorldLocationAsItIs) {
    // Moving the board makes its own coordinates differ from the world's, which an unmoved board
    // would not reveal.
    board->setPosition(300, 0);
    frames(1);
    // World (64, 64) is left of the moved board, yet it names cell 0, whose box is at (0, 0) to
    // (128, 128) in the board's own space.
    trace({0});
    EXPECT_EQ(lit(), std::vector<int>{0});
    Input::touchEnded(0);
}
