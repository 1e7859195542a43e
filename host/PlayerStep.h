#pragma once

#include <string>
#include <vector>

// One thing the host's player does or waits for on its road. Every step waits, up to its
// time-out in game seconds, for what a person would wait for before acting.
struct PlayerStep {
    enum class Kind {
        Screen,       // the running screen is of class `what`
        GameScreen,   // the game scene of the chosen stage's kind is running
        Overlay,      // an overlay or pop-up named `what`, as the trace names it, covers the screen
        OverlayGone,  // no overlay or pop-up named `what` is left
        Tap,          // tap the button whose bound callback is `what`
        TapImage,     // tap the menu item showing an image whose file name holds `what`
        Key,          // press and release the key `what` ("back" or "menu")
        Drag,         // one drag on the board, traced `right` or not
        PlayBoard,    // drag right paths until the stage ends
        Ended,        // the director has ended
    };
    static constexpr double kTimeout = 15;

    Kind kind;
    std::string what;
    bool right = true;
    double timeout = kTimeout;
};

// The road the player plays, from the splash to the end of the game.
const std::vector<PlayerStep>& playerRoad();
