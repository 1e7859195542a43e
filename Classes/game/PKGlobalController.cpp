#include "game/PKGlobalController.h"

#include <algorithm>

#include "GameInstances.h"
#include "engine/base/Log.h"

PKGlobalController* PKGlobalController::getInstance() {
    return engine::sharedInstance<GameInstances, PKGlobalController>([] { return new PKGlobalController(); });
}

void PKGlobalController::initGame() {
    for (size_t i = 0; i < suscriptors.size(); ++i) {
        engine::log("suscriptor %d init game", static_cast<int>(i));
        suscriptors[i]->initGame();
    }
    engine::log("current init game");
    if (currentGameController) currentGameController->initGame();
}

void PKGlobalController::addSuscriptor(PKGlobalControllerListener* listener) {
    suscriptors.push_back(listener);
}

void PKGlobalController::removeSuscriptor(PKGlobalControllerListener* listener) {
    // Every copy goes, also two in a row: a skipped one would be started after its owner died.
    suscriptors.erase(std::remove(suscriptors.begin(), suscriptors.end(), listener), suscriptors.end());
}
