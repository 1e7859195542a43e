/*
 * Checks how right and wrong paths change the coin balance and the multiplier, that play continues
 * when coins cannot be given, and what the base controller's own board looks like. The pay tests
 * use start and then play moves on an untimed stage of 99 paths, which stays open throughout. The
 * board test hosts a controller with empty overrides and never starts the stage.
 */
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGGamePlayPattern.h"
#include "engine/scene/Label.h"
#include "framework/RVVisibleRect.h"
#include "game/ControllerTest.h"
#include "game/PKGamePatternController.h"
#include "game/PKGameScene.h"

namespace {

using PatternHost = HostScene<PKGameScene, PKGamePatternController>;

// A controller of no kind: the base's board and pay.
class PlainController : public PKGameController {
public:
    void initGame() override {}
    void solveCurrentPattern() override {}
    void addExtraTime() override {}
    void operator()(float) {}
};

}  // namespace

class PayTest : public ControllerTest {
protected:
    // Without the catalogue the give of coins fails, which the failure test needs. The pool is
    // left at the default of StageSetup, and play relies on that being the path 12, 13, 14.
    void start(bool withCatalogue = true) {
        StageSetup stage;
        stage.pathCount = 99;
        choose(stage, withCatalogue);
        hosting = hostController<PatternHost>([](PKGamePatternController& c) { c.setTime(0); });
        board = static_cast<RVGGamePlayPattern*>(builtBoard);
        hosting->controller.setBoard(board);
        startStage(hosting);
        finishPlayback(board);
    }

    // 'C' drags the shown path and waits for the next one; 'F' drags a wrong one.
    void play(char move) {
        if (move == 'C') {
            dragCells(board, {12, 13, 14});
            frames(6, 0.1f);
            finishPlayback(board);
        } else {
            dragCells(board, {0, 1});
        }
    }

    PatternHost* hosting = nullptr;
    RVGGamePlayPattern* board = nullptr;
};

// Six right paths pay 1, 1, 2, 2, 3 and 3. The multipliers listed are those after each move: the
// second right path pays 1 and then raises it to 2. A wrong path pays nothing, sets it back to 1
// and restarts the count, so in CFC the second right path still leaves it at 1.
TEST_F(PayTest, CoinsArePaidAtTheMultiplierBeforeItRises) {
    struct Case {
        const char* moves;
        std::vector<int> balances;
        std::vector<int> multipliers;
    };
    const Case cases[] = {
        {"CCCCCC", {1, 2, 4, 6, 9, 12}, {1, 2, 2, 3, 3, 3}},
        {"CCCCFCC", {1, 2, 4, 6, 6, 7, 8}, {1, 2, 2, 3, 1, 1, 2}},
        {"CFC", {1, 1, 2}, {1, 1, 1}},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        // Starting the stage again resets the run.
        PKGlobalController::getInstance()->initGame();
        finishPlayback(board);
        // The balance carries over from case to case, so each one is measured from its own start.
        int before = coins();
        std::vector<int> balances, multipliers;
        for (const char* m = c.moves; *m; ++m) {
            play(*m);
            balances.push_back(coins() - before);
            multipliers.push_back(hosting->controller.getMultiplier());
        }
        EXPECT_EQ(balances, c.balances);
        EXPECT_EQ(multipliers, c.multipliers);
    }
}

TEST_F(PayTest, AFailedGiveIsLoggedAndPlayGoesOn) {
    start(false);
    play('C');
    play('C');
    EXPECT_TRUE(log.containsSubstring("PKGameController::giveItem error:"));
    EXPECT_EQ(coins(), 0);
    // The multiplier rises to 2 just as it would if the coins had arrived.
    EXPECT_EQ(hosting->controller.getMultiplier(), 2);
    EXPECT_EQ(hosting->takeFeedback(), (std::vector<std::string>{"completed", "completed"}));
}

TEST_F(PayTest, TheBaseBoardCarriesTheErrorLabel) {
    choose(StageSetup());
    hostController<HostScene<PKGameScene, PlainController>>([](PlainController&) {});
    RVGBaseGamePlay* board = builtBoard;
    engine::Rect visible = RVVisibleRect::getVisibleRect();
    // The x is (640 - 512) / 2 = 64, cut to a whole number; the y lies a fifth of the visible
    // height above its bottom edge.
    EXPECT_EQ(board->getPosition(), engine::Vec2(static_cast<float>(static_cast<int>((640 - 512) / 2)),
                                                 visible.origin.y + 0.2f * visible.size.height));
    engine::Label* label = nullptr;
    for (engine::Node* child : board->getChildren())
        if (auto* l = dynamic_cast<engine::Label*>(child)) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "parece que ha habido un error");
    EXPECT_EQ(label->getBMFontFilePath(), "fonts/TestLettersCol.fnt");
    EXPECT_EQ(label->getDimensions().width, visible.size.width);
}
