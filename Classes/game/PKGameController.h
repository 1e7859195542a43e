#pragma once

#include <cstdint>
#include <string>

#include "game/PKGlobalControllerListener.h"
#include "model/PKPhase.h"

namespace engine {
class Layer;
}

class PKGameScene;
class RVGBaseGamePlay;

// Base of the stage controllers: the coins paid per completed path, the success streak and the
// multiplier. A controller is a member of its game scene; it never ends the stage itself, it sets
// its finished flag and the scene polls it.
class PKGameController : public PKGlobalControllerListener {
public:
    PKGameController() = default;

    // Creates the stage's board for the host layer.
    virtual RVGBaseGamePlay* getGamePlayType(engine::Layer* host);
    virtual void setParent(PKGameScene* scene) { parent = scene; }
    virtual void resetGameStats();
    virtual int getMultiplier() { return multiplier; }
    // Pays `multiplier` coins, then counts the path and may raise the multiplier.
    virtual void patternCompleted();
    // Ends the run.
    virtual void patternFailed();

    bool isGameFinished() const { return gameFinished; }

    // Copies only the stage's outcome and counters.
    PKGameController& operator=(const PKGameController& other);

protected:
    PKGameController(const PKGameController&) = default;
    // Never deleted through the base: each kind declares its own virtual destructor.
    ~PKGameController() = default;

    // The chosen stage as the board is built for it; read once, not on every frame.
    void takeSelectedStage();
    // "level L stage S" of the chosen stage, for log lines.
    std::string stageName() const;
    // The hosting scene's feedback, when there is a scene.
    void tellScenePatternCompleted();
    void tellScenePatternFailed();
    // Ends the stage: the scene takes no more play at once and shows the end on its next frame.
    void finishStage();

    float gameTime = 0;
    bool gameFinished = false;
    int32_t patternsCompleted = 0;
    int32_t patternsFailed = 0;
    int32_t successStreak = 0;
    int32_t multiplier = 1;
    int32_t pairToggle = 0;
    PKGameScene* parent = nullptr;  // borrowed: the scene owns this controller
    PKPhase stage;
};
