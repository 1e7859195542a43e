// The road the host's player plays: what it waits for and what it presses, in order. Button
// names are the callback names the scene files bind.
#include <initializer_list>

#include "PlayerStep.h"

namespace {

using Kind = PlayerStep::Kind;
using Steps = std::vector<PlayerStep>;

PlayerStep step(Kind kind, const char* what = "", double timeout = PlayerStep::kTimeout) {
    PlayerStep s;
    s.kind = kind;
    s.what = what;
    s.timeout = timeout;
    return s;
}
PlayerStep screen(const char* name, double timeout = PlayerStep::kTimeout) {
    return step(Kind::Screen, name, timeout);
}
PlayerStep overlay(const char* name, double timeout = PlayerStep::kTimeout) {
    return step(Kind::Overlay, name, timeout);
}
PlayerStep gone(const char* name) { return step(Kind::OverlayGone, name); }
PlayerStep tap(const char* callback) { return step(Kind::Tap, callback); }
// The settings' switches are built in code and bind no name: found by the picture they show.
PlayerStep tapImage(const char* image) { return step(Kind::TapImage, image); }
PlayerStep key(const char* name) { return step(Kind::Key, name); }
PlayerStep drag(bool right) {
    PlayerStep s = step(Kind::Drag);
    s.right = right;
    return s;
}

void add(Steps& road, std::initializer_list<PlayerStep> steps) { road.insert(road.end(), steps); }

// Loading, the intro, the stage instructions: the board is ready to play.
void enterStage(Steps& road) {
    add(road, {screen("PKLevelLoadingScene"), step(Kind::GameScreen), overlay("PKBeginPhaseScene"),
               tap("animationFinished"), overlay("PKStageInstructionsScreen"), tap("btnBackCallback"),
               gone("PKBeginPhaseScene")});
}

void winStage(Steps& road) {
    // A stage lasts at most its paths' time; the clear overlay comes 1 s after the last one.
    add(road, {step(Kind::PlayBoard, "", 120), overlay("PKEndPhaseScene"), tap("animationFinished")});
}

// Level 1 stage by stage; its kinds are pattern, cooking, memory, pattern on the clock,
// cooking, memory.
void levelOne(Steps& road) {
    add(road, {screen("PKSplashScreen"), screen("PKInitialMenu"), tap("btnPlayCallback"),
               screen("PKLevelSelectScene"), tap("btnLevelOneCallback"), tap("btnStage1Callback")});
    for (int stage = 1; stage <= 6; ++stage) {
        enterStage(road);
        if (stage == 2) add(road, {drag(false)});  // over the hazard
        if (stage == 3) add(road, {drag(false)});  // a life lost
        if (stage == 4) {
            // Left to the clock, then played again.
            add(road, {overlay("PKPhaseFailed", 90), tap("btnReplayCallback"), gone("PKPhaseFailed")});
        }
        winStage(road);
    }
}

// The level-clear animation, the bonus video given with its pop-up, the video seen in the library.
void levelClear(Steps& road) {
    add(road,
        {overlay("PKEndLevelScene.scnb"), tap("btnEndLevelNext"), gone("PKEndLevelScene.scnb"),
         overlay("PKPopupMovieBonus.scnb"), tap("btnGoToLibrary"), screen("PKMovieLibraryScene"),
         tap("btnVideo1Callback"), tap("btnBackCallback"), step(Kind::GameScreen),
         tap("btnEndPopupMovieCallback"), gone("PKPopupMovieBonus.scnb"), screen("PKLevelSelectScene")});
}

// Back from a first completion the screen offers level 2 by itself; bought, its stages show.
void unlockLevelTwo(Steps& road) {
    add(road, {overlay("PKLevelUnlockPopup.scnb"), tap("btnUnlockLevel"), gone("PKLevelUnlockPopup.scnb"),
               tap("btnLevelTwoCallback"), key("back"), tap("btnBackCallback"), screen("PKInitialMenu")});
}

void settings(Steps& road) {
    add(road, {tap("btnSettingsCallback"),
               overlay("PKSettingsScreen"),
               tapImage("st_bt_music_on"),
               tapImage("st_bt_music_off"),
               tapImage("st_bt_effects_on"),
               tapImage("st_bt_effects_off"),
               tap("btnInstructionsCallback"),
               overlay("PKInstructionsScreen"),
               tap("btnNextCallback"),
               tap("btnPrevCallback"),
               tap("btnBackCallback"),
               gone("PKInstructionsScreen"),
               tap("btnAboutCallback"),
               overlay("PKAbout.scnb"),
               tap("btnCloseCallback"),
               gone("PKAbout.scnb"),
               tap("btnBackCallback"),
               gone("PKSettingsScreen"),
               key("menu"),
               overlay("PKSettingsScreen"),
               key("menu"),
               gone("PKSettingsScreen")});
}

// Video 1 is owned and sent to the platform; video 2 is locked and sends nothing.
void movies(Steps& road) {
    add(road,
        {tap("btnMoviesCallback"), screen("PKMovieLibraryScene"), tap("btnVideo1Callback"),
         tap("btnVideo2Callback"), key("back"), screen("PKInitialMenu"), key("back"), step(Kind::Ended)});
}

Steps makeRoad() {
    Steps road;
    levelOne(road);
    levelClear(road);
    unlockLevelTwo(road);
    settings(road);
    movies(road);
    return road;
}

}  // namespace

const std::vector<PlayerStep>& playerRoad() {
    static const Steps road = makeRoad();
    return road;
}
