/*
 * Runs the main menu as the director's scene and drives it by taps and keys, reading the results
 * from the recorded audio calls, the recorded messages, the scene count and the settings overlays
 * among the menu's children. The tests cover what is loaded on entry, the trips to other screens
 * and back, the overlay's life, the way out of the application and the binding of button names.
 * Each test calls show first, since the menu pointer is null until then, and the tests often empty
 * the records before an action so that the checks see that action alone.
 */
#include <gtest/gtest.h>

#include "engine/base/Application.h"
#include "engine/io/UserDefault.h"
#include "menus/MenuFixture.h"
#include "menus/PKInitialMenu.h"
#include "menus/PKLevelSelectScene.h"
#include "menus/PKMovieLibraryScene.h"
#include "menus/PKSettingsScreen.h"

using namespace engine;

namespace {

// Points tapped for the menu's three buttons; if the layout moves a button, its point has to move
// too.
const Vec2 kPlay(320, 600), kSettings(120, 150), kMovies(520, 150);

class InitialMenuTest : public MenuFixture {
protected:
    // The main menu as the splash leaves for it: a scene of its own, replacing the running one.
    PKInitialMenu* show() {
        Scene* menuScene = PKInitialMenu::createScene();
        EXPECT_NE(menuScene, nullptr);
        director()->replaceScene(menuScene);
        frame();
        // Relies on the menu being the first child of its scene; with another node in front the
        // cast gives null and the expectation below fails.
        menu = dynamic_cast<PKInitialMenu*>(menuScene->getChildren().at(0));
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    // Counts real overlay nodes, which lets the tests check isSettingsOpen against what is
    // actually in the menu.
    int settingsOverlays() const { return childrenOf<PKSettingsScreen>(menu); }
    PKInitialMenu* menu = nullptr;
};

TEST_F(InitialMenuTest, PreloadsEverySoundAndTrackInOrderAndPlaysTheHomeMusic) {
    show();
    std::vector<std::string> preloads = audio("preload");
    const std::vector<std::string> expected = {"preloadEffect audio/play_buttons.mp3",
                                               "preloadEffect audio/circle_button.mp3",
                                               "preloadEffect audio/pastilla_button.mp3",
                                               "preloadEffect audio/time_resove_repeat_buttons.mp3",
                                               "preloadEffect audio/slide_level.mp3",
                                               "preloadEffect audio/good_object_and_coin.mp3",
                                               "preloadEffect audio/stage_clear.mp3",
                                               "preloadEffect audio/pantalla_try_again.mp3",
                                               "preloadEffect audio/level_and_stage_locked.mp3",
                                               "preloadEffect audio/bad_object.mp3",
                                               "preloadEffect audio/level_clear.mp3",
                                               "preloadEffect audio/go_button.mp3",
                                               "preloadEffect audio/select_stage.mp3",
                                               "preloadEffect audio/unlock_padlock.mp3",
                                               "preloadBackgroundMusic audio/music/end_level.mp3",
                                               "preloadBackgroundMusic audio/music/home.mp3",
                                               "preloadBackgroundMusic audio/music/music_1.mp3",
                                               "preloadBackgroundMusic audio/music/music_2.mp3",
                                               "preloadBackgroundMusic audio/music/music_3.mp3",
                                               "preloadBackgroundMusic audio/music/music_4.mp3",
                                               "preloadBackgroundMusic audio/music/music_5.mp3",
                                               "preloadBackgroundMusic audio/music/select_level_stage.mp3"};
    // Order and number both count: 14 effects, then 8 music tracks. A sound added to the menu's
    // preloading needs its line in the list at the same place.
    EXPECT_EQ(preloads, expected);
    // The path is what follows the first space: "preloadEffect audio/bad_object.mp3" gives
    // "audio/bad_object.mp3". This catches a name that is listed and preloaded but has no file.
    for (const auto& file : expected)
        EXPECT_TRUE(FileUtils::getInstance()->isFileExist(file.substr(file.find(' ') + 1))) << file;
    EXPECT_EQ(messages(),
              std::vector<std::string>{"trackEvent screen/initial_menu/User opened initial menu screen"});
    EXPECT_TRUE(log.contains("On node loaded"));
}

TEST_F(InitialMenuTest, ThePlayAndMoviesButtonsStopTheMusicAndTheHomeMusicRestartsOnTheWayBack) {
    struct Case {
        Vec2 button;
        const char* effect;
        const char* report;
    } cases[] = {
        {kPlay, "audio/play_buttons.mp3", "trackEvent main_menu/play_click/Play from Game Scene"},
        {kMovies, "audio/circle_button.mp3", "trackEvent main_menu/library_click/Library from Game Scene"},
    };
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        // Drops what show or the case before left in the records; otherwise the first message and
        // the effects could belong to something other than this tap.
        audio("");
        messages();
        tap(c.button);
        EXPECT_EQ(effects(), std::vector<std::string>{c.effect});
        // Only the first message is compared, so reports from the screen that opens afterwards do
        // not disturb the check.
        EXPECT_EQ(messages().front(), c.report);
        frames(40);
        // Two scenes mean the new screen was pushed over the menu, which stays below and is the
        // one the back key returns to.
        EXPECT_EQ(director()->getSceneCount(), 2u);
        // Emptied again so that the music found below was started on the way back, not before.
        audio("");
        key(kBack);  // level selection and the library both leave on the back key
        frames(2);
        EXPECT_EQ(director()->getSceneCount(), 1u);
        std::vector<std::string> music = audio("playBackgroundMusic");
        // Must stop the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(music.empty());
        EXPECT_EQ(music.back(), "playBackgroundMusic audio/music/home.mp3 loop=1");
    }
}

TEST_F(InitialMenuTest, TheMenuKeyOpensClosesAndOpensANewSettingsOverlay) {
    show();
    // The menu's own opening report is taken out before the settings reports are counted.
    messages();
    key(kMenu);
    EXPECT_TRUE(menu->isSettingsOpen());
    EXPECT_EQ(settingsOverlays(), 1);
    key(kMenu);
    EXPECT_FALSE(menu->isSettingsOpen());
    EXPECT_EQ(settingsOverlays(), 0);
    key(kMenu);
    EXPECT_EQ(settingsOverlays(), 1);
    int reports = 0;
    // Each match adds 1. Three key presses open, close and open, so two reports are expected;
    // reusing a hidden overlay without a report would give one.
    for (const auto& m : messages()) reports += m == "trackEvent screen/settings/User opened settings screen";
    EXPECT_EQ(reports, 2);  // a new overlay each time
    PKSettingsScreen* settings = firstChild<PKSettingsScreen>(menu);
    EXPECT_EQ(settings->getPosition(), Vec2(0, 0));
    EXPECT_EQ(settings->getLocalZOrder(), PKInitialMenu::kSettingsZOrder);
    // From here the audio record holds just what happens during the 30 frames with the overlay
    // open.
    audio("");
    frames(30);
    EXPECT_TRUE(audio("stopBackgroundMusic").empty());  // the home music goes on under the overlay
}

TEST_F(InitialMenuTest, TheSettingsButtonReportsAndOpensTheOverlayThatThenSwallowsTheMenusButtons) {
    show();
    messages();
    tap(kSettings);
    EXPECT_EQ(messages().front(), "trackEvent main_menu/settings_click/Settings from Game Scene");
    EXPECT_EQ(settingsOverlays(), 1);
    // The same point and the same 40 frames lead to a second scene when no overlay is open, so a
    // count of 1 shows that the tap never reached the play button.
    tap(kPlay);
    frames(40);
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(InitialMenuTest, TheBackKeyClosesAnOpenOverlayAndOtherwiseFlushesTheSettingsAndEndsTheApplication) {
    show();
    // With the overlay open, the first back key is used up by closing it: neither an exit status
    // nor the director's end may follow. The second one, further down, leaves.
    key(kMenu);
    key(kBack);
    EXPECT_FALSE(menu->isSettingsOpen());
    EXPECT_EQ(settingsOverlays(), 0);
    EXPECT_FALSE(Application::hasExitStatus());
    EXPECT_FALSE(director()->hasEnded());

    UserDefault::getInstance()->setIntegerForKey("tutorial_was_shown", 2);  // stored without a flush
    key(kBack);
    EXPECT_TRUE(Application::hasExitStatus());
    EXPECT_EQ(Application::getExitStatus(), 0);
    // The exit status is there as soon as the key is handled, while the director's end is checked
    // after one more frame.
    frame();
    EXPECT_TRUE(director()->hasEnded());
    // Reloading replaces the values in memory, so the 2 can only come from the file. Had leaving
    // not written it, the value on disk would be read instead, or the default 0.
    UserDefault::getInstance()->reloadFromDisk();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("tutorial_was_shown", 0), 2);
}

TEST_F(InitialMenuTest, OnlyTheThreeButtonNamesBindAndOnlyForTheMenuItself) {
    show();
    for (const char* name : {"btnPlayCallback", "btnSettingsCallback", "btnMoviesCallback"}) {
        EXPECT_NE(menu->onResolveScnControlSelector(menu, name), nullptr) << name;
        // The same name must not resolve for another target, so a match depends on the pair of
        // target and name.
        EXPECT_EQ(menu->onResolveScnControlSelector(scene, name), nullptr) << name;
    }
    EXPECT_EQ(menu->onResolveScnControlSelector(menu, "btnBackCallback"), nullptr);
    // Names of controls are not accepted as menu item selectors, even for the menu itself.
    EXPECT_EQ(menu->onResolveScnMenuItemSelector(menu, "btnPlayCallback"), nullptr);
    // Any member name is reported as handled, even with a null node, so the call must not touch
    // the node.
    EXPECT_TRUE(menu->onAssignScnMemberVariable(menu, "_anything", nullptr));
}

}  // namespace
