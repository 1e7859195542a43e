/*
 * Connects an overlay to the game scene that is its parent. Requests for the next stage, the end
 * of the level, a replay or home look the parent up anew and go no further when it is of another
 * class. The animation screen is held here too, and a latch turns its lasting finished state into
 * a single event for the subclasses.
 */
#include "game/PKPhaseScene.h"

#include "engine/base/Log.h"
#include "game/PKGameScene.h"

using namespace engine;

bool PKPhaseScene::init() { return RVBaseScene::init(Color4B(255, 255, 255, 0)); }

void PKPhaseScene::initParams() {
    RVBaseScene::initParams();
    animationDone = false;
}

PKGameScene* PKPhaseScene::gameScene(const char* what) const {
    auto* game = dynamic_cast<PKGameScene*>(getParent());
    ENGINE_FAIL_IF(!game, nullptr, "PKPhaseScene: %s, and not over a game scene", what);
    return game;
}

void PKPhaseScene::gotoNextPhase() {
    if (PKGameScene* game = gameScene("next stage")) game->gotoNextPhase();
}

void PKPhaseScene::fireEndLevelAnimation(Ref* sender, unsigned int controlEvent) {
    if (PKGameScene* game = gameScene("level-clear animation"))
        game->fireEndLevelAnimation(sender, controlEvent);
}

void PKPhaseScene::gotoEndLevel() {
    log("going to end level in PKPhaseScene");
    if (PKGameScene* game = gameScene("end of level")) game->gotoEndLevel(nullptr, 0);
}

void PKPhaseScene::btReplayCallback(Ref*) {
    PKGameScene* game = gameScene("replay");
    if (!game) return;
    // removeFromParent can drop the last reference to this overlay, so the guard keeps it alive
    // until the method returns.
    RefGuard guard(this);
    game->playAgain();
    removeFromParent();
}

void PKPhaseScene::onBackButtonReleased(Ref* sender) {
    if (PKGameScene* game = gameScene("home")) game->onBackButtonReleased(sender);
}

void PKPhaseScene::onKeyReleased(EventKeyboard::KeyCode code, Event* event) {
    // The game scene receives the same back key itself; handing it on too would act twice.
    if (code == EventKeyboard::KeyCode::KEY_BACK) return;
    RVBaseScene::onKeyReleased(code, event);
}

void PKPhaseScene::showAnimationScreen(const char* sceneFile, const char* animationFile,
                                       const char* armatureName) {
    animationScreen = PKAnimationScreen::create(sceneFile, animationFile, armatureName);
    ENGINE_FAIL_IF(!animationScreen, , "PKPhaseScene: no animation screen for %s", sceneFile);
    addChild(animationScreen, kAnimationScreenZOrder);
}

bool PKPhaseScene::animationJustFinished() {
    if (animationDone || !animationScreen || !animationScreen->isFinished()) return false;
    // Latched before answering: polls that see unfinished, finished, finished give false, true,
    // false.
    animationDone = true;
    return true;
}

void PKPhaseScene::removeOnceFinished() {
    // Removal comes last because the overlay may be destroyed by it; no member may be used
    // afterwards.
    if (animationJustFinished()) removeFromParent();
}
