/*
 * Drives running game scenes through their button callbacks and hardware keys, then compares
 * balances, overlays, log lines, messages and sound effects with expected values. The fixture's
 * start helper opens a stage, runs past the accelerator block and empties the recorders, so what a
 * test reads afterwards comes from its own acts. The table-driven tests hold a lambda or a button
 * name per case, and the loop after the table performs it and checks the outcome. Taking messages
 * or effects also removes them, so the place of a take call decides what the next expectation
 * sees.
 */
#include <functional>
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGGamePlayMemory.h"
#include "3_Gameplay_New/RVGGamePlayPattern.h"
#include "game/GameSceneTest.h"
#include "game/PKGameChefScene.h"
#include "game/PKGameMemoryScene.h"
#include "game/PKGamePatternScene.h"
#include "game/PKPauseScreen.h"
#include "game/PKPopUpBase.h"
#include "menus/PKSettingsScreen.h"

using engine::EventKeyboard;

namespace {
// Cells dragged as the correct answer; tracing them earns a coin in the cases below.
const std::vector<int> kPath = {12, 13, 14};
const char* const kClick = "audio/circle_button.mp3";
}  // namespace

class GameSceneControlsTest : public GameSceneTest {
protected:
    // A started stage of the kind, past the accelerators' first block.
    template <class Kind>
    Kind* started(int type, int timeLimit, const std::vector<std::pair<const char*, int>>& gifts) {
        // Nine paths and nine bonuses keep the stage from being won by the one or two right paths
        // or solves a case performs, so the running flag reflects the act alone.
        StageSetup stage;
        stage.type = type;
        stage.timeLimit = timeLimit;
        stage.pathCount = 9;
        stage.bonusCount = 9;
        stage.bonusDuration = 30;
        Kind* scene = open<Kind>(stage, gifts);
        // A failed open is handed on as null; the callers assert on it before they touch the
        // scene.
        if (!scene) return nullptr;
        startStage(scene);
        // Sixteen frames of 0.1 s make 1.6 s, just over the 1.5 s block. With fewer, the first
        // solve or replay press of a test would be ignored.
        frames(16, 0.1f);
        // Starting the stage may itself leave effects, messages and log lines behind. They are
        // dropped here so that exact comparisons and the search for an exchange file begin from
        // nothing.
        takeEffects();
        takeMessages();
        log.clear();
        return scene;
    }

    template <class Board>
    void right(PKGameScene* scene) {
        // The cast is unchecked, so the caller must name the board that belongs to the scene's
        // kind: the pattern board for pattern scenes, the memory board for memory scenes.
        auto* board = static_cast<Board*>(scene->getBoard());
        // The showing of the path is ended before the drag, so the trace counts as an answer.
        finishPlayback(board);
        dragCells(board, kPath);
        // Gives what the right path sets off 0.6 s to run before the caller acts again.
        frames(6, 0.1f);
    }

    static std::vector<int> balances() {
        // The order must match the expected lists in the cases: coins, extra time, solve.
        return {balance("pomkin_coins"), balance("accelerator_time"), balance("accelerator_solve")};
    }

    // The exchange pop-up open over the scene, by the file it read; "" for none.
    std::string exchangeShown(PKGameScene* scene) const {
        // The z-order tells whether a pop-up is open and the log tells which one. A file name
        // stays in the log after closing, so the children have to be looked at first.
        if (childrenAt<PKPopUpBase>(scene, PKGameScene::kExchangeZOrder).empty()) return "";
        // Both names are searched in the log kept since the stage was started. The time file is
        // tried first and would win if both had been read, so a case should open one kind of
        // exchange.
        for (const char* file : {"PKAcceleratorTimeExchange.scnb", "PKAcceleratorSolveExchange.scnb"})
            if (log.containsSubstring(file)) return file;
        // A pop-up is open but neither file was read; this value matches no expectation and so
        // fails the test.
        return "?";
    }
};

TEST_F(GameSceneControlsTest, Accelerators) {
    struct Case {
        const char* name;
        int type;
        // Used for pattern stages; the loop passes 0 for types 1 and 3 whatever stands here.
        int timeLimit;
        std::vector<std::pair<const char*, int>> gifts;
        std::function<void(PKGameScene*)> act;
        std::vector<int> balances;  // coins, extra time, solve afterwards
        const char* exchange;       // the exchange pop-up left open, "" for none
        bool running;
        // Each line is looked up on its own, so extra log lines do no harm and a repeated entry
        // does not count occurrences. How many items were used is checked through the balances.
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"presses within the block take nothing but extra time",
         2,
         30,
         {{"pomkin_coins", 5}, {"accelerator_time", 2}, {"accelerator_solve", 2}},
         [this](PKGameScene* s) {
             // The first replay takes one coin, 5 to 4, and starts the block. The second replay
             // and the solve fall inside it and take nothing, while extra time is not held back
             // and goes from 2 to 1.
             for (const char* b :
                  {"btnReplayCallback", "btnReplayCallback", "btnSolveCallback", "btnExtraTimeCallback"})
                 press(s, b);
             EXPECT_FALSE(s->areAcceleratorsAllowed());
         },
         {4, 1, 2},
         "",
         true,
         {"Using time accelerator"}},
        {"a second solve within 1.5 s does nothing",
         2,
         30,
         {{"accelerator_solve", 3}},
         [this](PKGameScene* s) {
             // The traced path earns the first coin and the solve the second, which gives the
             // expected 2. One solve item is used, 3 to 2, because the second press comes before
             // any frame has passed.
             right<RVGGamePlayPattern>(s);
             int coins = balance("pomkin_coins");
             press(s, "btnSolveCallback");
             EXPECT_EQ(balance("pomkin_coins"), coins + 1) << "solved like a traced path";
             press(s, "btnSolveCallback");
             // Another 1.6 s must end the block that the accepted solve started.
             frames(16, 0.1f);
             EXPECT_TRUE(s->areAcceleratorsAllowed());
         },
         {2, 0, 2},
         "",
         true,
         {"Using solve accelerator"}},
        {"two extra-time presses take two",
         2,
         30,
         {{"accelerator_time", 3}},
         [this](PKGameScene* s) {
             auto& controller = static_cast<PKGamePatternScene*>(s)->getController();
             // The clock has to stand between 20 s and 25 s after this wait. The first press can
             // then add its full 5 s and the second runs into the limit, for example 22 to 27 and
             // then 30 instead of 32.
             frames(80, 0.1f);
             float before = controller.getRemainingTime();
             press(s, "btnExtraTimeCallback");
             EXPECT_NEAR(controller.getRemainingTime(), before + 5, 0.1f);
             press(s, "btnExtraTimeCallback");
             EXPECT_NEAR(controller.getRemainingTime(), 30.0f, 0.05f) << "capped at the limit";
             EXPECT_EQ(counter(s->getLabelExtraTimeNode()), "1");
         },
         {0, 1, 0},
         "",
         true,
         {"Using time accelerator", "Using time accelerator"}},
        {"under the pause overlay no accelerator acts",
         2,
         30,
         {{"pomkin_coins", 1}, {"accelerator_time", 1}, {"accelerator_solve", 1}},
         [this](PKGameScene* s) {
             press(s, "btnPauseCallback");
             EXPECT_FALSE(s->isRunning());
             // Pausing plays a click and shows the banner. Both are removed here so that the empty
             // lists below speak for the three callbacks alone.
             takeEffects();
             takeMessages();
             // The pause overlay takes every touch: a finger already on a button lifts.
             s->btnExtraTimeCallback(s, engine::Control::TOUCH_UP_INSIDE);
             s->btnSolveCallback(s, engine::Control::TOUCH_UP_INSIDE);
             s->btnReplayCallback(s, engine::Control::TOUCH_UP_INSIDE);
             EXPECT_TRUE(takeEffects().empty());
             EXPECT_TRUE(takeMessages().empty());
         },
         {1, 1, 1},
         "",
         false,
         {}},
        {"with none left, no exchange opens under the pause overlay",
         1,
         0,
         {},
         [this](PKGameScene* s) {
             press(s, "btnPauseCallback");
             // With no items left, these calls would lead to an exchange during play. The
             // callbacks are called directly because the overlay keeps a real touch from reaching
             // the buttons.
             s->btnExtraTimeCallback(s, engine::Control::TOUCH_UP_INSIDE);
             s->btnSolveCallback(s, engine::Control::TOUCH_UP_INSIDE);
             // An accepted extra-time press logs this line, as the two cases without a clock show,
             // so its absence means the callback stopped before that point.
             EXPECT_FALSE(log.contains("Click on extra time"));
             EXPECT_FALSE(log.contains("Click on solve"));
         },
         {0, 0, 0},
         "",
         false,
         {}},
        {"no solve while running opens its exchange with the banner",
         1,
         0,
         {},
         [this](PKGameScene* s) {
             press(s, "btnSolveCallback");
             EXPECT_EQ(takeMessages(), std::vector<std::string>{"showBanner*"});
         },
         {0, 0, 0},
         "PKAcceleratorSolveExchange.scnb",
         false,
         {"Not enough solve items"}},
        {"extra time on a stage without a clock takes nothing",
         1,
         0,
         {{"accelerator_time", 2}},
         [this](PKGameScene* s) { press(s, "btnExtraTimeCallback"); },
         {0, 2, 0},
         "",
         true,
         {"Click on extra time", "Acelerador sin sentido"}},
        {"extra time on an untimed pattern stage takes nothing",
         0,
         0,
         {{"accelerator_time", 2}},
         [this](PKGameScene* s) { press(s, "btnExtraTimeCallback"); },
         {0, 2, 0},
         "",
         true,
         {"Click on extra time"}},
        {"replay ends the run and shows the path again",
         2,
         30,
         {{"pomkin_coins", 10}},
         [this](PKGameScene* s) {
             right<RVGGamePlayPattern>(s);
             right<RVGGamePlayPattern>(s);
             ASSERT_TRUE(s->getSpriteMultiplier2()->isVisible());
             auto* board = static_cast<RVGGamePlayPattern*>(s->getBoard());
             // Ends the showing of the next path first. Otherwise the check after the press could
             // not tell a path shown again by the replay from one still being shown.
             finishPlayback(board);
             press(s, "btnReplayCallback");
             EXPECT_FALSE(s->getSpriteMultiplier2()->isVisible());
             EXPECT_EQ(static_cast<PKGamePatternScene*>(s)->getController().getMultiplier(), 1);
             EXPECT_FALSE(board->playbackPatternFinished()) << "the path is shown again";
             // Two right paths bring 10 coins to 12 and the replay takes one, so the label shows
             // 11 padded to four digits.
             EXPECT_EQ(counter(s->getLabelCoinsNode()), "0011");
         },
         {11, 0, 0},
         "",
         true,
         {}},
        {"memory replay expects the round's first path again",
         3,
         0,
         {{"pomkin_coins", 1}},
         [this](PKGameScene* s) {
             // Round 1 wants one path and round 2 wants two, so the second call answers the first
             // half of round 2. Coins go from 1 to 3, the replay makes it 2, and the trace at the
             // end brings it back to 3.
             right<RVGGamePlayMemory>(s);
             right<RVGGamePlayMemory>(s);  // round 2, first path
             auto* board = static_cast<RVGGamePlayMemory*>(s->getBoard());
             press(s, "btnReplayCallback");
             EXPECT_EQ(static_cast<PKGameMemoryScene*>(s)->getController().getMultiplier(), 1);
             EXPECT_EQ(static_cast<PKGameMemoryScene*>(s)->getController().getLives(), 3) << "no life taken";
             finishPlayback(board);
             int coins = balance("pomkin_coins");
             dragCells(board, kPath);
             EXPECT_EQ(balance("pomkin_coins"), coins + 1) << "the first path is the expected one";
         },
         {3, 0, 0},
         "",
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Type 1 opens the cooking scene, type 3 the memory scene and the other types the pattern
        // scene. The casts give the branches of the conditional a common type.
        PKGameScene* scene = c.type == 1 ? static_cast<PKGameScene*>(started<PKGameChefScene>(1, 0, c.gifts))
                             : c.type == 3
                                 ? static_cast<PKGameScene*>(started<PKGameMemoryScene>(3, 0, c.gifts))
                                 : started<PKGamePatternScene>(c.type, c.timeLimit, c.gifts);
        ASSERT_NE(scene, nullptr);
        // An ASSERT inside a lambda leaves just the lambda, so the checks below still run after
        // such a failure.
        c.act(scene);
        // The expected numbers start from the case's own gifts, so nothing may be carried over
        // from the case before.
        EXPECT_EQ(balances(), c.balances);
        EXPECT_EQ(exchangeShown(scene), c.exchange);
        EXPECT_EQ(scene->isRunning(), c.running);
        for (const std::string& line : c.logged) EXPECT_TRUE(log.contains(line)) << line;
        closeScene();
    }
}

TEST_F(GameSceneControlsTest, ClosingAnExchangeRedrawsTheCountersAndResumes) {
    PKGameScene* scene = started<PKGameChefScene>(1, 0, {});
    ASSERT_NE(scene, nullptr);
    press(scene, "btnSolveCallback");
    ASSERT_EQ(exchangeShown(scene), "PKAcceleratorSolveExchange.scnb");
    // The items arrive while the pop-up is open, so the label can show 6 only if closing redraws
    // it.
    give("accelerator_solve", 6);
    // Drops the banner request made on opening; the list checked below should hold just the
    // hiding.
    takeMessages();
    // The pop-up's back key closes it; the same press does not leave the stage.
    key(EventKeyboard::KeyCode::KEY_BACK);
    frames(1);
    EXPECT_EQ(exchangeShown(scene), "");
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(counter(scene->getLabelSolveNode()), "6");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"hideBanner*"});
    // The scene on the director's stack is the wrapper around the game scene. If it still runs,
    // the back key was used up by the pop-up.
    EXPECT_EQ(runningScene(), scene->getParent());
}

TEST_F(GameSceneControlsTest, KeysAndTheButtonsThatStopPlay) {
    struct Case {
        const char* name;
        std::function<void(PKGameScene*)> act;
        std::vector<std::string> effects;
        // Compared only when the stage was not left, since the scene may already be released after
        // that.
        bool running;
        bool left;  // the stage was left, back to level selection
    };
    const Case cases[] = {
        {"back during play leaves at once",
         [this](PKGameScene*) { key(EventKeyboard::KeyCode::KEY_BACK); },
         {kClick},
         true,
         true},
        {"close leaves", [this](PKGameScene* s) { press(s, "btnCloseCallback"); }, {}, true, true},
        {"pause, then back resumes",
         [this](PKGameScene* s) {
             press(s, "btnPauseCallback");
             auto pause = childrenAt<PKPauseScreen>(s, 5);
             // Checked as fatal because front() on an empty list is undefined.
             ASSERT_EQ(pause.size(), 1u);
             EXPECT_EQ(pause.front()->getPosition(), engine::Vec2::ZERO);
             EXPECT_FALSE(s->isRunning());
             EXPECT_EQ(takeMessages(), std::vector<std::string>{"showBanner*"});
             key(EventKeyboard::KeyCode::KEY_BACK);
             EXPECT_TRUE(childrenAt<PKPauseScreen>(s, 5).empty());
             EXPECT_EQ(takeMessages(), std::vector<std::string>{"hideBanner*"});
         },
         {kClick, kClick, kClick},
         true,
         false},
        {"the menu key opens and closes the settings",
         [this](PKGameScene* s) {
             key(EventKeyboard::KeyCode::KEY_MENU);
             EXPECT_EQ(childrenAt<PKSettingsScreen>(s, 5).size(), 1u);
             EXPECT_FALSE(s->isRunning());
             key(EventKeyboard::KeyCode::KEY_MENU);
             EXPECT_TRUE(childrenAt<PKSettingsScreen>(s, 5).empty());
         },
         {kClick},  // the settings overlay closing
         true,
         false},
        {"the settings button, then back",
         [this](PKGameScene* s) {
             // The three clicks add up from the button, the back key and the closing overlay. The
             // menu key makes no click of its own, which leaves one in the case above.
             press(s, "btnSettingsCallback");
             EXPECT_EQ(childrenAt<PKSettingsScreen>(s, 5).size(), 1u);
             key(EventKeyboard::KeyCode::KEY_BACK);
             EXPECT_TRUE(childrenAt<PKSettingsScreen>(s, 5).empty());
         },
         {kClick, kClick, kClick},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PKGameScene* scene = started<PKGameChefScene>(1, 0, {});
        ASSERT_NE(scene, nullptr);
        // Fetched before the act, because a case that leaves the stage may release the scene.
        engine::Scene* wrapper = static_cast<engine::Scene*>(scene->getParent());
        c.act(scene);
        // The director changes scenes between frames, so one frame has to pass before the running
        // scene is compared.
        frames(1);
        EXPECT_EQ(takeEffects(), c.effects);
        EXPECT_EQ(runningScene(), c.left ? levelSelection : wrapper);
        // After leaving, level selection is on top. Closing again would pop that scene instead of
        // the stage.
        if (!c.left) {
            EXPECT_EQ(scene->isRunning(), c.running);
            closeScene();
        }
    }
}

TEST_F(GameSceneControlsTest, OneBackPressOverTheStageEndLeavesOnce) {
    StageSetup stage;
    stage.type = 1;
    // With no bonus to collect, the cooking stage is won without a move.
    stage.bonusCount = 0;
    PKGameChefScene* scene = open<PKGameChefScene>(stage);
    ASSERT_NE(scene, nullptr);
    startStage(scene);
    // 1.2 s covers the 1.0 s that pass between the finish and the end overlay.
    frames(12, 0.1f);
    ASSERT_NE(scene->getStageOverlay(), nullptr);
    takeEffects();
    key(EventKeyboard::KeyCode::KEY_BACK);
    // A second frame gives a wrongly repeated pop time to show, as it would lead from level
    // selection to the main menu.
    frames(2);
    EXPECT_EQ(runningScene(), levelSelection) << "one pop: level selection, not the main menu";
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kClick});
}

TEST_F(GameSceneControlsTest, EveryAcceleratorReportsItsEvents) {
    struct Case {
        const char* button;
        // Expected events as category|action|label|value, in the order they were sent.
        std::vector<std::string> events;
    };
    // The rows share one scene and run in this order. With one item of each kind given, the first
    // press of a button uses it up and the second finds none, which is why the same button has two
    // different rows.
    const Case cases[] = {
        {"btnReplayCallback", {"game_scene|replay_click|User try to use a replay accelerator|0"}},
        {"btnSolveCallback",
         {"game_scene|solve_click|User try to use a solve accelerator|0",
          "accelerator_usage|solve|Solve accelerator consumed|0"}},
        {"btnSolveCallback",
         {"game_scene|solve_click|User try to use a solve accelerator|0",
          "accelerator_usage|solve|Not enough solve accelerators|0"}},
        {"btnExtraTimeCallback",
         {"game_scene|extra_time_click|User try to use an extra time accelerator|0",
          "accelerator_usage|extra_time|Extra time consumed|0"}},
        {"btnExtraTimeCallback",
         {"game_scene|extra_time_click|User try to use an extra time accelerator|0",
          "accelerator_usage|extra_time|Not enough extra time accelerators|0"}},
    };
    PKGameScene* scene =
        started<PKGamePatternScene>(2, 30, {{"accelerator_time", 1}, {"accelerator_solve", 1}});
    ASSERT_NE(scene, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Empties the outbox so that events of the row before are not counted again.
        bridge::clearOutbox();
        press(scene, c.button);
        std::vector<std::string> events;
        // Other messages, such as banner requests, go through the same outbox and are skipped.
        for (const bridge::Message& m : bridge::outbox())
            if (m.name == "trackEvent")
                events.push_back(m.param("category") + "|" + m.param("action") + "|" + m.param("label") +
                                 "|" + m.param("value"));
        EXPECT_EQ(events, c.events);
        // An exchange pop-up closes and the block passes before the next press.
        if (!exchangeShown(scene).empty()) key(EventKeyboard::KeyCode::KEY_BACK);
        frames(16, 0.1f);
    }
}
