/*
 * Plays the chosen stage's intro animation, then puts the instructions screen on top and starts
 * the stage once resumeGame is called. setupViews picks the files from the level and phase
 * selected in the model, and update polls each frame for the animation's end. resumeGame
 * initialises the game through the global controller first, then lets the game scene run and takes
 * this layer away.
 */
#include "game/PKBeginPhaseScene.h"

#include <string>

#include "engine/base/Log.h"
#include "game/PKGameScene.h"
#include "game/PKGlobalController.h"
#include "menus/PKStageInstructionsScreen.h"
#include "model/PKModelGameController.h"

using namespace engine;

namespace {

const int kLevels = 3;
const int kStages = 6;

struct IntroFiles {
    std::string sceneFile;
    std::string animationFile;
    std::string armatureName;
};

// Level and stage counted from 1; an unknown pair gets the first intro without animation.
IntroFiles introFilesOf(int level, int stage) {
    if (level < 1 || level > kLevels || stage < 1 || stage > kStages)
        return {"IntroLevel1Stage1.scnb", "", ""};
    const std::string ls = std::to_string(level) + "_" + std::to_string(stage);
    return {
        "IntroLevel" + std::to_string(level) + "Stage" + std::to_string(stage) + ".scnb",
        "L" + std::to_string(level) + "/P" + std::to_string(stage) + "/intro/PKAnimation" + ls + ".anim.json",
        "PKAnimation" + ls};
}

}  // namespace

bool PKBeginPhaseScene::setupViews() {
    if (!PKPhaseScene::setupViews()) return false;
    auto* model = PKModelGameController::getInstance();
    // Ordinals count from 0: ordinals 1 and 2 become level 2, stage 3 and give
    // IntroLevel2Stage3.scnb, L2/P3/intro/PKAnimation2_3.anim.json and PKAnimation2_3.
    const IntroFiles files =
        introFilesOf(model->getSelectedLevel().getOrdinal() + 1, model->getSelectedPhase().getOrdinal() + 1);
    showAnimationScreen(files.sceneFile.c_str(), files.animationFile.c_str(), files.armatureName.c_str());
    return true;
}

void PKBeginPhaseScene::update(float) {
    if (!animationJustFinished()) return;
    if (PKStageInstructionsScreen* instructions = PKStageInstructionsScreen::create())
        addChild(instructions, kInstructionsZOrder);
}

void PKBeginPhaseScene::resumeGame() {
    log("init game");
    PKGlobalController::getInstance()->initGame();
    // removeFromParent can drop the last reference to this layer, so the guard holds one until the
    // method returns.
    RefGuard guard(this);
    if (PKGameScene* game = gameScene("start")) game->resumeGame();
    removeFromParent();
}
