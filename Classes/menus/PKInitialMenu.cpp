/*
 * Runs the main menu: it loads the screen from a scene file, preloads sounds and routes three
 * buttons to level selection, settings and the movie library. Play and movies stop the music and
 * push a new scene, whereas settings is a child overlay tracked by settingsOpen. That flag decides
 * what the menu and back keys do: while it is set they just clear it, otherwise one opens settings
 * and the other ends the app.
 */
#include "menus/PKInitialMenu.h"

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "framework/RVVisibleRect.h"
#include "framework/WBGoogleAnalyticsFactory.h"
#include "game/PKSceneFile.h"
#include "menus/PKInitialMenuSceneLoader.h"
#include "menus/PKLevelSelectScene.h"
#include "menus/PKMovieLibraryScene.h"
#include "menus/PKSettingsScreen.h"

using namespace engine;

const char* const PKInitialMenu::kClassName = "PKInitialMenu";
const char* const PKInitialMenu::kHomeMusic = "audio/music/home.mp3";

namespace {

const char* const kEffects[] = {
    "audio/play_buttons.mp3",
    "audio/circle_button.mp3",
    "audio/pastilla_button.mp3",
    "audio/time_resove_repeat_buttons.mp3",
    "audio/slide_level.mp3",
    "audio/good_object_and_coin.mp3",
    "audio/stage_clear.mp3",
    "audio/pantalla_try_again.mp3",
    "audio/level_and_stage_locked.mp3",
    "audio/bad_object.mp3",
    "audio/level_clear.mp3",
    "audio/go_button.mp3",
    "audio/select_stage.mp3",
    "audio/unlock_padlock.mp3",
};

const char* const kMusic[] = {
    "audio/music/end_level.mp3", "audio/music/home.mp3",
    "audio/music/music_1.mp3",   "audio/music/music_2.mp3",
    "audio/music/music_3.mp3",   "audio/music/music_4.mp3",
    "audio/music/music_5.mp3",   "audio/music/select_level_stage.mp3",
};

const PKButtonHandler kButtons[] = {
    {"btnPlayCallback", scn_control_selector(PKInitialMenu::btnPlayCallback)},
    {"btnSettingsCallback", scn_control_selector(PKInitialMenu::btnSettingsCallback)},
    {"btnMoviesCallback", scn_control_selector(PKInitialMenu::btnMoviesCallback)},
};

}  // namespace

Scene* PKInitialMenu::createScene() {
    // The loader goes in under kClassName before the file is read, so that the reader can find it
    // by that name.
    return readWholeScene(kClassName, PKInitialMenuSceneLoader::loader(), "PKInitialMenu.scnb");
}

bool PKInitialMenu::init() {
    if (!RVBaseScene::init()) return false;
    settingsOpen = false;
    return true;
}

bool PKInitialMenu::setupViews() {
    RVBaseScene::setupViews();
    WBGoogleAnalyticsFactory::NativeTrackEvent("screen", "initial_menu", "User opened initial menu screen",
                                               "0");
    // Prepared up front, so that the first play of a sound need not wait for loading. A new sound
    // has to be added to these lists to gain from it.
    for (const char* effect : kEffects) soundManager->preloadEffect(effect);
    for (const char* track : kMusic) soundManager->preLoadBackgroundMusic(track);
    return true;
}

void PKInitialMenu::onEnter() {
    RVBaseScene::onEnter();
    // A scene is entered again when the one pushed above it is popped, so this brings back the
    // music that play and movies stopped. In setupViews it would start just once.
    soundManager->playBackgroundMusic(kHomeMusic);
}

void PKInitialMenu::onExit() { RVBaseScene::onExit(); }

void PKInitialMenu::btnPlayCallback(Ref*, unsigned int) {
    soundManager->playEffect("audio/play_buttons.mp3");
    soundManager->stopBackgroundMusic();
    WBGoogleAnalyticsFactory::NativeTrackEvent("main_menu", "play_click", "Play from Game Scene", "0");
    pushScene(PKLevelSelectScene::createScene());
}

void PKInitialMenu::btnSettingsCallback(Ref* sender, unsigned int) {
    soundManager->playEffect("audio/circle_button.mp3");
    WBGoogleAnalyticsFactory::NativeTrackEvent("main_menu", "settings_click", "Settings from Game Scene",
                                               "0");
    // Takes the menu key's path, so button and key obey the same settingsOpen check.
    onMenuButtonReleased(sender);
}

void PKInitialMenu::btnMoviesCallback(Ref*, unsigned int) {
    soundManager->playEffect("audio/circle_button.mp3");
    soundManager->stopBackgroundMusic();
    WBGoogleAnalyticsFactory::NativeTrackEvent("main_menu", "library_click", "Library from Game Scene", "0");
    pushScene(PKMovieLibraryScene::createScene());
}

void PKInitialMenu::onMenuButtonReleased(Ref*) {
    if (settingsOpen) {
        // The open overlay takes the same key and removes itself.
        popupDismissed();
        return;
    }
    PKSettingsScreen* settings = PKSettingsScreen::create();
    ENGINE_FAIL_IF(!settings, , "PKInitialMenu: the settings overlay could not be built");
    // Set after the null check: a failed create leaves the flag false, and the next press can try
    // again.
    settingsOpen = true;
    settings->setPosition(RVVisibleRect::leftBottom());
    addChild(settings, kSettingsZOrder);
}

void PKInitialMenu::onBackButtonReleased(Ref*) {
    // Back with settings open must not end the process, so it stops at clearing the flag.
    if (settingsOpen) {
        popupDismissed();
        return;
    }
    // Values stored without a flush would be lost with the process.
    UserDefault::getInstance()->flush();
    Application::exitProcess(0);
}

// Clears the flag and removes no node. It can run twice for one closing, from the key handler and
// from the overlay, with the same result.
void PKInitialMenu::popupDismissed() { settingsOpen = false; }

scenefile::SEL_MenuHandler PKInitialMenu::onResolveScnMenuItemSelector(Ref*, const char*) { return nullptr; }

scenefile::SEL_CallFuncN PKInitialMenu::onResolveScnCallFuncSelector(Ref*, const char*) { return nullptr; }

scenefile::SEL_ControlHandler PKInitialMenu::onResolveScnControlSelector(Ref* target, const char* name) {
    return resolveButton(kButtons, this, target, name);
}

// The menu keeps no references to nodes of its scene file, so there is nothing to store for any
// name.
bool PKInitialMenu::onAssignScnMemberVariable(Ref*, const char*, Node*) { return true; }

void PKInitialMenu::onNodeLoaded(Node*, scenefile::NodeLoader*) { log("On node loaded"); }
