#pragma once

#include <vector>

#include "game/PKGlobalControllerListener.h"

// The one stage-flow object: which game controller runs the current stage and whether that stage
// has ended. It points to the controllers; their scenes own them.
class PKGlobalController {
public:
    static PKGlobalController* getInstance();

    void setCurrentGameController(PKGlobalControllerListener* listener) { currentGameController = listener; }
    PKGlobalControllerListener* getCurrentGameController() const { return currentGameController; }
    void setCurrentGameFinished(bool finished) { currentGameFinished = finished; }
    bool getCurrentGameFinished() const { return currentGameFinished; }
    void resetCurrentGame() { currentGameFinished = false; }

    // Starts the current stage: every subscriber first, then the current controller.
    void initGame();

    void addSuscriptor(PKGlobalControllerListener* listener);
    // Removes every entry equal to the listener.
    void removeSuscriptor(PKGlobalControllerListener* listener);

private:
    PKGlobalController() = default;
    PKGlobalController(const PKGlobalController&) = delete;
    PKGlobalController& operator=(const PKGlobalController&) = delete;

    bool currentGameFinished = false;
    PKGlobalControllerListener* currentGameController = nullptr;  // borrowed
    std::vector<PKGlobalControllerListener*> suscriptors;         // borrowed
};
