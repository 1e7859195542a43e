/*
 * Plays stages of the three kinds to a win or a loss and checks what follows: the finished flag,
 * the item given, the delay before the end overlay, its type and the messages sent. Each case of
 * the large table owns a lambda that opens and plays its stage up to the deciding move, and the
 * shared loop then runs frames until the scene notices the end. A second test stays inside one
 * cooking stage and checks how single moves change sound, character reaction and multiplier.
 */
#include <functional>
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGGamePlayMemory.h"
#include "3_Gameplay_New/RVGGamePlayPattern.h"
#include "game/GameSceneTest.h"
#include "game/PKEndPhaseScene.h"
#include "game/PKGameChefScene.h"
#include "game/PKGameMemoryScene.h"
#include "game/PKGamePatternScene.h"
#include "game/PKPhaseFailed.h"

namespace {
const std::vector<int> kPath = {12, 13, 14};
// Dragged as a wrong answer: it costs a life on a memory stage and time on a timed one.
const std::vector<int> kWrongPath = {0, 5};
}  // namespace

class GameScenePlayTest : public GameSceneTest {
protected:
    // Plays the stage to its end; then the scene sees the controller finished on a frame.
    struct Case {
        const char* name;
        StageSetup stage;
        std::function<PKGameScene*(const StageSetup&)> play;
        bool won;
        // Null on lost stages, so it may be read only behind the check of won.
        const char* item;  // given on a win
    };

    template <class Board>
    void trace(PKGameScene* scene, const std::vector<int>& cells) {
        // Unchecked cast; Board must be the board class of the scene's kind.
        auto* board = static_cast<Board*>(scene->getBoard());
        finishPlayback(board);
        // No frames run after the drag. The caller decides how much time passes, which matters for
        // the checks made right after the last path.
        dragCells(board, cells);
    }

    static StageSetup setup(int type, int levelOrdinal, int stageOrdinal) {
        StageSetup stage;
        stage.type = type;
        // Ordinals count from 0 while item names count from 1. Level 0 with stage 2 is the third
        // stage, so winning it gives stage_1_4.
        stage.levelOrdinal = levelOrdinal;
        stage.stageOrdinal = stageOrdinal;
        stage.bonusCount = 2;
        stage.bonusDuration = 30;
        stage.pathCount = 2;
        return stage;
    }
};

TEST_F(GameScenePlayTest, WholeStagesToTheirClearOrFailure) {
    StageSetup timed = setup(2, 0, 2), clock = setup(2, 0, 0), lives = setup(3, 0, 1);
    timed.timeLimit = 30;
    // Two seconds and five paths: the clock runs out long before the stage could be completed, as
    // the case traces just one wrong path.
    clock.timeLimit = 2;
    clock.pathCount = 5;
    lives.memoryLives = 3;
    const Case cases[] = {
        {"cooking", setup(1, 0, 0),
         [this](const StageSetup& s) -> PKGameScene* {
             PKGameChefScene* scene = this->template open<PKGameChefScene>(s);
             startStage(scene);
             // The stage has two bonuses. The first catch leaves 1 on the badge, the second ends
             // the stage with two coins earned.
             playChef(scene, 'B');
             EXPECT_EQ(scene->getBonusLabel()->getString(), "1");
             playChef(scene, 'B');
             EXPECT_EQ(counter(scene->getLabelCoinsNode()), "0002");
             return scene;
         },
         true, "stage_1_2"},
        {"memory, last stage of level 2", setup(3, 1, 5),
         [this](const StageSetup& s) -> PKGameScene* {
             PKGameMemoryScene* scene = this->template open<PKGameMemoryScene>(s);
             startStage(scene);
             // Two paths make two rounds, one path long and then two paths long, so three right
             // traces win the stage.
             this->template trace<RVGGamePlayMemory>(scene, kPath);  // round 1
             frames(6, 0.1f);
             this->template trace<RVGGamePlayMemory>(scene, kPath);  // round 2
             frames(6, 0.1f);
             this->template trace<RVGGamePlayMemory>(scene, kPath);
             frames(1);
             EXPECT_FALSE(scene->isFinished()) << "won only once the last coin has run";
             return scene;
         },
         true, "stage_2_7"},
        {"memory by lives", lives,
         [this](const StageSetup& s) -> PKGameScene* {
             PKGameMemoryScene* scene = this->template open<PKGameMemoryScene>(s);
             startStage(scene);
             // Each wrong path takes one of the three lives; at zero the lives image is hidden.
             for (int i = 0; i < 3; ++i) this->template trace<RVGGamePlayMemory>(scene, kWrongPath);
             EXPECT_FALSE(scene->getLivesSprite()->isVisible());
             return scene;
         },
         false, nullptr},
        {"timed pattern", timed,
         [this](const StageSetup& s) -> PKGameScene* {
             PKGamePatternScene* scene = this->template open<PKGamePatternScene>(s);
             startStage(scene);
             engine::Sprite* bar = scene->getBlueBar();
             auto* board = static_cast<RVGGamePlayPattern*>(scene->getBoard());
             frames(1);
             EXPECT_FLOAT_EQ(bar->getScaleX(), 1.0f) << "still while the path is shown";
             finishPlayback(board);
             // The clock starts once the path has been shown, so 3 s leave 27 of 30.
             frames(30, 0.1f);
             EXPECT_NEAR(bar->getScaleX(), 27.0f / 30, 0.01f);
             dragCells(board, kPath);
             frames(1);
             // A right path gives one second back, 27 to 28.
             EXPECT_NEAR(bar->getScaleX(), 28.0f / 30, 0.01f);
             frames(6, 0.1f);
             this->template trace<RVGGamePlayPattern>(scene, kPath);
             return scene;
         },
         true, "stage_1_4"},
        {"pattern by the clock", clock,
         [this](const StageSetup& s) -> PKGameScene* {
             PKGamePatternScene* scene = this->template open<PKGamePatternScene>(s);
             startStage(scene);
             this->template trace<RVGGamePlayPattern>(scene, kWrongPath);
             frames(10, 0.1f);
             // The sum gives 0.25. Expecting 0.22 with 0.03 of slack accepts about 0.19 to 0.25,
             // room for roughly 0.1 s of further frames.
             EXPECT_NEAR(scene->getBlueBar()->getScaleX(), 0.22f, 0.03f) << "(2 s - 0.5 s - 1 s) / 2 s";
             return scene;
         },
         false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PKGameScene* scene = c.play(c.stage);
        ASSERT_NE(scene, nullptr);
        // Stops at the first frame on which the scene is finished, since the overlay delay below
        // is counted from there. The bound of 20 frames keeps a stage that never ends from hanging
        // the test.
        for (int i = 0; i < 20 && !scene->isFinished(); ++i) frames(1, 0.1f);
        ASSERT_TRUE(scene->isFinished());
        EXPECT_TRUE(scene->isRunning()) << "running stays as it was";
        if (c.won) {
            EXPECT_TRUE(log.contains(std::string("Given item ") + c.item));
            EXPECT_EQ(balance(c.item), 1);
        }
        // Removes the messages of play, so the lists below hold what came with the overlay.
        takeMessages();
        frames(9, 0.1f);
        EXPECT_TRUE(childrenAt<PKPhaseScene>(scene, 5).empty()) << "not before 1.0 s";
        // 0.9 s have passed without an overlay; these two frames bring it to 1.1 s and so enclose
        // the 1.0 s delay.
        frames(2, 0.1f);
        std::vector<PKPhaseScene*> overlays = childrenAt<PKPhaseScene>(scene, 5);
        ASSERT_EQ(overlays.size(), 1u);
        EXPECT_EQ(scene->getStageOverlay(), overlays.front());
        if (c.won) {
            // Both overlays share a base class and z-order, so the dynamic type tells a clear from
            // a failure.
            EXPECT_NE(dynamic_cast<PKEndPhaseScene*>(overlays.front()), nullptr);
            // The clear overlay asks for the banner once more, with no parameters.
            EXPECT_EQ(takeMessages(),
                      (std::vector<std::string>{"showBanner*", "showInterstitial*", "showBanner"}));
            EXPECT_EQ(balance(c.item), 1) << "given once";
        } else {
            EXPECT_NE(dynamic_cast<PKPhaseFailed*>(overlays.front()), nullptr);
            EXPECT_EQ(takeMessages(), (std::vector<std::string>{"showBanner*", "showBanner"}));
        }
        closeScene();
    }
}

TEST_F(GameScenePlayTest, CookingHazardsAndFailedDragsShowTheBadReaction) {
    struct Case {
        char move;
        std::vector<std::string> effects;
    };
    // H and X play the bad sound twice. F is silent, yet it must show the bad reaction and reset
    // the multiplier like the other two.
    const Case cases[] = {
        {'H', {"audio/bad_object.mp3", "audio/bad_object.mp3"}},
        {'X', {"audio/bad_object.mp3", "audio/bad_object.mp3"}},
        {'F', {}},
        {'B', {"audio/good_object_and_coin.mp3"}},
    };
    StageSetup stage = setup(1, 0, 0);
    // More bonuses than the nine good moves below, so the stage cannot be cleared in between.
    stage.bonusCount = 99;
    PKGameChefScene* scene = this->template open<PKGameChefScene>(stage);
    ASSERT_NE(scene, nullptr);
    startStage(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        // Two good moves raise the multiplier to 2 first, so the 1 expected after a bad move is a
        // real drop.
        playChef(scene, 'B');
        playChef(scene, 'B');
        takeEffects();
        playChef(scene, c.move);
        EXPECT_EQ(takeEffects(), c.effects);
        int tag = c.move == 'B' ? PKGameScene::kGoodTag : PKGameScene::kBadTag;
        EXPECT_NE(scene->getCharacter()->getActionByTag(tag), nullptr);
        int multiplier = scene->getController().getMultiplier();
        if (c.move != 'B') {
            EXPECT_EQ(multiplier, 1);
        }
        EXPECT_EQ(scene->getSpriteMultiplier2()->isVisible(), multiplier == 2);
        EXPECT_EQ(scene->getSpriteMultiplier3()->isVisible(), multiplier == 3);
        // 0.6 s outlasts the 0.5 s reaction, after which the normal loop must be running again.
        frames(6, 0.1f);
        EXPECT_NE(scene->getCharacter()->getActionByTag(PKGameScene::kNormalTag), nullptr)
            << "back to the loop";
        EXPECT_FALSE(scene->isFinished()) << "a cooking stage cannot be lost";
    }
}
