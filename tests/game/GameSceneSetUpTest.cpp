/*
 * Checks what a game scene looks like once its scene file is loaded and how its displays change
 * with play: board, character animations, counters, lives, multiplier badges, time bar and music.
 * The tests configure a stage, open the matching scene through the fixture and read its nodes
 * directly. Others cover the edges, such as empty image lists, a scene file that cannot be read
 * and the step to the next stage. Textures are compared by the end of their path, which keeps the
 * checks free of the resource root.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGGamePlayMemory.h"
#include "engine/actions/Animate.h"
#include "engine/io/FileUtils.h"
#include "game/GameSceneTest.h"
#include "game/PKGameChefScene.h"
#include "game/PKGameMemoryScene.h"
#include "game/PKGamePatternScene.h"
#include "model/PKModelGameController.h"

using engine::Animate;

namespace {

// Seconds per frame of an animation, looking inside an endless loop for the animation it repeats.
// Null or another kind of action gives -1, which no real frame time equals.
float frameTime(engine::Action* action) {
    auto* animate = dynamic_cast<Animate*>(action);
    if (auto* loop = dynamic_cast<engine::RepeatForever*>(action))
        animate = dynamic_cast<Animate*>(loop->getInnerAction());
    return animate ? animate->getAnimation()->getDelayPerUnit() : -1;
}

// A missing sprite or texture gives an empty string, so a comparison fails instead of crashing.
std::string textureOf(engine::Sprite* sprite) {
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The length is compared first because the subtraction is unsigned and would wrap around for a
    // tail longer than the text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

class GameSceneSetUpTest : public GameSceneTest {};

TEST_F(GameSceneSetUpTest, TheSceneFileBuildsBoardCharacterIntroAndCounters) {
    StageSetup stage;
    stage.type = 1;
    // Four images at 0.25 s make the one second that the log line further down reports.
    stage.normalImages = {"game/tv_normal_1.png", "game/tv_normal_2.png", "game/tv_normal_1.png",
                          "game/tv_normal_2.png"};
    PKGameChefScene* scene = open<PKGameChefScene>(
        stage, {{"pomkin_coins", 7}, {"accelerator_time", 3}, {"accelerator_solve", 12}});
    ASSERT_NE(scene, nullptr);
    // A class or property in the scene file that no loader handles only leaves a log line, so the
    // log has to be searched for it.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("no corresponding node loader"), std::string::npos) << line;
        EXPECT_EQ(line.find("Unexpected property"), std::string::npos) << line;
    }
    EXPECT_TRUE(log.contains("Chef scene On node loaded"));

    RVGBaseGamePlay* board = scene->getBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getParent(), scene);
    EXPECT_EQ(board->getLocalZOrder(), 1);
    // Positions are fractions of a 640 by 1136 screen; 64 is a tenth of the width.
    EXPECT_EQ(board->getPosition(), engine::Vec2(64, 0.2f * 1136));

    engine::Sprite* character = scene->getCharacter();
    ASSERT_NE(character, nullptr);
    // Anchored at its top left corner, so the position below is where that corner sits, 32 from
    // the left.
    EXPECT_EQ(character->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(character->getPosition(), engine::Vec2(0.05f * 640, 0.95f * 1136));
    EXPECT_EQ(character->getLocalZOrder(), 4);
    EXPECT_TRUE(endsWith(textureOf(character), "tv_normal_1.png"));
    EXPECT_NE(character->getActionByTag(PKGameScene::kNormalTag), nullptr);

    // Four normal images: 0.25 s each, looping; two good or bad images: 0.25 s each, once.
    EXPECT_FLOAT_EQ(frameTime(scene->getNormalAnimation()), 0.25f);
    EXPECT_NE(dynamic_cast<engine::RepeatForever*>(scene->getNormalAnimation()), nullptr);
    for (engine::Action* reaction : {scene->getGoodAnimation(), scene->getBadAnimation()}) {
        EXPECT_FLOAT_EQ(frameTime(reaction), 0.25f);
        EXPECT_FLOAT_EQ(static_cast<Animate*>(reaction)->getDuration(), 0.5f);
    }
    EXPECT_EQ(scene->getGoodAnimation()->getTag(), PKGameScene::kGoodTag);
    EXPECT_EQ(scene->getBadAnimation()->getTag(), PKGameScene::kBadTag);
    EXPECT_TRUE(log.contains("normal: 1.000000"));
    EXPECT_TRUE(log.contains("good: 0.500000"));

    // The intro waits above the board; nothing runs yet and the accelerators are blocked.
    auto intro = childrenAt<PKBeginPhaseScene>(scene, 5);
    ASSERT_EQ(intro.size(), 1u);
    EXPECT_EQ(scene->getStageOverlay(), intro.front());
    EXPECT_FALSE(scene->isRunning());
    EXPECT_FALSE(scene->isFinished());
    EXPECT_FALSE(PKGlobalController::getInstance()->getCurrentGameFinished());
    EXPECT_EQ(PKGlobalController::getInstance()->getCurrentGameController(), &scene->getController());
    EXPECT_FALSE(scene->areAcceleratorsAllowed());
    // Still blocked after 1.4 s and free after 1.6 s, which encloses the 1.5 s block.
    frames(14, 0.1f);
    EXPECT_FALSE(scene->areAcceleratorsAllowed());
    frames(2, 0.1f);
    EXPECT_TRUE(scene->areAcceleratorsAllowed());

    // Coins are padded to four digits, the accelerator counts are not.
    EXPECT_EQ(counter(scene->getLabelCoinsNode()), "0007");
    EXPECT_EQ(counter(scene->getLabelExtraTimeNode()), "3");
    EXPECT_EQ(counter(scene->getLabelSolveNode()), "12");
    EXPECT_FLOAT_EQ(scene->getLabelCoinsNode()->getChildren().front()->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(scene->getLabelSolveNode()->getChildren().front()->getScale(), 0.4f);
    // 7 and 12338 make 12345. A fifth digit must widen the label, not be cut off.
    give("pomkin_coins", 12338);
    scene->buildAndSetLabels();
    EXPECT_EQ(counter(scene->getLabelCoinsNode()), "12345");
    // Building the labels again must replace the old one; a second child would draw over the
    // first.
    EXPECT_EQ(scene->getLabelCoinsNode()->getChildren().size(), 1u);
    EXPECT_TRUE(endsWith(textureOf(scene->getStageBackground()), "bg_level_2.png"));
    EXPECT_TRUE(endsWith(textureOf(scene->getStageIndicator()), "stage_indicator_3.png"));

    // The bonus badge counts the stage's bonuses; the multiplier badges start hidden.
    ASSERT_NE(scene->getBonusLabel(), nullptr);
    EXPECT_EQ(scene->getBonusLabel()->getString(), "3");
    EXPECT_EQ(scene->getBonusBadge()->getParent(), scene->getContainerWidget());
    EXPECT_FALSE(scene->getSpriteMultiplier2()->isVisible());
    EXPECT_FALSE(scene->getSpriteMultiplier3()->isVisible());

    // The music is one of the five tracks, drawn on entering.
    std::string music = engine::AudioEngine::getInstance()->getCurrentBackgroundMusic();
    // The prefix is 18 characters long; the track number follows it.
    EXPECT_EQ(music.compare(0, 18, "audio/music/music_"), 0) << music;
}

TEST_F(GameSceneSetUpTest, EmptyCharacterImageListsGiveNoAnimationOfThatKind) {
    StageSetup stage;
    stage.type = 3;
    stage.normalImages = {};
    stage.goodImages = {};
    PKGameMemoryScene* scene = open<PKGameMemoryScene>(stage);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->getCharacter(), nullptr);
    EXPECT_EQ(scene->getNormalAnimation(), nullptr);
    EXPECT_EQ(scene->getGoodAnimation(), nullptr);
    EXPECT_NE(scene->getBadAnimation(), nullptr);
    EXPECT_TRUE(log.contains("PKGameScene: the stage has no normal character images, no normal animation"));
    EXPECT_TRUE(log.contains("PKGameScene: the stage has no good character images, no good animation"));
    // A reaction without images leaves the character alone; one with images still plays.
    scene->patternCompleted();
    // With no normal loop and no good reaction there is nothing the character could be running.
    EXPECT_EQ(scene->getCharacter()->getNumberOfRunningActions(), 0);
    scene->patternFailed();
    EXPECT_NE(scene->getCharacter()->getActionByTag(PKGameScene::kBadTag), nullptr);
    // After the 0.5 s reaction there is no normal loop to return to, so the character stands
    // still.
    frames(6, 0.1f);
    EXPECT_EQ(scene->getCharacter()->getNumberOfRunningActions(), 0);
}

TEST_F(GameSceneSetUpTest, LivesDisplayFollowsTheLives) {
    struct Case {
        int lives;
        // Its length also sets how many wrong paths are traced, one fewer than the entries.
        std::vector<std::string> shown;  // after set-up, then after each wrong path; "" = hidden
        const char* afterReplay;         // lives above 3 leave the image as it was
    };
    // There are images for 3 lives and fewer. Starting with 5, the image for 3 stays through 5, 4
    // and 3 and changes at 2. A replay restores 5 lives, which has no image, so the one for 2
    // remains.
    const Case cases[] = {
        {3, {"3_vides.png", "2_vides.png", "1_vides.png", ""}, "3_vides.png"},
        {5, {"3_vides.png", "3_vides.png", "3_vides.png", "2_vides.png"}, "2_vides.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        StageSetup stage;
        stage.type = 3;
        stage.memoryLives = c.lives;
        stage.pathCount = 3;
        PKGameMemoryScene* scene = open<PKGameMemoryScene>(stage);
        ASSERT_NE(scene, nullptr);
        startStage(scene);
        auto shown = [&] {
            engine::Sprite* lives = scene->getLivesSprite();
            // Keeps just the file name, or an empty string while the image is hidden.
            return lives->isVisible() ? textureOf(lives).substr(textureOf(lives).rfind('/') + 1) : "";
        };
        EXPECT_EQ(scene->getLivesSprite()->getParent(), scene->getContainerWidget());
        std::vector<std::string> seen = {shown()};
        for (size_t i = 1; i < c.shown.size(); ++i) {
            finishPlayback(static_cast<RVGGamePlayMemory*>(scene->getBoard()));
            dragCells(scene->getBoard(), {0, 5});
            seen.push_back(shown());
        }
        EXPECT_EQ(seen, c.shown);
        // With 3 lives the image was hidden by the last loss, so the replay also has to make it
        // visible again.
        scene->playAgain();
        EXPECT_TRUE(scene->getLivesSprite()->isVisible());
        EXPECT_EQ(shown(), c.afterReplay);
        closeScene();
    }
}

TEST_F(GameSceneSetUpTest, PatternStagesWithoutAClock) {
    struct Case {
        int timeLimit;
        bool extraTimeCounterShown;
    };
    // The scene tests for exactly -1; the controller treats 0 as untimed as well.
    const Case cases[] = {{-1, false}, {0, true}, {30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeLimit);
        StageSetup stage;
        stage.type = 2;
        stage.timeLimit = c.timeLimit;
        PKGamePatternScene* scene = open<PKGamePatternScene>(stage);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getLabelExtraTimeNode()->isVisible(), c.extraTimeCounterShown);
        // The container needs a limit above 0, while the counter and the button go by -1. A limit
        // of 0 therefore hides the time bar but keeps the extra-time button enabled.
        EXPECT_EQ(scene->getContainerWidget()->isVisible(), c.timeLimit > 0);
        EXPECT_EQ(scene->getTimerLayer() != nullptr, c.timeLimit > 0);
        // A timed stage makes the layer but attaches it to no parent. The untimed cases have no
        // layer and compare null with null.
        EXPECT_EQ(scene->getTimerLayer() ? scene->getTimerLayer()->getParent() : nullptr, nullptr);
        ASSERT_NE(scene->getBlueBar(), nullptr);
        // An untimed stage shows no time bar: it goes with its hidden container.
        bool barShown = true;
        // A node's own flag says nothing about its parents, so the bar counts as shown only if
        // each node up to the scene is visible.
        for (engine::Node* n = scene->getBlueBar(); n && n != scene; n = n->getParent())
            barShown &= n->isVisible();
        EXPECT_EQ(barShown, c.timeLimit > 0);
        auto* extraTime = findButton<engine::ControlButton>(scene, "btnExtraTimeCallback");
        ASSERT_NE(extraTime, nullptr);
        EXPECT_EQ(extraTime->isEnabled(), c.timeLimit != -1);
        closeScene();
    }
}

TEST_F(GameSceneSetUpTest, MultiplierBadgesAndBonusBadgeFollowPlay) {
    StageSetup stage;
    stage.type = 1;
    stage.bonusCount = 6;
    stage.bonusDuration = 30;
    PKGameChefScene* scene = open<PKGameChefScene>(stage);
    ASSERT_NE(scene, nullptr);
    startStage(scene);
    auto badges = [&] {
        // Two characters, one per badge, with a dash for a hidden one: "2-" means that just the
        // badge for 2 shows.
        return std::string(scene->getSpriteMultiplier2()->isVisible() ? "2" : "-") +
               (scene->getSpriteMultiplier3()->isVisible() ? "3" : "-");
    };
    EXPECT_EQ(scene->getBonusLabel()->getString(), "6");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        playChef(scene, 'B');
        seen.push_back(badges() + scene->getBonusLabel()->getString());
    }
    // Each entry is the badges followed by the bonuses left. The second catch brings the
    // multiplier to 2, the third keeps it and the fourth brings it to 3, while the count falls
    // from 6 to 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"--5", "2-4", "2-3", "-32"}));
    playChef(scene, 'H');
    EXPECT_EQ(badges(), "--");
    scene->playAgain();
    EXPECT_EQ(scene->getBonusLabel()->getString(), "6");
    EXPECT_TRUE(scene->isRunning());
    EXPECT_TRUE(log.contains("chef reset"));
}

TEST_F(GameSceneSetUpTest, AMissingSceneFileOrMemberIsSkipped) {
    StageSetup stage;
    stage.type = 1;
    choose(stage);
    // The writable folder holds no scene file, so reading it must fail.
    engine::FileUtils::getInstance()->setResourceRoot(writablePath());
    log.clear();
    EXPECT_EQ(PKGameChefScene::createScene(), nullptr);
    EXPECT_TRUE(log.contains("PKGameChefScene::createScene: cannot read PKGameChefScene.scnb"));
    // The file utilities are shared by the whole process; without this line later tests would not
    // find their resources.
    engine::FileUtils::getInstance()->setResourceRoot(VUDI_PACKAGE_DIR);

    // Made without its file: no counters, images or badges to fill, and play still reacts.
    PKGameChefScene* bare = PKGameChefScene::create();
    ASSERT_NE(bare, nullptr);
    runningScene()->addChild(bare);
    frames(1);
    // No file reader takes part here, so the test itself makes the calls that loading would make.
    bare->onNodeLoaded(bare, nullptr);
    EXPECT_TRUE(bare->onAssignScnMemberVariable(bare, "_blueBar", bare));
    startStage(bare);
    playChef(bare, 'B');
    playChef(bare, 'H');
    // The good move counts, the hazard does not.
    EXPECT_EQ(bare->getController().getBonusCaptured(), 1);
    EXPECT_NE(bare->getCharacter()->getActionByTag(PKGameScene::kBadTag), nullptr);
}

TEST_F(GameSceneSetUpTest, EnteringDrawsTheMusicLeavingStopsItAndShowsTheBanner) {
    StageSetup stage;
    stage.type = 3;
    PKGameMemoryScene* scene = open<PKGameMemoryScene>(stage);
    ASSERT_NE(scene, nullptr);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    std::vector<std::string> tracks;
    // Eight draws from five tracks: if they are drawn evenly, the chance that all are the same is
    // 1 in 5 to the power of 7, or 1 in 78125.
    for (int i = 0; i < 8; ++i) {
        tracks.push_back(audio->getCurrentBackgroundMusic());
        takeMessages();
        // Pushing an empty scene makes the game scene leave. Closing it at the end of the loop
        // lets the game scene enter again and draw a new track.
        engine::Director::getInstance()->pushScene(engine::Scene::create());
        frames(1);
        EXPECT_EQ(audio->getCurrentBackgroundMusic(), "");
        EXPECT_EQ(takeMessages(), std::vector<std::string>{"showBanner*"});
        closeScene();
    }
    std::sort(tracks.begin(), tracks.end());
    // unique removes only neighbouring duplicates, hence the sort before it.
    tracks.erase(std::unique(tracks.begin(), tracks.end()), tracks.end());
    EXPECT_GT(tracks.size(), 1u) << "drawn anew on every enter";
    for (const std::string& track : tracks) {
        // Skips the 18 characters of the prefix. Without digits there atoi returns 0, which the
        // range check rejects.
        int n = std::atoi(track.c_str() + 18);
        EXPECT_TRUE(n >= 1 && n <= 5) << track;
    }
}

TEST_F(GameSceneSetUpTest, TheNextStageIsSelectedAndLoadedInPlace) {
    StageSetup stage;
    stage.type = 2;
    stage.stageOrdinal = 2;
    PKGamePatternScene* scene = open<PKGamePatternScene>(stage);
    ASSERT_NE(scene, nullptr);
    // From here on the wrapper is only compared by address, since it may be released once it is
    // replaced.
    engine::Scene* wrapper = runningScene();
    size_t depth = engine::Director::getInstance()->getSceneCount();
    scene->gotoNextPhase();
    frames(1);
    EXPECT_NE(runningScene(), wrapper);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), depth) << "replaced, not pushed";
    EXPECT_FALSE(engine::Director::getInstance()->isSceneOnStack(wrapper));
    // Stage numbers count from 1: ordinal 2 is stage 3, the next is 4 (not configured here).
    log.clear();
    // Called for the line it logs: the number in it shows which stage is now selected.
    PKModelGameController::getInstance()->getSelectedPhase();
    EXPECT_TRUE(log.containsSubstring("Stage 4 is not between 1 and 1"));
    EXPECT_EQ(PKModelGameController::getInstance()->getSelectedLevel().getOrdinal(), 0) << "the level stays";
}
