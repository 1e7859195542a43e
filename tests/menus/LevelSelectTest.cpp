/*
 * Drives the level selection screen with touches, keys and frames, and checks what it sends out:
 * bridge messages, audio journal lines, log lines, scenes and child nodes. A test calls show()
 * before it uses `screen`. Reading messages(), effects() or audio() also empties what was
 * gathered, so a bare call to one of them is a reset and the next check sees only what followed.
 * Page and popup numbers mix two bases: pages and ordinals count from 0, while levels and stages
 * count from 1.
 */
#include <gtest/gtest.h>

#include "engine/scene/Texture2D.h"
#include "game/PKGameScene.h"
#include "game/PKLevelLoadingScene.h"
#include "menus/LevelSelectFixture.h"
#include "model/PKModelGameController.h"

using namespace engine;

namespace {

class LevelSelectTest : public LevelSelectFixture {};

TEST_F(LevelSelectTest, EveryEntryShowsTheInterstitialHidesTheBannerAndStartsItsMusic) {
    show();
    // The outbox is walked in place before messages() is called, because messages() takes the
    // entries away and keeps only a text form of them.
    for (const auto& m : bridge::outbox()) {
        if (m.name != "trackEvent") {
            EXPECT_EQ(m.param("to_be_called"), m.name);
        }
    }
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "trackEvent screen/level_selection/User opened level selection screen",
                              "showInterstitial", "hideBanner"}));
    // audio() clears the whole journal, not just the lines it returns, so the counts further down
    // start from nothing.
    EXPECT_EQ(audio("playBackgroundMusic").back(),
              "playBackgroundMusic audio/music/select_level_stage.mp3 loop=1");
    // Covering the screen stops its music once, and popping the cover starts it once more. The
    // return repeats the interstitial and the banner call but not the screen event, which belongs
    // to the first opening.
    pushAndSettle(Scene::create());
    EXPECT_EQ(audio("stopBackgroundMusic").size(), 1u);
    director()->popScene();
    frame();
    EXPECT_EQ(messages(), (std::vector<std::string>{"showInterstitial", "hideBanner"}));
    EXPECT_EQ(audio("playBackgroundMusic").size(), 1u);
}

TEST_F(LevelSelectTest, TheIndicatorFollowsTheSettledPageAndTheFourthPageOnlyPlaysItsSound) {
    show();
    ASSERT_NE(screen->getLevelIndicator(), nullptr);
    ASSERT_EQ(screen->getSlideMenu()->getNumberOfPages(), PKLevelSelectScene::kLevelPages);
    effects();
    // Three drags cross four pages. Pages 1 and 2 bring images 2 and 3, and page 3 keeps image 3
    // while its slide sound still plays.
    const char* indicators[] = {"menus/level_indicator_2.png", "menus/level_indicator_3.png",
                                "menus/level_indicator_3.png"};
    for (const char* indicator : indicators) {
        dragPage(+1);
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/slide_level.mp3"});
        const std::string& path = screen->getLevelIndicator()->getTexture()->getPath();
        EXPECT_NE(path.find(indicator), std::string::npos) << path;
    }
    EXPECT_EQ(screen->getSlideMenu()->getCurrentPage(), 3);
}

TEST_F(LevelSelectTest, ALevelThenAStageRecordsThePlayClosesThePopUpAndPushesTheLoadingScreen) {
    show();
    messages();
    effects();
    tapLevelButton();
    EXPECT_EQ(messages(), std::vector<std::string>{"trackEvent select_level/one/Level 1 selected"});
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/go_button.mp3"});
    ASSERT_TRUE(screen->isStagePopupShown());
    Node* popup = screen->getChildByTag(PKLevelSelectScene::kStagePopupTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), PKLevelSelectScene::kPopupZOrder);
    EXPECT_EQ(screen->getChosenLevel(), 1);

    // Called for its clearing: the single stop line counted at the end must come from leaving this
    // screen.
    audio("");
    tap(stageButton(1));
    // Only the first message is compared, so the play event has to come before whatever else the
    // tap sends.
    EXPECT_EQ(messages().front(), "trackEvent fire_gameplay/Level 1/Stage 1");
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/select_stage.mp3"});
    EXPECT_TRUE(log.contains("1, 1"));
    EXPECT_FALSE(screen->isStagePopupShown());
    EXPECT_EQ(screen->getChildByTag(PKLevelSelectScene::kStagePopupTag), nullptr);
    auto* model = PKModelGameController::getInstance();
    // Ordinals start at 0, so level 1 and stage 1 are both stored as 0, although getChosenLevel()
    // gave 1 above.
    EXPECT_EQ(model->getSelectedLevel().getOrdinal(), 0);
    EXPECT_EQ(model->getSelectedPhase().getOrdinal(), 0);
    frames(40);
    // The fixture's scene, the level screen and the loading scene. The level screen stays on the
    // stack, to be returned to.
    EXPECT_EQ(director()->getSceneCount(), 3u);
    EXPECT_NE(firstChild<PKLevelLoadingScene>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(audio("stopBackgroundMusic").size(), 1u);
}

// One finger holds the level strip 200 points to the left, past the page threshold, while another
// opens level 1 and starts its first stage; the first finger is lifted during the stage, which is
// then left.
TEST_F(LevelSelectTest, AStripFingerLiftedDuringAStageLeavesTheStripOnItsPageAndDraggable) {
    show();
    RVSlideMenu* strip = screen->getSlideMenu();
    // Touch id 1 is the strip's finger; tap() uses id 7, so the taps below are a second finger and
    // do not end the drag.
    Input::touchBegan(1, Vec2(400, 300));
    Input::touchMoved(1, Vec2(200, 300));
    frame();
    ASSERT_TRUE(strip->isDragging());
    tap(Vec2(kLevelButtonX - 200, kLevelButtonY));  // level 1's button, moved with the strip
    ASSERT_TRUE(screen->isStagePopupShown());
    tap(stageButton(1));
    frames(300);  // the loading scene, then the game scene
    ASSERT_NE(dynamic_cast<PKGameScene*>(director()->getRunningScene()->getChildByTag(1)), nullptr);
    effects();
    Input::touchEnded(1, Vec2(200, 300));
    frames(20);
    EXPECT_TRUE(effects().empty()) << "the covered strip turns no page during the stage";

    director()->popScene();
    frames(20);
    ASSERT_EQ(director()->getRunningScene(), screen->getParent());
    EXPECT_FALSE(strip->isDragging());
    EXPECT_EQ(strip->getCurrentPage(), 0);
    EXPECT_EQ(strip->getPosition(), strip->getPositionOfPage(0));
    // A full new drag shows that the strip no longer waits for the finger that was lifted while it
    // was covered.
    dragPage(+1);
    EXPECT_EQ(strip->getCurrentPage(), 1);
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/slide_level.mp3"});
}

TEST_F(LevelSelectTest, WhileTheStagePopUpIsShownTheLevelPagesGetNoTouch) {
    show();
    tapLevelButton();
    messages();
    effects();
    // Had a touch leaked through, this tap would leave a message and a sound, and the drag a page
    // sound, so the two empty lists cover both.
    tapLevelButton();  // a level button under the pop-up
    dragPage(+1);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(screen->getSlideMenu()->getCurrentPage(), 0);
    EXPECT_TRUE(screen->isStagePopupShown());
}

TEST_F(LevelSelectTest, BackButtonAndBackKeyCloseTheStagePopUpOrLeave) {
    struct Case {
        const char* what;
        bool key;
        bool popup;
        // True only for the key over the pop-up: that path reads the locks again, while the
        // pop-up's own button just closes it.
        bool refreshed;
    } cases[] = {
        {"key over the pop-up", true, true, true},
        {"button over the pop-up", false, true, false},
        {"key", true, false, false},
        {"button", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Inventory outlives a case, so the balance goes back to zero to have level 2 locked when
        // the screen is built.
        inventory()->takeItem("level_two", balance("level_two"));
        show();
        if (c.popup) tapLevelButton();
        inventory()->giveItem("level_two", 1);  // seen only by a refresh
        effects();
        if (c.key)
            key(kBack);
        else
            tap(c.popup ? Vec2(560, 1000) : Vec2(80, 1060));  // the pop-up's own back button, or the screen's
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/circle_button.mp3"});
        EXPECT_FALSE(screen->isStagePopupShown());
        EXPECT_EQ(screen->getChildByTag(PKLevelSelectScene::kStagePopupTag), nullptr);
        frames(40);
        EXPECT_EQ(director()->getSceneCount(), c.popup ? 2u : 1u);
        // Without a pop-up the screen itself was left, so there is no button to look at and no
        // scene to pop.
        if (!c.popup) continue;
        EXPECT_EQ(screen->getLevelButton(2, false)->isVisible(), c.refreshed);
        director()->popScene();
        frame();
    }
}

TEST_F(LevelSelectTest, ButtonNamesBindOnlyForTheScreenAndTheLevelOneNameIsTheBackButton) {
    show();
    EXPECT_EQ(screen->onResolveScnControlSelector(screen, "btnLevel1Callback"),
              screen->onResolveScnControlSelector(screen, "btnBackCallback"));
    EXPECT_EQ(screen->onResolveScnControlSelector(screen, "btnLevelSixLockedCallback"),
              screen->onResolveScnControlSelector(screen, "btnLevelFiveLockedCallback"));
    // The same kind of name with another target gives null, as does a stage number beyond the six.
    EXPECT_EQ(screen->onResolveScnControlSelector(scene, "btnStage1Callback"), nullptr);
    EXPECT_EQ(screen->onResolveScnControlSelector(screen, "btnStage7Callback"), nullptr);
    messages();
    effects();
    Ref* target = screen;  // as a button calls its handler
    // The resolved handlers are called directly, and for these levels they must do nothing,
    // neither record an event nor play a sound.
    for (const char* name :
         {"btnLevelFourLockedCallback", "btnLevelFiveLockedCallback", "btnLevelSixLockedCallback"})
        (target->*screen->onResolveScnControlSelector(screen, name))(nullptr, 32);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(effects().empty());
}

TEST_F(LevelSelectTest, AMemberOfTheWrongKindOrUnknownNameIsAcceptedAndIgnored) {
    show();
    Node* plain = Node::create();
    // True means the name was taken care of, not that the node was kept: a plain node is not of
    // the indicator's type, so the member ends up null.
    EXPECT_TRUE(screen->onAssignScnMemberVariable(screen, "_levelIndicator", plain));
    EXPECT_EQ(screen->getLevelIndicator(), nullptr);
    EXPECT_TRUE(screen->onAssignScnMemberVariable(screen, "_noSuchMember", plain));
    effects();
    // Turning a page normally changes the indicator's image, so this drag shows that the handler
    // copes with having none.
    dragPage(+1);
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/slide_level.mp3"});
}

}  // namespace
