/*
 * Plays whole stages on the real game scenes and checks what happens when buttons, keys, drags and
 * pending timers meet at awkward moments. A test describes a stage, opens and starts it through
 * play(), brings it to the moment in question, acts, and compares balances, overlays, the clock
 * and the running scene. Time moves just by the frames a test runs, mostly 0.1 s each, so frame
 * counts stand for exact delays. The recurring rules are that an ended or paused stage takes no
 * play input, and that one request has one effect.
 */
#include <functional>
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGGamePlayChef.h"
#include "3_Gameplay_New/RVGGamePlayMemory.h"
#include "3_Gameplay_New/RVGGamePlayPattern.h"
#include "PlayerBoard.h"
#include "PlayerScene.h"
#include "game/GameSceneTest.h"
#include "game/PKAnimationScreen.h"
#include "game/PKEndPhaseScene.h"
#include "game/PKGameChefScene.h"
#include "game/PKGameMemoryScene.h"
#include "game/PKGamePatternScene.h"
#include "game/PKPauseScreen.h"
#include "game/PKPhaseFailed.h"
#include "game/PKPopUpBase.h"
#include "menus/PKSettingsScreen.h"
#include "menus/PKStageInstructionsScreen.h"

using engine::EventKeyboard;
using engine::Input;
using engine::Node;
using engine::Vec2;

namespace {
// The cells of the path the tests trace as the right one; they rely on the board asking for these
// three in this order.
const std::vector<int> kPath = {12, 13, 14};
// Begins on a cell outside the right path, so tracing it counts as a mistake and costs a life on a
// memory stage.
const std::vector<int> kWrongPath = {0, 5};
using Gifts = std::vector<std::pair<const char*, int>>;
}  // namespace

// The package's game scenes played through their own buttons and keys, a frame at a time.
class StageStateTest : public GameSceneTest {
protected:
    // Builds a stage from the few values the tests vary. A time limit of 0 is used for stages that
    // are not meant to end by the clock; tests change further fields on the result.
    static StageSetup stageOf(int type, int paths, int timeLimit = 0) {
        StageSetup stage;
        stage.type = type;
        stage.pathCount = paths;
        stage.bonusCount = paths;
        stage.bonusDuration = 30;
        stage.timeLimit = timeLimit;
        return stage;
    }

    // The scene of the stage's kind, started and past the accelerators' first block.
    PKGameScene* play(const StageSetup& stage, const Gifts& gifts = {}) {
        // Type 1 opens the chef scene, type 3 the memory scene, and any other type the pattern
        // scene. The casts give the branches of the conditional a common pointer type, without
        // which it would not compile.
        PKGameScene* scene = stage.type == 1 ? static_cast<PKGameScene*>(open<PKGameChefScene>(stage, gifts))
                             : stage.type == 3
                                 ? static_cast<PKGameScene*>(open<PKGameMemoryScene>(stage, gifts))
                                 : open<PKGamePatternScene>(stage, gifts);
        // Null is handed on to the caller, which has to stop its test with an ASSERT, because a
        // function that returns a value cannot use one itself.
        if (!scene) return nullptr;
        startStage(scene);
        frames(16, 0.1f);
        // Starting the stage makes sounds and log lines of its own. They are dropped here so that
        // a test compares just what happens after play() returns.
        takeEffects();
        takeStepSounds();
        log.clear();
        return scene;
    }

    // Where a tap reaches the button bound to `callback` under `root`, in world points.
    static Vec2 buttonAt(Node* root, const std::string& callback) {
        Vec2 centre;
        // The failure is recorded and the function goes on, giving back the point as it was
        // default-constructed. The test is marked failed, but its later steps still run.
        if (!PlayerScene::findButton(root, callback, &centre)) ADD_FAILURE() << "no button " << callback;
        return centre;
    }
    void tapButton(Node* root, const std::string& callback) { tap(buttonAt(root, callback)); }
    // Two fingers down on the point, then both lifted in one frame.
    void twoFingers(const Vec2& at) {
        // Both fingers are down before a frame runs, and both are lifted before the next one. The
        // button is therefore offered two releases in the same frame.
        Input::touchBegan(1, at);
        Input::touchBegan(2, at);
        frames(1);
        Input::touchEnded(1, at);
        Input::touchEnded(2, at);
        frames(1);
    }

    // The board's path traced right once it has been shown.
    template <class Board>
    void traceRight(PKGameScene* scene) {
        // The cast is unchecked, so Board must be the scene's real board type. Playback is
        // finished first, because the board takes no drag while it is still showing the path.
        auto* board = static_cast<Board*>(scene->getBoard());
        finishPlayback(board);
        dragCells(board, kPath);
    }
    void traceRight(PKGameScene* scene) {
        // Any board that is not a memory board is treated as a pattern board, so this must not be
        // called on a chef stage.
        if (dynamic_cast<RVGGamePlayMemory*>(scene->getBoard()))
            traceRight<RVGGamePlayMemory>(scene);
        else
            traceRight<RVGGamePlayPattern>(scene);
    }

    // Frames of 0.1 s until the scene has ended its stage (at most 10 s).
    void untilEnded(PKGameScene* scene) {
        for (int i = 0; i < 100 && !scene->isFinished(); ++i) frames(1, 0.1f);
        // A fatal check in a helper leaves the helper alone; the calling test carries on after it.
        ASSERT_TRUE(scene->isFinished());
    }
    // The stage's clear or failed overlay, 1.0 s after the end.
    PKPhaseScene* endOverlay(PKGameScene* scene) {
        // Eleven frames of 0.1 s make 1.1 s, just past the one-second delay.
        frames(11, 0.1f);
        std::vector<PKPhaseScene*> shown = childrenAt<PKPhaseScene>(scene, PKGameScene::kOverlayZOrder);
        // Two overlays count as a failure just as none does, so a test that gets a pointer also
        // knows that the end was shown once.
        return shown.size() == 1 ? shown.front() : nullptr;
    }
    static PKPauseScreen* pauseShown(PKGameScene* scene) {
        auto shown = childrenAt<PKPauseScreen>(scene, PKGameScene::kOverlayZOrder);
        return shown.size() == 1 ? shown.front() : nullptr;
    }
    // The order is coins, extra time, solve. {6, 0, 2} therefore means six coins, no extra time
    // and two solves.
    static std::vector<int> balances() {
        return {balance("pomkin_coins"), balance("accelerator_time"), balance("accelerator_solve")};
    }
    // Shows whether a scene was pushed or left, and how often: leaving twice would lower the count
    // by two.
    unsigned int scenes() const { return engine::Director::getInstance()->getSceneCount(); }
};

TEST_F(StageStateTest, InTheCoinWindowReplayAndSolveTakeNothing) {
    struct Case {
        const char* name;
        StageSetup stage;
        const char* button;
    };
    // After a right path there is a short wait before the next path or the end of the stage. The
    // cases press a button in that wait, both with paths still to come and after the last one.
    const Case cases[] = {
        {"pattern solve after a right path", stageOf(0, 3), "btnSolveCallback"},
        {"memory solve after a right path", stageOf(3, 3), "btnSolveCallback"},
        {"memory solve after the last path", stageOf(3, 1), "btnSolveCallback"},
        {"pattern solve after the last path", stageOf(0, 1), "btnSolveCallback"},
        {"pattern replay after a right path", stageOf(0, 2), "btnReplayCallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PKGameScene* scene = play(c.stage, {{"pomkin_coins", 5}, {"accelerator_solve", 2}});
        ASSERT_NE(scene, nullptr);
        traceRight(scene);
        // Five coins were given and the path pays one, which makes six. Extra time was not given
        // and stays at 0.
        ASSERT_EQ(balances(), (std::vector<int>{6, 0, 2})) << "one coin for the path";
        press(scene, c.button);
        EXPECT_EQ(balances(), (std::vector<int>{6, 0, 2})) << "nothing taken";
        EXPECT_FALSE(PlayerBoard::awaitsDrag(scene->getBoard())) << "the board stays closed";
        // The next path comes as it would have: its trace pays once, at the raised multiplier.
        if (c.stage.pathCount > 1) {
            frames(6, 0.1f);
            traceRight(scene);
            EXPECT_EQ(balance("pomkin_coins"), 7);
        }
        // Waits up to one second but does not insist on an end, because the stages with three
        // paths are not over yet.
        for (int i = 0; i < 10 && !scene->isFinished(); ++i) frames(1, 0.1f);
        // One path is traced on a one-path stage and two on the others. Stages of one or two paths
        // are then complete, while a stage of three has one left.
        EXPECT_EQ(scene->isFinished(), c.stage.pathCount <= 2);
        closeScene();
    }
}

TEST_F(StageStateTest, AnEndedStageTakesNoDragAndNoAccelerator) {
    struct Case {
        const char* name;
        StageSetup stage;
        int wrongPaths;  // that end it; none: the clock does
    };
    // With a single life, the first wrong path ends the stage long before its five paths are done.
    StageSetup lives = stageOf(3, 5);
    lives.memoryLives = 1;
    const Case cases[] = {
        {"pattern lost by the clock", stageOf(2, 5, 2), 0},
        {"memory lost by its lives", lives, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PKGameScene* scene =
            play(c.stage, {{"pomkin_coins", 5}, {"accelerator_time", 2}, {"accelerator_solve", 2}});
        ASSERT_NE(scene, nullptr);
        // Null on the pattern board. That case has no wrong paths, so the loop below does not run
        // and the pointer is not used.
        auto* memory = dynamic_cast<RVGGamePlayMemory*>(scene->getBoard());
        for (int i = 0; i < c.wrongPaths; ++i) {
            finishPlayback(memory);
            dragCells(memory, kWrongPath);
        }
        untilEnded(scene);
        // Within the second before the failed overlay.
        dragCells(scene->getBoard(), kPath);
        for (const char* button : {"btnSolveCallback", "btnExtraTimeCallback", "btnReplayCallback"})
            press(scene, button);
        // The right path would have paid a coin and the buttons would have used up accelerators.
        // All three balances stay as they were given.
        EXPECT_EQ(balances(), (std::vector<int>{5, 2, 2}));
        // The late input must not turn the loss into a win either: the overlay is still the failed
        // one.
        EXPECT_NE(dynamic_cast<PKPhaseFailed*>(endOverlay(scene)), nullptr);
        closeScene();
    }
}

// A right path leaves something scheduled, either the next path or the win. A replay that left it
// in place would have it fire into the new run.
TEST_F(StageStateTest, AReplayCancelsTheContinuationStillToCome) {
    struct Case {
        const char* name;
        StageSetup stage;
        // Runs after the replay and looks for the trace that a surviving continuation would leave
        // on that kind of stage.
        std::function<void(PKGameScene*)> check;
    };
    const Case cases[] = {
        {"a one-path memory stage", stageOf(3, 1),
         [](PKGameScene* s) {
             EXPECT_FALSE(s->isFinished()) << "not won with nothing traced";
             EXPECT_EQ(balance("stage_1_2"), 0);
         }},
        {"a longer memory stage", stageOf(3, 3),
         [](PKGameScene* s) {
             EXPECT_EQ(static_cast<RVGGamePlayMemory*>(s->getBoard())->getCurrentRound(), 0);
         }},
        {"a pattern stage", stageOf(0, 3),
         [this](PKGameScene*) {
             EXPECT_EQ(takeStepSounds(), (std::vector<int>{1, 2, 3})) << "the replay's path alone";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PKGameScene* scene = play(c.stage);
        ASSERT_NE(scene, nullptr);
        traceRight(scene);
        press(scene, "btnPauseCallback");
        PKPauseScreen* pause = pauseShown(scene);
        ASSERT_NE(pause, nullptr);
        // The first run has already sounded its steps. Without this, {1, 2, 3} could not be told
        // apart from the sounds of the old path.
        takeStepSounds();
        tapButton(pause, "btnReplayCallback");
        // One second is enough for a leftover continuation to come due and show itself in the
        // checks.
        frames(10, 0.1f);
        EXPECT_TRUE(scene->isRunning());
        c.check(scene);
        closeScene();
    }
}

TEST_F(StageStateTest, TheSecondAfterTheEndTakesNoPauseAndItsOverlayLeadsOn) {
    struct Case {
        const char* button;
        bool leaves;
    };
    const Case cases[] = {{"btnReplayCallback", false}, {"btnHomeCallback", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PKGameScene* scene = play(stageOf(2, 5, 2));
        ASSERT_NE(scene, nullptr);
        // The director runs the parent of the game scene, not the game scene itself. Keeping the
        // parent shows later whether a replay stayed in the same running scene.
        Node* wrapper = scene->getParent();
        untilEnded(scene);
        // The stage is over but its overlay is not up yet. A pause opened now would end up
        // together with the failed overlay.
        press(scene, "btnPauseCallback");
        EXPECT_EQ(pauseShown(scene), nullptr);
        PKPhaseScene* failed = endOverlay(scene);
        ASSERT_NE(failed, nullptr);
        tapButton(failed, c.button);
        // After a replay these 1.5 s stay below the stage's limit of 2 s, so the new run has not
        // been lost again when it is checked.
        frames(15, 0.1f);
        if (c.leaves) {
            EXPECT_EQ(runningScene(), levelSelection);
            // The stage has already left by itself, so there is nothing to close and the scene
            // pointer must not be used any more.
            continue;
        }
        EXPECT_EQ(runningScene(), wrapper);
        EXPECT_TRUE(scene->isRunning());
        EXPECT_FALSE(scene->isFinished());
        EXPECT_TRUE(childrenAt<PKPhaseScene>(scene, PKGameScene::kOverlayZOrder).empty());
        closeScene();
    }
    // A replay in that second, whoever asks for it, takes the end's overlay with the ended run.
    PKGameScene* scene = play(stageOf(2, 5, 2));
    ASSERT_NE(scene, nullptr);
    untilEnded(scene);
    scene->playAgain();
    // The 1.5 s go past the moment at which the ended run would have shown its failed overlay.
    frames(15, 0.1f);
    EXPECT_TRUE(childrenAt<PKPhaseScene>(scene, PKGameScene::kOverlayZOrder).empty());
}

TEST_F(StageStateTest, NothingBelowAStoppingOverlayResumesPlay) {
    struct Case {
        const char* name;
        std::function<void(PKGameScene*)> act;
    };
    const Case cases[] = {
        {"the menu key twice under the pause overlay",
         [this](PKGameScene* s) {
             press(s, "btnPauseCallback");
             key(EventKeyboard::KeyCode::KEY_MENU);
             key(EventKeyboard::KeyCode::KEY_MENU);
         }},
        {"a finger already on the pause button",
         [this](PKGameScene* s) {
             // The place is looked up and the finger put down while the button can still be
             // reached. The release then comes with the pause overlay already open.
             Vec2 at = buttonAt(s, "btnPauseCallback");
             Input::touchBegan(1, at);
             frames(1);
             press(s, "btnPauseCallback");
             Input::touchEnded(1, at);
             frames(1);
         }},
        {"the menu key under the scene's exchange",
         [this](PKGameScene* s) {
             // The stage was opened without any extra time to spend, so this button opens the
             // exchange and that stops play.
             press(s, "btnExtraTimeCallback");
             key(EventKeyboard::KeyCode::KEY_MENU);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast holds because play() opens the pattern scene for type 2. It is needed to reach
        // the controller and its clock.
        auto* scene = static_cast<PKGamePatternScene*>(play(stageOf(2, 5, 30)));
        ASSERT_NE(scene, nullptr);
        finishPlayback(static_cast<RVGGamePlayPattern*>(scene->getBoard()));
        // Read before the overlay opens; the comparisons after the overlay and after its closing
        // both refer to this value.
        float before = scene->getController().getRemainingTime();
        c.act(scene);
        // A running clock would lose five seconds here, far more than the 0.1 s allowed, and the
        // limit of 30 s keeps the stage from ending meanwhile.
        frames(50, 0.1f);
        EXPECT_FALSE(scene->isRunning());
        EXPECT_NEAR(scene->getController().getRemainingTime(), before, 0.1f) << "the clock stands still";
        EXPECT_TRUE(childrenAt<PKSettingsScreen>(scene, PKGameScene::kOverlayZOrder).empty());
        // The overlay's own back key closes it and play goes on.
        Node* wrapper = scene->getParent();
        key(EventKeyboard::KeyCode::KEY_BACK);
        frames(10, 0.1f);
        ASSERT_EQ(runningScene(), wrapper);
        EXPECT_TRUE(scene->isRunning());
        // The clock has had about a second since the back key, so a drop of more than 0.5 s proves
        // that it runs again and leaves room for the time the closing takes.
        EXPECT_LT(scene->getController().getRemainingTime(), before - 0.5f);
        closeScene();
    }
}

TEST_F(StageStateTest, KeysUnderTheIntroLeaveTheClockStill) {
    for (EventKeyboard::KeyCode code : {EventKeyboard::KeyCode::KEY_BACK, EventKeyboard::KeyCode::KEY_MENU}) {
        SCOPED_TRACE(static_cast<int>(code));
        // Opened without play(), so the stage is not started and its intro is still on top.
        PKGamePatternScene* scene = open<PKGamePatternScene>(stageOf(2, 5, 2));
        ASSERT_NE(scene, nullptr);
        unsigned int before = scenes();
        // The back key removes the stage from the director, and the scene is still examined after
        // that. The reference keeps it alive until the end of this pass.
        engine::RefPtr<PKGameScene> held(scene);
        key(code);
        // Four seconds are twice the limit of 2 s. A clock that ran under the intro would have
        // lost the stage by now.
        frames(40, 0.1f);
        EXPECT_FALSE(scene->isRunning());
        EXPECT_FALSE(scene->isFinished());
        EXPECT_FLOAT_EQ(scene->getController().getRemainingTime(), 2.0f);
        EXPECT_TRUE(childrenAt<PKPhaseFailed>(scene, PKGameScene::kOverlayZOrder).empty());
        EXPECT_TRUE(childrenAt<PKSettingsScreen>(scene, PKGameScene::kOverlayZOrder).empty());
        if (code == EventKeyboard::KeyCode::KEY_BACK) {
            // Back leaves the stage before it started, once: even an intro whose buttons are lost
            // with a damaged file is no dead end.
            EXPECT_EQ(runningScene(), levelSelection);
            EXPECT_EQ(scenes(), before - 1);
            EXPECT_FALSE(log.contains("PKGameScene: the stage is being left already"));
            continue;
        }
        // Through the intro's own buttons the stage starts.
        PKPhaseScene* intro = scene->getStageOverlay();
        ASSERT_NE(intro, nullptr);
        tapButton(intro, "animationFinished");
        // The first button brings up the instructions a moment later, so their back button can be
        // found only after some frames have run.
        frames(2);
        tapButton(intro, "btnBackCallback");
        EXPECT_TRUE(scene->isRunning());
        EXPECT_EQ(scene->getStageOverlay(), nullptr);
        closeScene();
    }
}

TEST_F(StageStateTest, PauseStopsTheBoardWhereItStood) {
    StageSetup cooking = stageOf(1, 9);
    // A countdown of one second lets a new challenge come up within the frames run below, where
    // the 30 s from stageOf() would not.
    cooking.bonusDuration = 1;
    {
        SCOPED_TRACE("the cooking countdown");
        auto* scene = static_cast<PKGameChefScene*>(play(cooking));
        ASSERT_NE(scene, nullptr);
        auto* chef = static_cast<RVGGamePlayChef*>(scene->getBoard());
        // The four steps together describe the current challenge, so comparing two of these lists
        // tells whether the board has moved on to another.
        auto challenge = [chef] {
            return std::vector<int>{chef->getStartStep(), chef->getEndStep(), chef->getBonusStep(),
                                    chef->getHazardStep()};
        };
        std::vector<int> before = challenge();
        press(scene, "btnPauseCallback");
        ASSERT_NE(chef->getBonusImage(), nullptr);
        float scale = chef->getBonusImage()->getScale();
        EXPECT_LT(scale, 0.6f) << "shrunk by its countdown";
        // Three seconds would be enough for three countdowns of one second, so a board that
        // ignored the pause would show another challenge.
        frames(30, 0.1f);
        EXPECT_EQ(challenge(), before) << "no new challenge under the pause";
        EXPECT_FLOAT_EQ(chef->getBonusImage()->getScale(), scale) << "the bonus stops shrinking";
        tapButton(pauseShown(scene), "btnResumeCallback");
        // At 1.1 s the one-second countdown must have run out, wherever the pause had stopped it.
        frames(11, 0.1f);
        EXPECT_NE(challenge(), before) << "the countdown goes on from where it stood";
        closeScene();
    }
    {
        SCOPED_TRACE("the pattern's next path");
        PKGameScene* scene = play(stageOf(0, 3));
        ASSERT_NE(scene, nullptr);
        auto* board = static_cast<RVGGamePlayPattern*>(scene->getBoard());
        traceRight(scene);
        // The next path is already due but not yet shown. Pausing here tests whether the wait
        // itself is held, not just the clock.
        press(scene, "btnPauseCallback");
        takeStepSounds();
        frames(20, 0.1f);
        EXPECT_TRUE(takeStepSounds().empty()) << "nothing shown under the pause";
        EXPECT_FALSE(PlayerBoard::awaitsDrag(board));
        tapButton(pauseShown(scene), "btnResumeCallback");
        // After the resume the path is shown once and the board opens for a drag, so the wait was
        // held and not thrown away.
        frames(10, 0.1f);
        EXPECT_EQ(takeStepSounds(), (std::vector<int>{1, 2, 3}));
        EXPECT_TRUE(PlayerBoard::awaitsDrag(board));
        closeScene();
    }
    {
        SCOPED_TRACE("a drag under way");
        auto* scene = static_cast<PKGamePatternScene*>(play(stageOf(2, 5, 30)));
        ASSERT_NE(scene, nullptr);
        auto* board = static_cast<RVGGamePlayPattern*>(scene->getBoard());
        finishPlayback(board);
        // Puts a drag two cells into the three-cell path, with the finger still down when the
        // pause comes.
        Input::touchBegan(1, cellPoint(board, 12));
        Input::touchMoved(1, cellPoint(board, 12));
        Input::touchMoved(1, cellPoint(board, 13));
        frames(1);
        press(scene, "btnPauseCallback");
        EXPECT_TRUE(litSteps(board).empty()) << "its cells go dark";
        float remaining = scene->getController().getRemainingTime();
        // The finger now reaches the last cell. If the first two cells still counted, this would
        // complete the right path and pay a coin; if the cut-off drag were judged, it would be a
        // wrong one.
        Input::touchMoved(1, cellPoint(board, 14));
        Input::touchEnded(1, cellPoint(board, 14));
        frames(1);
        EXPECT_TRUE(litSteps(board).empty());
        EXPECT_EQ(balance("pomkin_coins"), 0) << "not paid";
        EXPECT_FLOAT_EQ(scene->getController().getRemainingTime(), remaining) << "nor failed";
        tapButton(pauseShown(scene), "btnResumeCallback");
        // The old touch must leave nothing behind that would block or spoil a new drag.
        dragCells(board, kPath);
        EXPECT_EQ(balance("pomkin_coins"), 1) << "a drag after the pause counts";
        closeScene();
    }
}

TEST_F(StageStateTest, OneBackPressOverTheEndsExchangeOnlyClosesIt) {
    struct Case {
        const char* name;
        StageSetup stage;
    };
    const Case cases[] = {{"stage clear", stageOf(1, 1)}, {"stage failed", stageOf(2, 5, 2)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PKGameScene* scene = play(c.stage);
        ASSERT_NE(scene, nullptr);
        Node* wrapper = scene->getParent();
        // The chef stage has to be played to its win. The other one is left alone until its clock
        // of 2 s runs out.
        if (c.stage.type == 1) playChef(scene, 'B');
        untilEnded(scene);
        PKPhaseScene* overlay = endOverlay(scene);
        ASSERT_NE(overlay, nullptr);
        PKAnimationScreen* screen = overlay->getAnimationScreen();
        tapButton(screen, "btnTimeBuyCallback");
        ASSERT_EQ(childrenAt<PKPopUpBase>(screen, PKAnimationScreen::kExchangeZOrder).size(), 1u);
        // Opening the exchange made sounds too. They are dropped so that the list below holds
        // those of the back key alone.
        takeEffects();
        key(EventKeyboard::KeyCode::KEY_BACK);
        frames(2);
        ASSERT_EQ(runningScene(), wrapper) << "still on the stage";
        EXPECT_TRUE(childrenAt<PKPopUpBase>(screen, PKAnimationScreen::kExchangeZOrder).empty());
        // The key must have been used up by the pop-up: the overlay beneath it is still in place
        // and the stage has not been left.
        EXPECT_EQ(overlay->getParent(), scene);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{"audio/circle_button.mp3"});
        // The next press is the stage's: it leaves, once.
        key(EventKeyboard::KeyCode::KEY_BACK);
        frames(2);
        EXPECT_EQ(runningScene(), levelSelection);
    }
}

TEST_F(StageStateTest, EveryWayOutLeavesOnce) {
    // A finger lifted off the button in the same frame as a back key.
    auto buttonAndBack = [this](Node* root, const char* button) {
        Vec2 at = buttonAt(root, button);
        Input::touchBegan(1, at);
        frames(1);
        // The button's release and the back key both arrive before another frame runs, so each
        // asks to leave while the scene is still there.
        Input::touchEnded(1, at);
        Input::keyReleased(EventKeyboard::KeyCode::KEY_BACK);
    };
    // The last stage of the level won, its clear overlay tapped on: the level clear shows.
    auto levelClear = [this](PKGameScene* s) {
        playChef(s, 'B');
        untilEnded(s);
        PKPhaseScene* clear = endOverlay(s);
        ASSERT_NE(clear, nullptr);
        tapButton(clear, "animationFinished");
        frames(2);
    };
    struct Case {
        const char* name;
        std::function<void(PKGameScene*)> act;
    };
    // The video is not owned in the first case and owned from then on.
    const Case cases[] = {
        {"the bonus pop-up's button and the back key",
         [&](PKGameScene* s) {
             levelClear(s);
             tapButton(s, "btnEndLevelNext");
             ASSERT_EQ(balance("level_one_movie"), 1);
             buttonAndBack(s, "btnEndPopupMovieCallback");
         }},
        {"the level clear's button and the back key",
         [&](PKGameScene* s) {
             levelClear(s);
             buttonAndBack(s, "btnEndLevelNext");
         }},
        {"two fingers on the pause overlay's home",
         [this](PKGameScene* s) {
             press(s, "btnPauseCallback");
             PKPauseScreen* pause = pauseShown(s);
             ASSERT_NE(pause, nullptr);
             // Both releases land on the home button within one frame, so the second comes after
             // leaving has already been asked for.
             twoFingers(buttonAt(pause, "btnHomeCallback"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PKGameScene* scene = play(stageOf(1, 1));
        ASSERT_NE(scene, nullptr);
        unsigned int before = scenes();
        c.act(scene);
        frames(3);
        EXPECT_EQ(runningScene(), levelSelection);
        // Exactly one scene fewer. If both requests were carried out, the count would be two lower
        // and the level selection itself would be gone.
        EXPECT_EQ(scenes(), before - 1);
    }
}

TEST_F(StageStateTest, TwoFingersOnAnOpenerOpenItOnce) {
    struct Case {
        const char* name;
        // Tells where the button is: on the animation screen of the failed overlay, or on the
        // running game scene. The pop-up is expected as a child of that same node.
        bool onEndOverlay;
        const char* button;
    };
    const Case cases[] = {
        {"the failed overlay's time exchange", true, "btnTimeBuyCallback"},
        {"the failed overlay's solve exchange", true, "btnSolveBuyCallback"},
        {"extra time with none left", false, "btnExtraTimeCallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PKGameScene* scene = play(stageOf(2, 5, 2));
        ASSERT_NE(scene, nullptr);
        Node* opener = scene;
        int zOrder = PKGameScene::kExchangeZOrder;
        if (c.onEndOverlay) {
            // The stage of 2 s is left to run out, which is the quickest way to a failed overlay.
            untilEnded(scene);
            PKPhaseScene* failed = endOverlay(scene);
            ASSERT_NE(failed, nullptr);
            opener = failed->getAnimationScreen();
            zOrder = PKAnimationScreen::kExchangeZOrder;
        }
        twoFingers(buttonAt(opener, c.button));
        EXPECT_EQ(childrenAt<PKPopUpBase>(opener, zOrder).size(), 1u);
        closeScene();
    }
}

TEST_F(StageStateTest, TwoFingersOnTheLibraryPushItOnceAndItOpensAgainAfterItsBack) {
    PKGameScene* scene = play(stageOf(1, 1));
    ASSERT_NE(scene, nullptr);
    playChef(scene, 'B');
    untilEnded(scene);
    PKPhaseScene* clear = endOverlay(scene);
    ASSERT_NE(clear, nullptr);
    tapButton(clear, "animationFinished");
    frames(2);
    tapButton(scene, "btnEndLevelNext");
    // Counted with the level's last pop-up open and the library not yet pushed, so one opening
    // must give exactly one more.
    unsigned int before = scenes();
    twoFingers(buttonAt(scene, "btnGoToLibrary"));
    frames(40);
    EXPECT_EQ(scenes(), before + 1);
    // Closes the library, which is the running scene now, and not the stage: the next check finds
    // the stage's parent running again.
    closeScene();
    ASSERT_EQ(runningScene(), scene->getParent());
    // Whatever kept the second finger from pushing another library must be lifted once the player
    // is back, or this button would stay dead.
    tapButton(scene, "btnGoToLibrary");
    frames(40);
    EXPECT_EQ(scenes(), before + 1);
}
