#include "game/PKGameScene.h"

// The shared stage behaviour of the scenes (flags, counters, end of stage, keys, buttons) is not
// here yet: until it is, these do nothing.
void PKGameScene::resumeGame() {}
void PKGameScene::resetStats() {}
void PKGameScene::resetGame() {}
void PKGameScene::playAgain() {}
void PKGameScene::gameFinished(bool) {}
void PKGameScene::gotoNextPhase() {}
void PKGameScene::animFinished(float) {}
void PKGameScene::btnReplayCallback(engine::Ref*, unsigned int) {}
void PKGameScene::btnExtraTimeCallback(engine::Ref*, unsigned int) {}
void PKGameScene::btnSolveCallback(engine::Ref*, unsigned int) {}
