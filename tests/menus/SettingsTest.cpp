/*
 * Tests the settings overlay: its music and effects toggles, the instructions and about overlays
 * it opens, and the ways it closes. open() puts a fresh overlay on a ParentProbe, whose
 * `dismissed` count shows whether closing went through the parent. The toggles act on the shared
 * UTSoundManager and on stored preferences, so a change made in one overlay is what the next one
 * shows. Weak references tell whether a closed overlay was really released.
 */
#include <gtest/gtest.h>

#include "engine/io/UserDefault.h"
#include "engine/ui/MenuItem.h"
#include "framework/UTSoundManager.h"
#include "game/PKPopUpBase.h"
#include "menus/MenuFixture.h"
#include "menus/PKInstructionsScreen.h"
#include "menus/PKSettingsScreen.h"

using namespace engine;

namespace {

const Vec2 kInstructions(320, 500), kAbout(320, 350), kBackButton(80, 1060), kInstructionsBack(320, 150);

class SettingsTest : public MenuFixture {
protected:
    // A settings overlay on a parent screen, as the main menu opens it.
    PKSettingsScreen* open() {
        parent = ParentProbe::create();
        scene->addChild(parent);
        settings = PKSettingsScreen::create();
        EXPECT_NE(settings, nullptr);
        parent->addChild(settings, 5);
        frame();
        return settings;
    }
    // Looks exactly two levels down, container to menu to item, and returns the first toggle, or
    // null when there is none.
    static MenuItemToggle* toggleIn(Node* container) {
        for (Node* menu : container->getChildren())
            for (Node* item : menu->getChildren())
                if (auto* toggle = dynamic_cast<MenuItemToggle*>(item)) return toggle;
        return nullptr;
    }
    // Goes from the toggle's selected item to its image file. A step of another type gives
    // "(none)", so a failing check prints text instead of crashing.
    static std::string imageOf(MenuItemToggle* toggle) {
        auto* item = dynamic_cast<MenuItemSprite*>(toggle->getSelectedItem());
        auto* sprite = item ? dynamic_cast<Sprite*>(item->getNormalImage()) : nullptr;
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "(none)";
    }
    static UTSoundManager* sound() { return UTSoundManager::Instance(); }
    ParentProbe* parent = nullptr;
    PKSettingsScreen* settings = nullptr;
};

TEST_F(SettingsTest, TheMusicToggleSwitchesAndStoresTheMusicAndPausesOrResumesItAtOnce) {
    // Music is started first, so that the toggle has something to pause and resume.
    sound()->playBackgroundMusic("audio/music/home.mp3");
    open();
    MenuItemToggle* music = toggleIn(settings->getMusicToggleContainer());
    ASSERT_NE(music, nullptr);
    // Index 1 is on and index 0 is off, for both toggles.
    EXPECT_EQ(music->getSelectedIndex(), 1u);
    audio("");
    tap(music);
    EXPECT_EQ(music->getSelectedIndex(), 0u);
    EXPECT_NE(imageOf(music).find("st_bt_music_off.png"), std::string::npos) << imageOf(music);
    EXPECT_FALSE(sound()->isMusicEnabled());
    EXPECT_EQ(audio("pauseBackgroundMusic").size(), 1u);
    // Reloading drops the values held in memory, so the next check reads what was written to disk.
    // Its default is true, so a preference that was never stored would fail it.
    UserDefault::getInstance()->reloadFromDisk();
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("preference_enabled_music", true));
    tap(music);
    EXPECT_TRUE(sound()->isMusicEnabled());
    EXPECT_EQ(audio("resumeBackgroundMusic").size(), 1u);
}

TEST_F(SettingsTest, TheEffectsToggleClicksBeforeItSwitches) {
    open();
    MenuItemToggle* sfx = toggleIn(settings->getEffectsToggleContainer());
    ASSERT_NE(sfx, nullptr);
    effects();
    // The click plays before the switch changes. Turning off is therefore heard, as effects are
    // still on, and turning on is silent, as they are still off.
    tap(sfx);  // off: the click is heard
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/pastilla_button.mp3"});
    EXPECT_FALSE(sound()->isSoundEnabled());
    EXPECT_NE(imageOf(sfx).find("st_bt_effects_off.png"), std::string::npos);
    tap(sfx);  // on: silent
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(sound()->isSoundEnabled());
}

TEST_F(SettingsTest, ANewOverlayShowsTheSwitchesAsTheyAre) {
    // Changed before the overlay exists, so the toggle must take its index from the manager when
    // it is built.
    sound()->setMusicEnabled(false);
    open();
    EXPECT_EQ(toggleIn(settings->getMusicToggleContainer())->getSelectedIndex(), 0u);
    EXPECT_EQ(toggleIn(settings->getEffectsToggleContainer())->getSelectedIndex(), 1u);
    EXPECT_TRUE(log.contains("pMemberVariableName: _containerMusicToggle"));
}

TEST_F(SettingsTest, TheInstructionsAreBuiltOnceAndShownAgainOnThePageWhereTheyWereLeft) {
    messages();
    open();
    // Both events come from opening the settings, because the instructions are created along with
    // them. Showing the instructions later records nothing, as the empty list at the end confirms.
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"trackEvent screen/settings/User opened settings screen",
                                        "trackEvent screen/settings/User opened instructions screen"}));
    PKInstructionsScreen* instructions = settings->getInstructions();
    ASSERT_NE(instructions, nullptr);
    // Built but not yet on the screen, so the settings overlay has to keep it alive without a
    // parent, now and again after it is closed.
    EXPECT_EQ(instructions->getParent(), nullptr);
    tap(kInstructions);
    ASSERT_EQ(instructions->getParent(), settings);
    EXPECT_EQ(instructions->getLocalZOrder(), PKSettingsScreen::kOverlayZOrder);
    instructions->btnNextCallback(nullptr, 32);
    tap(kInstructionsBack);
    EXPECT_EQ(instructions->getParent(), nullptr);
    // Back in the instructions reaches the settings overlay, not the parent above it.
    EXPECT_EQ(parent->dismissed, 0);  // the settings overlay stays
    EXPECT_EQ(settings->getParent(), parent);
    tap(kInstructions);
    EXPECT_EQ(settings->getInstructions(), instructions);
    EXPECT_EQ(instructions->getPages()->getCurrentPage(), 1);
    EXPECT_TRUE(messages().empty());
}

TEST_F(SettingsTest, TheBackButtonClosesThroughTheParentAndTheKeysWithoutIt) {
    struct Case {
        const char* what;
        int key;  // 0: the back button
        bool instructionsShown;
        // Only the back button asks the parent to dismiss. A key closes the overlay directly, so
        // the count stays 0 and the overlay is gone all the same.
        int dismissed;
    } cases[] = {
        {"back button", 0, false, 1},
        {"back key over the instructions", kBack, true, 0},
        {"menu key", kMenu, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // Weak references do not keep the objects alive, so they can show after one frame that
        // both were freed.
        WeakRef<PKSettingsScreen> gone(settings);
        WeakRef<PKInstructionsScreen> instructions(settings->getInstructions());
        if (c.instructionsShown) tap(kInstructions);
        effects();
        // With the instructions showing, the back key closes the whole overlay and not just the
        // instructions on top.
        if (c.key)
            key(c.key);
        else
            tap(kBackButton);
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/circle_button.mp3"});
        EXPECT_EQ(parent->dismissed, c.dismissed);
        frame();
        EXPECT_TRUE(gone.expired());
        // Must hold in the two cases where the instructions were never shown as well, when no
        // parent node releases them.
        EXPECT_TRUE(instructions.expired());
    }
}

TEST_F(SettingsTest, TheAboutPopUpOpensOverTheOverlayAndNothingBelowGetsATouch) {
    int below = 0;
    // Counts touches that reach the scene beneath the overlay; it must stay 0 while the pop-up is
    // up.
    addTouchCounter(scene, &below, 0);
    open();
    WeakRef<PKSettingsScreen> gone(settings);
    tap(kAbout);
    WeakRef<PKPopUpBase> about(firstChild<PKPopUpBase>(settings));
    ASSERT_FALSE(about.expired());
    EXPECT_EQ(about.get()->getLocalZOrder(), PKSettingsScreen::kOverlayZOrder);
    tap(Vec2(320, 40));
    EXPECT_EQ(below, 0);
    key(kBack);  // the overlay goes with the pop-up on it
    frame();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(about.expired());
}

}  // namespace
