/*
 * Replaces the play logic of a game scene with empty hooks and notes the overlay callbacks by
 * name, in call order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Macros.h"
#include "game/PKGameScene.h"

// A game scene that records what the overlays ask of it.
class GameSceneProbe : public PKGameScene {
public:
    ENGINE_CREATE_FUNC(GameSceneProbe)

    void update(float) override {}
    void updateController(float) override {}
    void patternCompleted() override {}
    void patternFailed() override {}
    void resumeGame() override { calls.push_back("resumeGame"); }
    void playAgain() override { calls.push_back("playAgain"); }
    void gotoNextPhase() override { calls.push_back("gotoNextPhase"); }
    void popupDismissed() override { calls.push_back("popupDismissed"); }
    // Plays the click before noting the call, so a test that lists effects has to count this one
    // too.
    void onBackButtonReleased(engine::Ref*) override {
        soundManager->playEffect("audio/circle_button.mp3");
        calls.push_back("back");
    }
    std::vector<std::string> calls;
};
