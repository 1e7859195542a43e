/*
 * Checks how inventory balances decide which levels and stages are open, and what a locked one
 * does when tapped. The tests set balances, build the screen with show(), then step time by frames
 * to follow the padlock shake, the choice of pop-up, the purchase animation and the refresh after
 * it. Items such as "level_two" open a level, "stage_1_2" opens a stage, and "stage_1_7" marks
 * level 1 as completed. Inventory and stored flags last from one case to the next within a test,
 * so the loops reset balances first and compare flags with their earlier value.
 */
#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "game/PKPopUpBase.h"
#include "menus/LevelSelectFixture.h"
#include "model/PKModelGameController.h"

using namespace engine;

namespace {

class LocksTest : public LevelSelectFixture {
protected:
    // Adds one to the balance instead of setting it, so a loop that needs an item gone must take
    // its full balance first.
    static void own(const char* item) { inventory()->giveItem(item, 1); }
    // The padlock animation's sprite on the screen, or null.
    Sprite* padlockSprite() const {
        for (Node* child : screen->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            // The Z order tells this sprite from others on the screen, so it has to stay unique
            // among the screen's direct sprite children.
            if (sprite && sprite->getLocalZOrder() == PKLevelSelectScene::kUnlockSpriteZOrder) return sprite;
        }
        return nullptr;
    }
    // Full path of the texture now shown. Tests search it for a file name, since the folder in
    // front depends on the search paths.
    static std::string frameOf(Sprite* sprite) { return sprite->getTexture()->getPath(); }
};

TEST_F(LocksTest, TheLevelButtonsFollowTheBalancesOfLevelsTwoAndThree) {
    struct Case {
        // The four combinations show that the two levels are independent: level 3 can be open
        // while level 2 is locked.
        bool two, three;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.two) + std::to_string(c.three));
        // Clears what the previous case granted; otherwise the {false, true} row would still own
        // level two from the row before.
        for (const char* item : {"level_two", "level_three"}) inventory()->takeItem(item, balance(item));
        if (c.two) own("level_two");
        if (c.three) own("level_three");
        show();
        frames(40);
        for (int level : {2, 3}) {
            const bool owned = level == 2 ? c.two : c.three;
            EXPECT_EQ(screen->getLevelButton(level, true)->isVisible(), !owned) << level;
            EXPECT_EQ(screen->getLevelButton(level, false)->isVisible(), owned) << level;
            if (owned) {
                // Visibility alone would also hold for a button left transparent by a fade, so the
                // opacity is checked too.
                EXPECT_EQ(screen->getLevelButton(level, false)->getOpacity(), 255) << level;
            }
        }
        director()->popScene();
        frame();
    }
}

TEST_F(LocksTest, TheStagePopUpOpensTheStagesOwnedForItsLevelAndLeavesStageOneAsTheFileHasIt) {
    own("stage_1_2");
    own("stage_1_3");
    own("stage_2_4");  // another level's
    show();
    tapLevelButton();
    // Starts at 2 because stage 1 has no item of its own here. Stages 2 and 3 are owned for level
    // 1, so 4 to 6 keep their padlocks; the item for stage 4 of level 2 must not open stage 4
    // here.
    for (int stage = 2; stage <= 6; ++stage) {
        const bool open = stage <= 3;
        EXPECT_EQ(screen->getStageButton(stage, true)->isVisible(), !open) << stage;
        EXPECT_EQ(screen->getStageButton(stage, false)->isVisible(), open) << stage;
    }
    EXPECT_FALSE(screen->getStageButton(1, true)->isVisible());
    EXPECT_TRUE(screen->getStageButton(1, false)->isVisible());
    effects();
    // A locked stage only answers with its sound and leaves the pop-up up.
    tap(stageButton(4));
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/level_and_stage_locked.mp3"});
    EXPECT_TRUE(screen->isStagePopupShown());
}

TEST_F(LocksTest, APadlockShakesAndThePopUpIsChosenWhenTheShakeEnds) {
    struct Case {
        // The item is granted after the tap but before the shake ends. Getting the unlock pop-up
        // in that case proves that the inventory is read at the end of the shake and not at the
        // tap.
        bool completedDuringShake;
        bool unlockPopup;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.completedDuringShake);
        inventory()->takeItem("stage_2_7", balance("stage_2_7"));
        show();
        showPage(2);
        messages();
        effects();
        tapLevelButton();  // the padlock of level 3
        EXPECT_EQ(messages(),
                  std::vector<std::string>{"trackEvent locked_level/three/Level 3 (locked) click"});
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/level_and_stage_locked.mp3"});
        // Ordinal 2 is level 3. The locked level is selected at the tap, before there is a pop-up.
        EXPECT_EQ(PKModelGameController::getInstance()->getSelectedLevel().getOrdinal(), 2);
        Node* padlock = screen->getLevelButton(3, true);
        frames(6);  // 0.1 s: the first step, to 0 degrees
        // Another 0.1 s brings the shake to a visible tilt, so this samples it in mid-motion, 12
        // frames after the tap.
        frames(6);
        EXPECT_GT(padlock->getRotation(), 10.0f);
        if (c.completedDuringShake) own("stage_2_7");
        // The pop-up must still be absent while the padlock is moving.
        EXPECT_EQ(firstChild<PKPopUpBase>(screen), nullptr);
        frames(20);
        PKPopUpBase* popup = firstChild<PKPopUpBase>(screen);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), PKLevelSelectScene::kPopupZOrder);
        // The two kinds are told apart by their parts: one has the unlock button, the other the
        // label asking for the previous level, and neither has both.
        EXPECT_EQ(popup->getUnlockLevelButton() != nullptr, c.unlockPopup);
        EXPECT_EQ(popup->getLabelCompletePreviousLevel() != nullptr, !c.unlockPopup);
        // The shake has to end upright, or the padlock would stay tilted under the pop-up.
        EXPECT_FLOAT_EQ(padlock->getRotation(), 0.0f);
        EXPECT_FALSE(screen->isStagePopupShown());
        director()->popScene();
        frame();
    }
}

TEST_F(LocksTest, ASecondTapDuringTheShakeOpensNoSecondPopUp) {
    show();
    showPage(1);
    messages();
    effects();
    tapLevelButton();  // the padlock of level 2
    // Three frames are 0.05 s, well inside the shake, so the second tap lands while the first
    // one's pop-up is still pending.
    frames(3);
    tapLevelButton();
    frames(40);
    int popups = 0;
    // Counts the pop-ups instead of taking the first, since a second one would otherwise go
    // unnoticed.
    for (Node* child : screen->getChildren())
        if (dynamic_cast<PKPopUpBase*>(child)) ++popups;
    EXPECT_EQ(popups, 1);
    // One event and one sound for two taps: the second is dropped entirely, not merely kept from
    // opening a pop-up.
    EXPECT_EQ(messages(), std::vector<std::string>{"trackEvent locked_level/two/Level 2 (locked) click"});
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/level_and_stage_locked.mp3"});
}

TEST_F(LocksTest, BuyingALevelPlaysThePadlockAnimationAndRefreshesAtOneSeventyFive) {
    setCoins(500);
    // Completing level 1 makes the pop-up for level 2 the one with the unlock button, which the
    // rest of the test presses.
    own("stage_1_7");
    show();
    showPage(1);
    tapLevelButton();  // the padlock of level 2
    frames(40);
    PKPopUpBase* popup = firstChild<PKPopUpBase>(screen);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getUnlockLevelButton(), nullptr);
    effects();
    tap(popup->getUnlockLevelButton());
    EXPECT_EQ(balance("level_two"), 1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"audio/pastilla_button.mp3", "audio/unlock_padlock.mp3"}));
    Node* two = screen->getLevelButton(2, true);
    Node* three = screen->getLevelButton(3, true);
    // The bought level's padlock gives way to the animated sprite. Level 3's padlock is hidden as
    // well, although it is still locked, and comes back with the refresh.
    EXPECT_FALSE(two->isVisible());
    EXPECT_FALSE(three->isVisible());
    Sprite* sprite = padlockSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPosition(), two->getPosition());
    // With a centred anchor, the same position as the padlock means that the sprite's middle is
    // placed there.
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_NE(frameOf(sprite).find("anim_unlock_padlock_01.png"), std::string::npos);

    struct Step {
        float at;  // seconds since the purchase
        bool threePadlock, twoOpen;
        const char* frame;
        int opacity;  // of the sprite, -1 while it is not yet fading
    } steps[] = {
        {1.7f, false, false, nullptr, 255},
        {1.8f, true, true, nullptr, 255},
        {2.05f, true, true, "anim_unlock_padlock_18.png", -1},
        {2.55f, true, true, "anim_unlock_padlock_18.png", 0},
    };
    // Kept across the rows, so each row only runs the time still missing: about 34 steps of 0.05 s
    // to the first, then about two to the second.
    float time = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        while (time < s.at) {
            frame(0.05f);
            time += 0.05f;
        }
        EXPECT_EQ(three->isVisible(), s.threePadlock);
        EXPECT_EQ(screen->getLevelButton(2, false)->isVisible(), s.twoOpen);
        if (s.frame) {
            EXPECT_NE(frameOf(sprite).find(s.frame), std::string::npos) << frameOf(sprite);
        }
        if (s.opacity >= 0) {
            EXPECT_EQ(sprite->getOpacity(), s.opacity);
        }
    }
    // After the refresh the padlock of level 2 remains hidden, because the balance is now 1.
    EXPECT_FALSE(two->isVisible());
    EXPECT_EQ(screen->getLevelButton(2, false)->getOpacity(), 255);
    EXPECT_EQ(padlockSprite(), sprite);  // stays, faded out
}

TEST_F(LocksTest, TheNextLevelIsOfferedOnceAfterAFirstCompletion) {
    struct Case {
        const char* what;
        int level;
        std::vector<const char*> owned;
        const char* logged;  // null: no offer at all
        int page;            // shown after the offer
        bool popup;
    } cases[] = {
        {"level 1 done, level 2 locked", 1, {"stage_1_7"}, "Moving to level 2", 1, true},
        {"level 1 done, level 2 owned", 1, {"stage_1_7", "level_two"}, nullptr, 0, false},
        {"level 1 not done", 1, {}, nullptr, 0, false},
        {"level 2 done, level 3 locked", 2, {"stage_2_7", "level_two"}, "Moving to level 3", 2, true},
        {"level 3 done", 3, {"stage_3_7", "level_two", "level_three"}, "Moving to level 4", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* item : {"stage_1_7", "stage_2_7", "stage_3_7", "level_two", "level_three"})
            inventory()->takeItem(item, balance(item));
        const char* flag = c.level == 1 ? "LevelOneComplete" : "LevelTwoComplete";
        // The flag survives from case to case. The first row sets LevelOneComplete, so the next
        // two rows begin with it true and must leave it so; comparing with false would fail there.
        const bool flagBefore = UserDefault::getInstance()->getBoolForKey(flag, false);
        show();
        using Opener = void (PKLevelSelectScene::*)(Ref*, unsigned int);
        // The handlers are called directly because the strip is on page 0, where the buttons of
        // levels 2 and 3 cannot be tapped. Opening a level makes it the chosen one, whose
        // completion is looked at on the return.
        const Opener openers[] = {&PKLevelSelectScene::btnLevelOneCallback,
                                  &PKLevelSelectScene::btnLevelTwoCallback,
                                  &PKLevelSelectScene::btnLevelThreeCallback};
        PKLevelSelectScene* shown = screen;
        (shown->*openers[c.level - 1])(nullptr, 32);
        key(kBack);
        // Granted only after the level was opened, so the screen meets the completion for the
        // first time when it is come back to.
        for (const char* item : c.owned) own(item);
        log.clear();
        effects();
        leaveAndComeBack();
        EXPECT_EQ(log.containsSubstring("Moving to level"), c.logged != nullptr);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
        EXPECT_EQ(screen->getSlideMenu()->getCurrentPage(), c.page);
        frames(40);
        EXPECT_EQ(firstChild<PKPopUpBase>(screen) != nullptr, c.popup);
        if (c.popup) {
            EXPECT_TRUE(effects() ==
                        std::vector<std::string>{"audio/level_and_stage_locked.mp3"});  // no page sound
            leaveAndComeBack();                                                         // made once
            frames(40);
            EXPECT_EQ(childrenOf<PKPopUpBase>(screen), 1);
        }
        // The first-time flag is asked, and so set, only when an offer is made.
        EXPECT_EQ(UserDefault::getInstance()->getBoolForKey(flag, false), flagBefore || c.popup);
        director()->popScene();
        frame();
    }
}

TEST_F(LocksTest, ReadingAnotherLevelsStagePopUpRebindsTheStageMembers) {
    own("stage_2_2");
    show();
    tapLevelButton();
    Node* first = screen->getStagePopup();
    key(kBack);
    // Opened by its handler, which needs neither the page in view nor level 2 owned.
    screen->btnLevelTwoCallback(nullptr, 32);
    Node* second = screen->getStagePopup();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The screen holds one set of stage members for whichever pop-up was read last. If a member
    // still pointed into the first pop-up, its parent would differ here.
    for (int stage = 1; stage <= 6; ++stage)
        EXPECT_EQ(screen->getStageButton(stage, true)->getParent(), second);
    // Stage 2 of level 2 is owned, so its open button also shows that the locks were applied to
    // the new members.
    EXPECT_TRUE(screen->getStageButton(2, false)->isVisible());
    EXPECT_FALSE(screen->getStageButton(2, true)->isVisible());
}

TEST_F(LocksTest, UnreadablePagesAndPopUpsLeaveTheScreenUsable) {
    // Damaged copies of the second level page and the first stage pop-up are found first.
    auto* files = FileUtils::getInstance();
    for (const char* name : {"PKLevelSelectorLevel3.scnb", "PKStageSelectorLevel1.scnb"})
        ASSERT_TRUE(files->writeStringToFile("not a scene file", writablePath() + name));
    // The writable folder comes first, so the damaged copies hide the good files while other names
    // are still found in the package folders.
    files->setSearchPaths({writablePath(), "Published-Mobile/resources-phonehd", "Published-Mobile"});
    own("stage_2_7");
    show();
    EXPECT_TRUE(log.contains("could not read the scene file 'PKLevelSelectorLevel3.scnb'"));
    // The page that could not be read still takes its place, so the numbers of the pages after it
    // do not shift. Only its button members stay null.
    EXPECT_EQ(screen->getSlideMenu()->getNumberOfPages(), PKLevelSelectScene::kLevelPages);
    EXPECT_EQ(screen->getLevelButton(3, true), nullptr);

    tapLevelButton();  // level 1: its stage pop-up cannot be read
    EXPECT_FALSE(screen->isStagePopupShown());
    EXPECT_EQ(screen->getChildByTag(PKLevelSelectScene::kStagePopupTag), nullptr);

    log.clear();
    screen->btnLevelThreeLockedCallback(nullptr, 32);  // no padlock: no shake, the pop-up at once
    EXPECT_TRUE(log.contains("PKLevelSelectScene: level 3 has no padlock to shake"));
    EXPECT_NE(firstChild<PKPopUpBase>(screen), nullptr);
    // A purchase without a padlock logs a line and adds no sprite, but the timed refresh must
    // still be scheduled.
    screen->dismissPopupAfterLevelUnlocked(3);
    EXPECT_TRUE(log.contains("PKLevelSelectScene: no padlock to animate"));
    EXPECT_EQ(padlockSprite(), nullptr);
    // Hidden by hand as a marker: level 2 is not owned, so only a refresh can make this padlock
    // visible again.
    screen->getLevelButton(2, true)->setVisible(false);
    frames(110);  // past 1.75 s: the refresh still runs
    EXPECT_TRUE(screen->getLevelButton(2, true)->isVisible());
}

}  // namespace
