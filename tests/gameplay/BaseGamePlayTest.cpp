/*
 * Checks the shared board behaviour of the game-play classes on a 5 x 5 grid: layout, adjacency,
 * hit testing, the touch emitter and its trail, step resets and images, bonus animations and
 * rejected sizes. Layout and lookup tests build a plain RVGBaseGamePlay and query it directly,
 * while emitter tests show a pattern board and send it input. Time moves when a test calls
 * frames(), so the frame counts are chosen to land on one side or the other of an animation's end.
 * Expected positions are in board coordinates and are converted to world space before they become
 * touches.
 */
#include <functional>

#include "3_Gameplay_New/RVGBaseGamePlay.h"
#include "3_Gameplay_New/RVGGamePlayChef.h"
#include "3_Gameplay_New/RVGGamePlayMemory.h"
#include "3_Gameplay_New/RVGGamePlayPattern.h"
#include "3_Gameplay_New/RVGStep.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "gameplay/BoardTest.h"

using engine::Vec2;

namespace {

// White with zero alpha, so the colour handed to each board is fully transparent.
const engine::Color4B kClear(255, 255, 255, 0);

// Exposes the traced path so the adjacency rule can be asked directly.
class ProbeBoard : public RVGBaseGamePlay {
public:
    // Autorelease hands the creating reference to the pool, so callers must not release the board
    // themselves.
    static ProbeBoard* create(engine::Node* host) {
        auto* board = new ProbeBoard();
        board->autorelease();
        board->init(5, host, kClear);
        return board;
    }
    // Leaves a path of exactly one cell, so the next adjacency question is measured from that
    // cell. The step must be a valid index, because the lookup is not bounds-checked.
    void traceTo(int step) {
        _tracedPath.clear();
        _tracedPath.push_back(getSteps()[static_cast<size_t>(step)]);
    }
    void clearTrace() { _tracedPath.clear(); }
};

}  // namespace

class BaseGamePlayTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        selectStage(StageSetup());
    }

    // The board derives its side from this node's content size, so a bare node with a size is host
    // enough for layout checks.
    engine::Node* makeHost(float width, float height) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(width, height));
        return node;
    }

    // Asks the board's own hit test about a point given in board coordinates. The touch is made
    // with new and therefore released here once the lookup is done; the result is null when no
    // cell lies under the point.
    RVGStep* stepUnder(RVGBaseGamePlay* board, const Vec2& boardPoint) {
        auto* touch = new engine::Touch(0, board->convertToWorldSpace(boardPoint), 1136);
        RVGStep* step = board->touchIsOverAnyStep(touch);
        touch->release();
        return step;
    }

    RVGGamePlayPattern* shownPatternBoard() {
        RVGGamePlayPattern* board = RVGGamePlayPattern::create(host, kClear);
        show(board);
        return board;
    }
};

TEST_F(BaseGamePlayTest, GeometryTable) {
    // The three sample cells are the first, one in the middle of a column and the last, which
    // together pin down origin, numbering direction and spacing.
    struct Case {
        float hostWidth, hostHeight, windowHeight;
        float side;
        int stepSize;
        Vec2 cell0, cell7, cell24;
    };
    // The side is 80% of the host's smaller dimension, cut to a whole number: 632 gives 505.6, so
    // 505, and 700 x 500 gives 400. Cells are numbered up each column, so cell 7 is column 1, row
    // 2; with 102-point cells its centre is 102 + 51 = 153 across and 204 + 51 = 255 up. The 960
    // window moves each sampled centre down by 26.
    const Case cases[] = {
        {640, 1136, 1136, 512, 102, {51, 51}, {153, 255}, {459, 459}},
        {640, 1136, 960, 512, 102, {51, 25}, {153, 229}, {459, 433}},
        {700, 500, 1136, 400, 80, {40, 40}, {120, 200}, {360, 360}},
        {632, 1136, 1136, 505, 101, {50, 50}, {151, 252}, {454, 454}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hostWidth << " x " << c.hostHeight << " in " << c.windowHeight);
        // Set before the board is built, so that the positions stored in the cells and those
        // computed on request both reflect this height.
        setWindowHeight(c.windowHeight);
        RVGBaseGamePlay* board = RVGBaseGamePlay::create(5, makeHost(c.hostWidth, c.hostHeight), kClear);
        EXPECT_EQ(board->getContentSize(), engine::Size(c.side, c.side));
        EXPECT_EQ(board->getStepSize(), c.stepSize);
        // A fatal check, because the loop below indexes up to cell 24.
        ASSERT_EQ(board->getSteps().size(), 25u);
        const std::pair<int, Vec2> cells[] = {{0, c.cell0}, {7, c.cell7}, {24, c.cell24}};
        for (const auto& cell : cells) {
            EXPECT_EQ(board->calculatePositionForStepNumber(cell.first), cell.second)
                << "cell " << cell.first;
            RVGStep* step = board->getSteps()[static_cast<size_t>(cell.first)];
            EXPECT_EQ(step->getPosition(), cell.second);
            EXPECT_EQ(step->getStepNumber(), cell.first);
            EXPECT_EQ(step->getContentSize(), engine::Size(float(c.stepSize), float(c.stepSize)));
        }
    }
}

TEST_F(BaseGamePlayTest, AdjacencyTable) {
    ProbeBoard* board = ProbeBoard::create(host);
    struct Case {
        int last;
        int candidate;
        bool allowed;
    };
    // A move is allowed when the step numbers differ by 1 or 5. That makes 4 to 5 legal in both
    // directions, although 4 ends one column and 5 starts the next. Staying on 12 is refused, and
    // so are diagonals such as 12 to 18.
    const Case cases[] = {
        {4, 5, true},    {4, 3, true},    {4, 9, true},   {4, 0, false},  {4, 8, false},   {4, 10, false},
        {12, 7, true},   {12, 11, true},  {12, 13, true}, {12, 17, true}, {12, 12, false}, {12, 6, false},
        {12, 18, false}, {12, 16, false}, {5, 4, true},   {0, 24, false},
    };
    for (const Case& c : cases) {
        board->traceTo(c.last);
        EXPECT_EQ(board->movementIsAllowedToStep(board->getSteps()[static_cast<size_t>(c.candidate)]),
                  c.allowed)
            << c.last << " -> " << c.candidate;
    }
    // With no traced cell there is nothing to be adjacent to, so a path may begin anywhere.
    board->clearTrace();
    EXPECT_TRUE(board->movementIsAllowedToStep(board->getSteps()[18]));
}

TEST_F(BaseGamePlayTest, CellUnderAPointTakesTheLowerNumberOnAnEdge) {
    RVGBaseGamePlay* board = RVGBaseGamePlay::create(5, host, kClear);
    host->addChild(board);
    // Cell 0 reaches from 0 to 102 inclusive, so y = 102 still belongs to it and 103 falls to cell
    // 1. Five cells of 102 cover 510 of the 512-point side, which leaves 511 outside every cell;
    // -1 stands for that null result.
    const std::pair<Vec2, int> cases[] = {
        {{51, 51}, 0},    {{51, 102}, 0}, {{51, 103}, 1},   {{102, 51}, 0},   {{153, 51}, 5},
        {{509, 509}, 24}, {{0, 0}, 0},    {{511, 300}, -1}, {{300, 511}, -1},
    };
    for (const auto& c : cases) {
        RVGStep* step = stepUnder(board, c.first);
        EXPECT_EQ(step ? step->getStepNumber() : -1, c.second) << c.first.x << ", " << c.first.y;
    }
}

TEST_F(BaseGamePlayTest, ShortWindowLeavesATouchableStripAboveTheTopRow) {
    setWindowHeight(960);
    RVGBaseGamePlay* board = RVGBaseGamePlay::create(5, host, kClear);
    host->addChild(board);
    // Cell 4 is centred at y = 433 in this window and reaches 51 further, to 484. So 495 misses it
    // and 480 hits it, although both lie inside the board's square.
    EXPECT_EQ(stepUnder(board, {51, 495}), nullptr);
    EXPECT_EQ(stepUnder(board, {51, 480})->getStepNumber(), 4);
}

TEST_F(BaseGamePlayTest, TouchSquareIncludesItsLimits) {
    RVGGamePlayPattern* board = shownPatternBoard();
    // The square that accepts touches ends at 5 x 102 = 510, limit included, not at the 512-point
    // content size. An accepted tap is recognised by the board holding a different emitter
    // afterwards.
    const std::pair<Vec2, bool> cases[] = {
        {{510, 510}, true}, {{0, 0}, true}, {{510, 200}, true}, {{511, 200}, false}, {{200, 511}, false},
    };
    for (const auto& c : cases) {
        engine::ParticleSystemQuad* before = board->getTouchEmitter();
        tap(board->convertToWorldSpace(c.first));
        EXPECT_EQ(board->getTouchEmitter() != before, c.second) << c.first.x << ", " << c.first.y;
    }
}

TEST_F(BaseGamePlayTest, EmitterStartsAtTheTouchAndStopsWhenItEnds) {
    RVGGamePlayPattern* board = shownPatternBoard();
    engine::Input::touchBegan(0, cellPoint(board, 12));
    frames(1);
    engine::ParticleSystemQuad* emitter = board->getTouchEmitter();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->getParent(), board);
    EXPECT_EQ(emitter->getLocalZOrder(), 50);
    EXPECT_EQ(emitter->getPosition(), board->calculatePositionForStepNumber(12));
    EXPECT_TRUE(emitter->isActive());
    engine::Input::touchEnded(0);
    frames(1);
    EXPECT_FALSE(emitter->isActive());

    engine::Input::touchBegan(0, cellPoint(board, 3));
    frames(1);
    EXPECT_NE(board->getTouchEmitter(), emitter);
    EXPECT_EQ(emitter->getParent(), board) << "earlier emitters stay and die out";
    // The qualified call runs the base class's version even if the pattern board overrides it. The
    // second touch is still down here, so it is the reset that stops the emitter.
    board->RVGBaseGamePlay::resetGamePlay();
    EXPECT_FALSE(board->getTouchEmitter()->isActive());
    engine::Input::touchEnded(0);
}

TEST_F(BaseGamePlayTest, StoppedEmittersLeaveTheBoardOnceTheirParticlesHaveDiedOut) {
    RVGGamePlayPattern* board = shownPatternBoard();
    // Counts the emitters still attached to the board, including stopped ones whose particles are
    // fading.
    auto emitters = [board] {
        int count = 0;
        for (engine::Node* child : board->getChildren())
            count += dynamic_cast<engine::ParticleSystemQuad*>(child) != nullptr;
        return count;
    };
    tap(cellPoint(board, 12));
    engine::ParticleSystemQuad* first = board->getTouchEmitter();
    ASSERT_NE(first, nullptr);
    // The longest a particle can live is its life plus its variance, 0.8 s, and the waits below
    // are built around that figure.
    ASSERT_NEAR(first->getLife() + first->getLifeVar(), 0.8f, 1e-6f);
    frames(40);  // 0.7 s after it stopped, its particles are still fading
    tap(cellPoint(board, 13));
    EXPECT_EQ(emitters(), 2);
    frames(8);  // 0.8 s after the first one stopped
    EXPECT_EQ(emitters(), 1);
    EXPECT_EQ(board->getTouchEmitter()->getParent(), board) << "the touch emitter stays until replaced";
    // Sixty frames last about a second, longer than the 0.8 s fade, so each round starts with the
    // previous emitter spent. A count that stays at 1 shows that emitters do not pile up over
    // repeated games.
    for (int game = 0; game < 10; ++game) {
        tap(cellPoint(board, game % 5));
        frames(60);
        EXPECT_EQ(emitters(), 1);
    }
}

TEST_F(BaseGamePlayTest, TrailHopsCellToCellAfterTheFingerIsLifted) {
    RVGGamePlayPattern* board = shownPatternBoard();
    // Six cells in six frames: five waypoints of 0.12 s each.
    dragCells(board, {0, 1, 2, 3, 4, 9});
    // Five hops of 0.12 s take 0.6 s, so the first check falls in mid-trail and the second after
    // the last hop. Lifting the finger must not cut the trail short.
    engine::ParticleSystemQuad* emitter = board->getTouchEmitter();
    frames(18);  // 0.3 s more
    EXPECT_NE(emitter->getPosition(), board->calculatePositionForStepNumber(9));
    frames(24);  // 0.7 s in all
    EXPECT_EQ(emitter->getPosition(), board->calculatePositionForStepNumber(9));
}

TEST_F(BaseGamePlayTest, CancelledTouchStopsTheEmitterAndDropsItsTrail) {
    RVGGamePlayPattern* board = shownPatternBoard();
    // The first hop is under way when the touch is taken away; the cells after it are dropped.
    cancelDrag(board, 0, {0, 1, 2, 3});
    engine::ParticleSystemQuad* emitter = board->getTouchEmitter();
    ASSERT_NE(emitter, nullptr);
    EXPECT_FALSE(emitter->isActive());
    // A full second would be enough for all three hops, 0.36 s, so resting at cell 1 proves the
    // later cells were dropped and not merely delayed.
    frames(60);
    EXPECT_EQ(emitter->getPosition(), board->calculatePositionForStepNumber(1));
}

TEST_F(BaseGamePlayTest, ResetDarkensSilentlyAndRestoresAlpha) {
    RVGBaseGamePlay* board = RVGBaseGamePlay::create(5, host, kClear);
    host->addChild(board);
    for (int i : {0, 7, 24}) {
        board->getSteps()[static_cast<size_t>(i)]->setActive(true, 1, false);
        board->getSteps()[static_cast<size_t>(i)]->setAlpha(0.2f);
    }
    // Empties the sounds gathered while lighting the cells, so the later check hears resetSteps
    // alone.
    takeStepSounds();
    board->resetSteps();
    EXPECT_TRUE(litSteps(board).empty());
    EXPECT_TRUE(takeStepSounds().empty());
    for (RVGStep* step : board->getSteps()) EXPECT_EQ(step->getSprite()->getOpacity(), 255);
}

TEST_F(BaseGamePlayTest, NewImagesLeaveEachCellShowingItsOwnState) {
    RVGBaseGamePlay* board = RVGBaseGamePlay::create(5, host, kClear);
    host->addChild(board);
    board->getSteps()[7]->setActive(true, 1, false);
    board->setStepsImages("setp.png", "set_over.png");
    for (RVGStep* step : board->getSteps()) {
        const std::string& path = step->getSprite()->getTexture()->getPath();
        // The leading slash ties the match to the start of the file name. Cell 7 was lit before
        // the images changed and must show the second image; the others show the first.
        const char* expected = step->getStepNumber() == 7 ? "/set_over.png" : "/setp.png";
        EXPECT_NE(path.find(expected), std::string::npos) << step->getStepNumber();
    }
}

TEST_F(BaseGamePlayTest, AnimatedBonusFadesGrowsAndTurnsOverTheCell) {
    RVGBaseGamePlay* board = RVGBaseGamePlay::create(5, host, kClear);
    show(board);
    size_t before = board->getChildrenCount();
    board->launchAnimatedBonusOverStep("game/object_1.png", 7);
    ASSERT_EQ(board->getChildrenCount(), before + 1);
    engine::Node* image = nullptr;
    // The bonus image is found by its z-order of 3, as the launch call hands back no pointer here.
    for (engine::Node* child : board->getChildren())
        if (child->getLocalZOrder() == 3) image = child;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getPosition(), board->calculatePositionForStepNumber(7));
    // After 1.2 s the animation has reached its end values. The image is invisible by then but
    // still a child of the board.
    frames(12, 0.1f);
    EXPECT_EQ(image->getOpacity(), 0);
    EXPECT_FLOAT_EQ(image->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(image->getRotation(), 35.0f);
    EXPECT_EQ(image->getParent(), board);
}

TEST_F(BaseGamePlayTest, FramesPlayOnceAndTheCallbackComesHalfASecondLater) {
    RVGBaseGamePlay* board = RVGBaseGamePlay::create(5, host, kClear);
    show(board);
    int calls = 0;
    board->launchBonusWithFramesOverStep(
        {"game/coin_1.png", "game/coin_2.png", "game/coin_3.png", "game/object_1.png"}, 12, [&] { ++calls; });
    engine::Sprite* image = nullptr;
    for (engine::Node* child : board->getChildren())
        if (child->getLocalZOrder() == 500) image = dynamic_cast<engine::Sprite*>(child);
    ASSERT_NE(image, nullptr);
    // Anchored at the middle of its bottom edge, so the image stands on the cell's centre instead
    // of being centred over it.
    EXPECT_EQ(image->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(image->getPosition(), board->calculatePositionForStepNumber(12));

    frames(9, 0.05f);  // 0.45 s: the third frame shows (0.35 to 0.525 s)
    EXPECT_EQ(calls, 0);
    EXPECT_NE(image->getTexture()->getPath().find("coin_3.png"), std::string::npos);
    // Now 0.6 s in, the callback has run, though four frames of 0.175 s need 0.7 s to play. The
    // further half second shows that it does not run again.
    frames(3, 0.05f);
    EXPECT_EQ(calls, 1);
    frames(10, 0.05f);
    EXPECT_EQ(image->getOpacity(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(BaseGamePlayTest, FramesWithoutImagesStillRunTheCallback) {
    RVGBaseGamePlay* board = RVGBaseGamePlay::create(5, host, kClear);
    show(board);
    int calls = 0;
    // An empty list and a list whose file cannot be found must both still reach the callback, or a
    // caller waiting on it would hang. The third launch has a null callback, which must be
    // tolerated, so the total is 2.
    board->launchBonusWithFramesOverStep({}, 12, [&] { ++calls; });
    board->launchBonusWithFramesOverStep({"game/missing_coin.png"}, 12, [&] { ++calls; });
    board->launchBonusWithFramesOverStep({"game/coin_1.png"}, 12, nullptr);
    frames(8, 0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.containsSubstring("no frames"));
}

TEST_F(BaseGamePlayTest, MissingSizeOrHostIsAssertedAndGivesNoCells) {
    // The assertion is logged and does not abort, so create still returns a board that can be
    // queried: it has no cells and places any step at zero.
    RVGBaseGamePlay* board = RVGBaseGamePlay::create(0, host, kClear);
    EXPECT_TRUE(log.containsSubstring("Assert failed: Something is missing"));
    EXPECT_TRUE(board->getSteps().empty());
    EXPECT_EQ(board->calculatePositionForStepNumber(3), Vec2::ZERO);
    EXPECT_TRUE(RVGBaseGamePlay::create(nullptr)->getSteps().empty());
}

TEST_F(BaseGamePlayTest, ASideWhoseCellCountOverflowsGivesNoCells) {
    // 46341 is the smallest side whose square, 2147488281, exceeds the 32-bit signed limit of
    // 2147483647. The square of 1 << 30 is 2^60, which would wrap to 0 in 32 bits, so a test for a
    // negative product would miss it.
    for (int n : {46341, 1 << 30}) {
        log.clear();
        EXPECT_TRUE(RVGBaseGamePlay::create(n, host, kClear)->getSteps().empty()) << n;
        EXPECT_TRUE(log.contains("RVGBaseGamePlay: " + std::to_string(n) + " cells a side are too many"))
            << n;
    }
}

TEST_F(BaseGamePlayTest, EachBoardAssertsInItsOwnSource) {
    // Each lambda converts its own board type to the base pointer, which lets one table hold four
    // different create functions.
    const std::pair<const char*, std::function<RVGBaseGamePlay*()>> cases[] = {
        {"RVGBaseGamePlay", [&] { return RVGBaseGamePlay::create(0, host, kClear); }},
        {"RVGGamePlayChef", [&] { return RVGGamePlayChef::create(0, host, kClear); }},
        {"RVGGamePlayMemory", [&] { return RVGGamePlayMemory::create(0, host, kClear); }},
        {"RVGGamePlayPattern", [&] { return RVGGamePlayPattern::create(0, host, kClear); }},
    };
    for (const auto& c : cases) {
        // Cleared for each board, so a message left by the previous one cannot satisfy the checks.
        // The source path in the log shows which class's init raised the assertion.
        log.clear();
        EXPECT_TRUE(c.second()->getSteps().empty()) << c.first;
        EXPECT_TRUE(log.contains("Assert failed: Something is missing")) << c.first;
        EXPECT_TRUE(log.containsSubstring(std::string("Classes/3_Gameplay_New/") + c.first +
                                          ".cpp function:init line:"))
            << c.first;
    }
}
