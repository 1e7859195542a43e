/*
 * Runs a memory stage on top of the shared stage scene: it owns the controller, places the board
 * that controller builds and keeps the lives image in step. Each frame either hands the
 * controller's result to the shared end of stage or steps the controller. The pattern callbacks
 * read the multiplier and the lives back from the controller, so its numbers have to be up to date
 * before they run.
 */
#include "game/PKGameMemoryScene.h"

#include <cstring>

#include "3_Gameplay_New/RVGGamePlayMemory.h"
#include "engine/base/Log.h"
#include "game/PKGlobalController.h"
#include "model/PKModelGameController.h"

namespace {
// Indexed by lives minus one: 2 lives take entry 1, "common/memory/2_vides.png".
const char* const kLivesImages[] = {"common/memory/1_vides.png", "common/memory/2_vides.png",
                                    "common/memory/3_vides.png"};
}  // namespace

engine::Scene* PKGameMemoryScene::createScene() {
    engine::log("game memory scene createScene");
    return readKindScene("PKGameMemoryScene", PKGameSceneMemoryLoader::loader());
}

PKGameMemoryScene::~PKGameMemoryScene() {
    // init gave the global controller a pointer to this scene's own member, so it has to be
    // dropped before the member dies with the scene.
    PKGlobalController::getInstance()->forgetGameController(&controller);
}

bool PKGameMemoryScene::init() {
    if (!PKGameScene::init()) return false;
    controller.setParent(this);
    controller.setLives(PKModelGameController::getInstance()->getSelectedPhase().getMemoryLives());
    PKGlobalController::getInstance()->setCurrentGameController(&controller);
    placeBoard(controller.getGamePlayType(this));
    // memoryBoard() reads what placeBoard has just stored, so this has to come after it.
    controller.setBoard(memoryBoard());
    return true;
}

// The cast relies on init placing a board built by the memory controller; a null board stays null.
RVGGamePlayMemory* PKGameMemoryScene::memoryBoard() const { return static_cast<RVGGamePlayMemory*>(board); }

void PKGameMemoryScene::update(float dt) {
    // gameFinished sets finished, so a run's end is reported once; resetStats clears the flag for
    // a replay.
    if (!finished && controller.isGameFinished())
        gameFinished(controller.isGameSuccess());
    else if (isRunning())
        updateController(dt);
}

void PKGameMemoryScene::updateController(float dt) { controller(dt); }

void PKGameMemoryScene::resetGame() {
    if (RVGGamePlayMemory* memory = memoryBoard()) memory->resetGamePlay();
    controller.resetGameStats();
    // setLivesSprite hides the image at 0 lives but does not show it again, so a replay after a
    // lost run needs this.
    if (livesSprite) livesSprite->setVisible(true);
    setLivesSprite();
    updateMultiplierSprite(controller.getMultiplier());
}

void PKGameMemoryScene::setLivesSprite() {
    if (!livesSprite) return;
    int lives = controller.getLives();
    if (lives == 0)
        livesSprite->setVisible(false);
    else if (lives >= 1 && lives <= 3)
        livesSprite->setTexture(kLivesImages[lives - 1]);
}

void PKGameMemoryScene::patternCompleted() {
    updateMultiplierSprite(controller.getMultiplier());
    buildAndSetLabels();
    if (soundManager) soundManager->playEffect("audio/good_object_and_coin.mp3");
    playGoodAnimation();
}

void PKGameMemoryScene::patternFailed() {
    if (soundManager) soundManager->playEffect("audio/bad_object.mp3");
    updateMultiplierSprite(controller.getMultiplier());
    setLivesSprite();
    playBadAnimation();
}

void PKGameMemoryScene::btnReplayCallback(engine::Ref* sender, unsigned int controlEvent) {
    // Tested before the shared callback, whose last step blocks the accelerators: the same test
    // after it would fail.
    if (!acceleratorActs()) return;
    PKGameScene::btnReplayCallback(sender, controlEvent);
    // The run ends as on a failure, without costing a life.
    controller.patternFailed();
    RVGGamePlayMemory* memory = memoryBoard();
    if (memory && memory->playbackPatternFinished()) controller.playbackLastPattern();
    if (memory) memory->resetCurrentPatternNumberForReplay();
    updateMultiplierSprite(controller.getMultiplier());
}

scenefile::SEL_MenuHandler PKGameMemoryScene::onResolveScnMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_CallFuncN PKGameMemoryScene::onResolveScnCallFuncSelector(engine::Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_ControlHandler PKGameMemoryScene::onResolveScnControlSelector(engine::Ref* target,
                                                                             const char* name) {
    return resolveSharedButton(target, name);
}

bool PKGameMemoryScene::onAssignScnMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    engine::log("pMemberVariableName: %s", name);
    if (assignSharedMember(name, node) && node && std::strcmp(name, "_containerWidget") == 0) {
        livesSprite = engine::Sprite::create(kLivesImages[2]);
        if (livesSprite) {
            // Replaces the three-lives starting image with the one for the controller's count.
            setLivesSprite();
            livesSprite->setAnchorPoint(engine::Vec2(0, 0));
            node->addChild(livesSprite, kLivesZOrder);
        }
    }
    engine::log("ScnMemberVariable callback");
    return true;
}

void PKGameMemoryScene::onNodeLoaded(engine::Node*, scenefile::NodeLoader*) {
    buildAndSetLabels();
    engine::log("On node loaded");
}
