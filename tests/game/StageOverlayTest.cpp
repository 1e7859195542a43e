/*
 * Puts the overlays shown at a stage's start, clear and failure over a probe that records the
 * calls a game scene would get. The tests tap buttons by screen position, or call a button's
 * method directly, and then read the probe's calls, the sounds, the outgoing messages and the log.
 * Those records pile up, so they are drained or cleared before the step being measured. An overlay
 * holds an animation screen that carries the buttons, and that screen's parent decides what a
 * button leads to. Several checks also pin the frame in which an overlay goes away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Input.h"
#include "engine/io/FileUtils.h"
#include "game/GameSceneProbe.h"
#include "game/OverlayFixture.h"
#include "game/PKBeginPhaseScene.h"
#include "game/PKEndPhaseScene.h"
#include "game/PKGlobalController.h"
#include "game/PKPhaseFailed.h"
#include "game/PKPopUpBase.h"
#include "menus/PKStageInstructionsScreen.h"

using namespace engine;

namespace {

class StageOverlayTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        // A fixed seed makes whatever is drawn from the lrand48 family repeat from run to run, so
        // the tests on random variants and scores cannot pass one time and fail the next.
        srand48(7);
        game = GameSceneProbe::create();
        scene->addChild(game);
        // Level 1, stage 1 is the default; tests about other stages select again before they
        // create an overlay, since the choice of files depends on the selection.
        select(1, 1);
    }
    // Creates the overlay, puts it over the game and runs one frame. Creation itself plays sounds
    // and sends a banner message, so both queues are drained here and a test then sees just what
    // its own steps cause.
    template <class Overlay>
    Overlay* show() {
        Overlay* overlay = Overlay::create();
        EXPECT_NE(overlay, nullptr);
        game->addChild(overlay, 5);
        frame();
        effects();
        messages();
        return overlay;
    }
    static void finishStage(bool finished = true) {
        PKGlobalController::getInstance()->setCurrentGameFinished(finished);
    }
    static std::vector<std::string> musicStops() {
        std::vector<std::string> stops;
        // A match at position 0 is a "starts with" test. Reading the journal does not empty it, so
        // a test that counts stops must clear it first.
        for (const auto& line : AudioEngine::getInstance()->getJournal())
            if (line.rfind("stopBackgroundMusic", 0) == 0) stops.push_back(line);
        return stops;
    }
    GameSceneProbe* game = nullptr;
};

TEST_F(StageOverlayTest, TheIntroShowsTheStagesFilesOrTheFirstWithoutAnimation) {
    // A level or stage with no intro of its own, such as level 4 or stage 7, falls back to the
    // file of level 1 stage 1 and gets no armature.
    struct Case {
        int level, stage;
        const char* file;
        const char* armature;  // "" for none
    } cases[] = {
        {2, 4, "IntroLevel2Stage4.scnb", "PKAnimation2_4"},
        {3, 6, "IntroLevel3Stage6.scnb", "PKAnimation3_6"},
        {1, 1, "IntroLevel1Stage1.scnb", "PKAnimation1_1"},
        {4, 1, "IntroLevel1Stage1.scnb", ""},
        {1, 7, "IntroLevel1Stage1.scnb", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        select(c.level, c.stage);
        // Three of the cases expect the same file name, so without this an older line would
        // satisfy the check for a later case.
        log.clear();
        PKBeginPhaseScene* intro = show<PKBeginPhaseScene>();
        EXPECT_TRUE(log.containsSubstring(c.file));
        Armature* armature = intro->getAnimationScreen()->getArmature();
        EXPECT_EQ(armature ? armature->getArmatureName() : "", c.armature);
        if (armature) {
            EXPECT_EQ(armature->getPosition(), Vec2(320, 454.4f));
            EXPECT_EQ(armature->getLocalZOrder(), PKAnimationScreen::kArmatureZOrder);
            EXPECT_TRUE(armature->getAnimation()->isPlaying());
        }
        EXPECT_EQ(intro->getAnimationScreen()->getLocalZOrder(), 5);
        intro->removeFromParent();
    }
}

TEST_F(StageOverlayTest, TheIntroShowsTheInstructionsOnceAndStartsTheStageFromThem) {
    finishStage(false);
    // The overlay is destroyed during the test. The weak reference turns null then, where a plain
    // pointer would dangle.
    WeakRef<PKBeginPhaseScene> intro = show<PKBeginPhaseScene>();
    PKAnimationScreen* screen = intro.get()->getAnimationScreen();
    tap(Vec2(320, 200));  // the intro file's "animationFinished" button
    EXPECT_TRUE(log.contains("init game"));
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/circle_button.mp3"});
    EXPECT_EQ(screen->getParent(), intro.get());  // only marked finished
    frames(5);
    // The second tap on the same spot must not bring up a second instructions screen; the count
    // below is exactly one.
    tap(Vec2(320, 200));
    frames(5);
    ASSERT_EQ(childrenOf<PKStageInstructionsScreen>(intro.get()), 1);
    auto* instructions = firstChild<PKStageInstructionsScreen>(intro.get());
    EXPECT_EQ(instructions->getLocalZOrder(), PKBeginPhaseScene::kInstructionsZOrder);
    // Finishing the intro does not start the stage by itself: the game gets no call until the
    // instructions are left.
    EXPECT_TRUE(game->calls.empty());

    tap(Vec2(320, 200));  // the intro's button, under the instructions: swallowed
    EXPECT_TRUE(game->calls.empty());
    tap(Vec2(320, 150));  // the instructions' back button starts the stage
    EXPECT_EQ(game->calls, std::vector<std::string>{"resumeGame"});
    EXPECT_EQ(intro.get(), nullptr);
}

TEST_F(StageOverlayTest, TheClearOverlayMovesOnThenLeavesTheNextFrame) {
    // Stage 1 is followed by another, so the game is told to go on. Stage 6 ends the level: the
    // game gets no call and a level-clear screen becomes its child instead.
    struct Case {
        int stage;
        std::vector<std::string> calls;
        int levelClearScreens;
    } cases[] = {{1, {"gotoNextPhase"}, 0}, {6, {}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        select(1, c.stage);
        game->calls.clear();
        WeakRef<PKEndPhaseScene> clear = show<PKEndPhaseScene>();
        finishStage();
        // The journal still holds what earlier steps and the previous case played, and the check
        // below wants exactly one stop.
        AudioEngine::getInstance()->clearJournal();
        // The checks that follow look at the state between the button and the next frame, which is
        // why that frame is run by hand further down.
        press(Vec2(320, 840));  // "animationFinished"
        EXPECT_EQ(game->calls, c.calls);
        EXPECT_EQ(musicStops().size(), 1u);
        if (c.levelClearScreens) {
            // The music stops before the level-clear sound.
            const auto& journal = AudioEngine::getInstance()->getJournal();
            auto stop = std::find_if(journal.begin(), journal.end(), [](const std::string& l) {
                return l.rfind("stopBackgroundMusic", 0) == 0;
            });
            auto sound = std::find_if(journal.begin(), journal.end(), [](const std::string& l) {
                return l.find("audio/music/end_level.mp3") != std::string::npos;
            });
            EXPECT_LT(stop, sound);
        }
        // The screen is detached at once while the overlay that held it lives on until the next
        // frame.
        EXPECT_EQ(clear.get()->getAnimationScreen()->getParent(), nullptr);
        EXPECT_EQ(childrenOf<PKAnimationScreen>(game), c.levelClearScreens);
        EXPECT_NE(clear.get(), nullptr);  // still polled this frame
        frame();
        EXPECT_EQ(clear.get(), nullptr);
        // The loop walks a copy of the child list, because removing a child changes the list it
        // would otherwise be iterating.
        for (Node* child : std::vector<Node*>(game->getChildren().begin(), game->getChildren().end()))
            if (dynamic_cast<PKAnimationScreen*>(child)) child->removeFromParent();
    }
}

TEST_F(StageOverlayTest, ClearAndFailedPlayTheirSoundAndShowTheBannerWithoutParameters) {
    // Neither overlay is added to the scene, so the sounds and the banner messages are shown to
    // come from create() alone, in the order of creation.
    PKEndPhaseScene* clear = PKEndPhaseScene::create();
    PKPhaseFailed* failed = PKPhaseFailed::create();
    EXPECT_EQ(effects(), (std::vector<std::string>{"audio/stage_clear.mp3", "audio/pantalla_try_again.mp3"}));
    ASSERT_EQ(bridge::outbox().size(), 2u);
    for (const auto& m : bridge::outbox()) {
        EXPECT_EQ(m.name, "showBanner");
        EXPECT_FALSE(m.hasParams);
    }
    EXPECT_EQ(clear->getAnimationScreen()->getArmature(), nullptr);
    Armature* armature = failed->getAnimationScreen()->getArmature();
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getPosition(), Vec2(320, 568 - 56.8f));
}

TEST_F(StageOverlayTest, TheFailedVariantIsDrawnForEveryOverlay) {
    std::vector<std::string> seen;
    // Were the two variants equally likely, twelve draws would miss one of them about once in 2048
    // seeds (2 / 2^12). The seed is fixed, so the result stays the same anyway.
    for (int i = 0; i < 12; ++i) {
        PKPhaseFailed* failed = PKPhaseFailed::create();
        seen.push_back(failed->getAnimationScreen()->getArmature()->getArmatureName());
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "PKAnimationStageFail_1"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "PKAnimationStageFail_2"), seen.end());
}

TEST_F(StageOverlayTest, OnTheFailedOverlayFinishingOnlyMarksAndReplayRestarts) {
    WeakRef<PKPhaseFailed> failed = show<PKPhaseFailed>();
    finishStage();
    // The same call on a clear overlay moves the game on and stops the music. Over a failed
    // overlay it does neither, and the overlay just leaves with the next frame.
    failed.get()->getAnimationScreen()->animationFinished(nullptr, 32);
    EXPECT_TRUE(game->calls.empty());
    EXPECT_TRUE(musicStops().empty());
    frame();
    EXPECT_EQ(failed.get(), nullptr);

    // The weak reference is pointed at a second overlay, as the first one is gone. The probe's
    // list is still empty here, so "playAgain" must be its sole entry.
    failed = show<PKPhaseFailed>();
    tap(Vec2(320, 840));  // "btnReplayCallback"
    EXPECT_EQ(game->calls, std::vector<std::string>{"playAgain"});
    EXPECT_EQ(failed.get(), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/circle_button.mp3"});
}

TEST_F(StageOverlayTest, HomeAndOneBackPressReachTheGameSceneOnce) {
    PKPhaseFailed* failed = show<PKPhaseFailed>();
    tap(Vec2(320, 720));  // "btnHomeCallback"
    EXPECT_EQ(game->calls, std::vector<std::string>{"back"});
    // Going home detaches the screen, while the overlay itself is still alive and can be asked for
    // it.
    EXPECT_EQ(failed->getAnimationScreen()->getParent(), nullptr);

    game->calls.clear();
    show<PKEndPhaseScene>();
    Input::keyReleased(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(game->calls, std::vector<std::string>{"back"});
}

TEST_F(StageOverlayTest, NoTouchReachesTheBoardUnderAnOverlay) {
    int board = 0;
    // The counter sits on the game node, below the overlay, so it would count the touch if the
    // overlay let it through.
    addTouchCounter(game, &board);
    show<PKBeginPhaseScene>();
    Input::touchBegan(2, Vec2(320, 568));
    Input::touchEnded(2);
    EXPECT_EQ(board, 0);
}

TEST_F(StageOverlayTest, AnExchangeFromTheOverlaySitsAboveItAndClosesBackToIt) {
    PKEndPhaseScene* clear = show<PKEndPhaseScene>();
    PKAnimationScreen* screen = clear->getAnimationScreen();
    tap(Vec2(320, 360));  // "btnTimeBuyCallback"
    ASSERT_EQ(childrenOf<PKPopUpBase>(screen), 1);
    // The pop-up hangs on the animation screen, not on the overlay or the game, so it goes
    // wherever that screen goes.
    PKPopUpBase* popup = firstChild<PKPopUpBase>(screen);
    EXPECT_EQ(popup->getLocalZOrder(), PKAnimationScreen::kExchangeZOrder);
    tap(Vec2(320, 400));  // the exchange's "btnCloseCallback", over the overlay's own buttons
    EXPECT_EQ(childrenOf<PKPopUpBase>(screen), 0);
    EXPECT_EQ(screen->getParent(), clear);
    // Had the closing tap also reached the overlay's buttons underneath, a call would have been
    // recorded here.
    EXPECT_TRUE(game->calls.empty());
    tap(Vec2(320, 240));  // "btnSolveBuyCallback"
    EXPECT_EQ(childrenOf<PKPopUpBase>(screen), 1);
    // The back key closes the pop-up (that the stage stays is shown on the real game scene).
    Input::keyReleased(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(childrenOf<PKPopUpBase>(screen), 0);
}

TEST_F(StageOverlayTest, ScoreAndCoinLabelsAreDrawnWhenBound) {
    setCoins(27);
    PKEndPhaseScene* clear = show<PKEndPhaseScene>();
    PKAnimationScreen* screen = clear->getAnimationScreen();
    // Gives the text of a container that holds exactly one label. A missing container, an empty
    // one or a label drawn twice gives "(none)", so the comparison fails with a readable text and
    // nothing null is followed.
    auto text = [](Node* container) {
        auto* label = container && container->getChildrenCount() == 1
                          ? dynamic_cast<Label*>(container->getChildren().at(0))
                          : nullptr;
        return label ? label->getString() : std::string("(none)");
    };
    EXPECT_EQ(text(screen->getLabelTotalCoinsNode()), "27  PK");
    const std::string score = text(screen->getLabelStageScoreNode());
    // Must hold before the next line skips the first character. For "+412  PK", atoi starts at the
    // 4, stops at the space and gives 412.
    ASSERT_EQ(score.rfind("+", 0), 0u);
    const int value = std::atoi(score.c_str() + 1);
    // The score lies in the half-open range from 300 to 700, so 699 is the highest value accepted.
    EXPECT_GE(value, 300);
    EXPECT_LT(value, 700);
    // Building the text again from the number catches what atoi ignores, such as leading zeros,
    // wrong spacing or a different ending.
    EXPECT_EQ(score, "+" + std::to_string(value) + "  PK");
    EXPECT_TRUE(log.contains("Assigning member variables from PKAnimationScreen"));
}

TEST_F(StageOverlayTest, ParentsOfAnotherKindGetALogLineAndNothingMore) {
    finishStage();
    ParentProbe* other = ParentProbe::create();
    scene->addChild(other);
    // The screen is created on its own and given a parent that is neither a stage overlay nor a
    // game scene. Its buttons then have nobody to tell.
    PKAnimationScreen* screen = PKAnimationScreen::create("PKEndPhaseScene", "", "");
    other->addChild(screen);
    screen->animationFinished(nullptr, 32);
    screen->btnReplayCallback(nullptr, 32);
    EXPECT_TRUE(log.contains("PKAnimationScreen: finished, and not over a stage-clear overlay"));
    EXPECT_TRUE(log.contains("PKAnimationScreen: replay, and not over a stage overlay"));
    EXPECT_TRUE(screen->isFinished());
    EXPECT_EQ(screen->getParent(), other);
    // Unlike the two calls before it, this one takes the screen off its parent even though there
    // is nothing to move on to.
    screen->btnEndLevelNext(nullptr, 32);
    EXPECT_TRUE(
        log.contains("PKAnimationScreen: end of level, and not over a stage overlay or a game scene"));
    EXPECT_EQ(screen->getParent(), nullptr);
}

TEST_F(StageOverlayTest, AnArmatureNeedsBothNamesAndBadFilesAreNamedInTheLog) {
    // One name without the other is not an error: no armature is made and no line is expected.
    // With both names given, a file that cannot be used is logged and the screen is still created.
    struct Case {
        const char* scene;
        const char* animation;
        const char* armature;
        const char* logged;  // "" for no line
        bool hasArmature;
    } cases[] = {
        {"PKEndPhaseScene", "common/fail/PKAnimationStageFail_1.anim.json", "", "", false},
        {"PKEndPhaseScene", "", "PKAnimationStageFail_1", "", false},
        {"PKEndPhaseScene", "common/none.anim.json", "PKAnimationNone",
         "PKAnimationScreen: no armature 'PKAnimationNone' in 'common/none.anim.json'", false},
        {"PKNoSuchScene", "", "", "could not read the scene file 'PKNoSuchScene'", false},
        {"PKStageFailed", "common/fail/PKAnimationStageFail_2.anim.json", "PKAnimationStageFail_2", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        log.clear();
        PKAnimationScreen* screen = PKAnimationScreen::create(c.scene, c.animation, c.armature);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getArmature() != nullptr, c.hasArmature);
        // The first character tells whether a name is empty. The line is expected as soon as both
        // names are given, even for the file that does not exist.
        EXPECT_EQ(log.containsSubstring("Creating animation"), *c.animation && *c.armature);
        if (*c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
        screen->setAnimationPosition(Vec2(1, 2));  // harmless without an armature
    }
}

TEST_F(StageOverlayTest, TheShareDialogAlwaysCarriesAllFiveKeys) {
    // The order matters: the first case needs the settings file to be absent, and the second one
    // writes it. One base address ends in a slash and the other does not, yet both links come out
    // with a single slash at the join.
    struct Case {
        const char* settings;  // the stored settings' share entries, "" for no file
        const char* link;
        const char* picture;
    } cases[] = {
        {"", "", ""},
        {"<key>share_link_base_url</key><string>https://links.test/</string>"
         "<key>share_file_base_url</key><string>https://files.test</string>",
         "https://links.test/pomkin.html", "https://files.test/img/icon_pomkin.png"},
    };
    for (const auto& c : cases) {
        if (*c.settings)
            FileUtils::getInstance()->writeStringToFile(
                std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>") + c.settings +
                    "</dict></plist>",
                writablePath() + "backend_settings.plist");
        log.clear();
        PKEndPhaseScene* clear = show<PKEndPhaseScene>();
        tap(Vec2(320, 480));  // "btnShareCallback"
        // The banner message from creating the overlay was drained by show(), so the dialog is the
        // one message left.
        ASSERT_EQ(bridge::outbox().size(), 1u);
        const bridge::Message& m = bridge::outbox().front();
        EXPECT_EQ(m.name, "showFacebookDialog");
        std::vector<std::string> keys;
        for (const auto& p : m.params) keys.push_back(p.first);
        // The keys are compared as a list, which fixes their order too. Link and picture stay
        // present when their values are empty.
        EXPECT_EQ(keys, (std::vector<std::string>{"caption", "description", "name", "link", "picture"}));
        EXPECT_EQ(m.param("caption"), "Pomkin Velmora's Vudidizer");
        EXPECT_EQ(m.param("description"),
                  "\xC2\xBFHave you played the new Pomkin most challenging game? Now for free!");
        EXPECT_EQ(m.param("name"), "Pomkin");
        EXPECT_EQ(m.param("link"), c.link);
        EXPECT_EQ(m.param("picture"), c.picture);
        EXPECT_EQ(log.containsSubstring("no share_link_base_url setting"), !*c.settings);
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/circle_button.mp3"});
        bridge::clearOutbox();
        clear->removeFromParent();
    }
}

}  // namespace
