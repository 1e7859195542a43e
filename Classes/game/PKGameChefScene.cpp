/*
 * Hosts the cooking board, steps its controller each frame and shows the results through the
 * multiplier, the badge count, sounds and animations. init links scene and controller and places
 * the board; update then polls the controller for the end of the stage. The controller calls back
 * into patternCompleted and patternFailed, which read its flags and counters. The badge appears
 * only once the scene file's container node has been assigned.
 */
#include "game/PKGameChefScene.h"

#include <cstring>

#include "3_Gameplay_New/RVGGamePlayChef.h"
#include "engine/base/Log.h"
#include "game/PKGlobalController.h"
#include "model/PKModelGameController.h"

namespace {
const char* const kBadgeImage = "common/collect/base_item_number.png";
const char* const kBonusFont = "bitmap_fonts/110pt_white_scoreboard-export.fnt";
}  // namespace

engine::Scene* PKGameChefScene::createScene() {
    return readKindScene("PKGameChefScene", PKGameSceneChefLoader::loader());
}

// The global controller was given a pointer to this scene's member, so it has to forget it before
// the member is destroyed.
PKGameChefScene::~PKGameChefScene() { PKGlobalController::getInstance()->forgetGameController(&controller); }

bool PKGameChefScene::init() {
    if (!PKGameScene::init()) return false;
    controller.setParent(this);
    PKGlobalController::getInstance()->setCurrentGameController(&controller);
    // The board comes last: by the time it can report a path, the controller knows its scene and
    // is registered as the current one.
    placeBoard(controller.getGamePlayType(this));
    return true;
}

void PKGameChefScene::update(float dt) {
    // The frame that sees the stage end does not step the controller as well, and gameFinished is
    // called only while finished is still false.
    if (!finished && controller.isGameFinished())
        gameFinished(true);  // a cooking stage cannot be lost
    else if (isRunning())
        updateController(dt);
}

void PKGameChefScene::updateController(float dt) { controller(dt); }

void PKGameChefScene::resetGame() {
    engine::log("chef reset");
    // The counters go back before the display is refreshed, so the multiplier shows 1 and the
    // badge the full bonus count.
    controller.resetGameStats();
    // The cast holds because init places the board made by PKGameChefController, which is an
    // RVGGamePlayChef.
    if (board) static_cast<RVGGamePlayChef*>(board)->resetGamePlay();
    updateMultiplierSprite();
    showBonusesLeft();
}

void PKGameChefScene::updateMultiplierSprite() {
    engine::log("Updating multiplier: %d", controller.getMultiplier());
    PKGameScene::updateMultiplierSprite(controller.getMultiplier());
}

void PKGameChefScene::showBonusesLeft() {
    // There is no label before the container was assigned, or when the badge image or the font
    // could not be loaded.
    if (!bonusLabel) return;
    // A stage of 8 bonuses with 3 captured shows 5.
    int left = PKModelGameController::getInstance()->getSelectedPhase().getNumberOfBonus() -
               controller.getBonusCaptured();
    bonusLabel->setString(std::to_string(left));
}

void PKGameChefScene::patternCompleted() {
    updateMultiplierSprite();
    buildAndSetLabels();
    // Sound, badge and animation belong to a path that took the bonus without a hazard; otherwise
    // only the multiplier and labels are refreshed.
    if (!controller.getLastBonusTaken() || controller.getLastHazardTaken()) return;
    if (soundManager) soundManager->playEffect("audio/good_object_and_coin.mp3");
    showBonusesLeft();
    playGoodAnimation();
}

void PKGameChefScene::patternFailed() {
    if (controller.getLastHazardTaken() && soundManager) soundManager->playEffect("audio/bad_object.mp3");
    updateMultiplierSprite();
    playBadAnimation();
}

scenefile::SEL_MenuHandler PKGameChefScene::onResolveScnMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_CallFuncN PKGameChefScene::onResolveScnCallFuncSelector(engine::Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_ControlHandler PKGameChefScene::onResolveScnControlSelector(engine::Ref* target,
                                                                           const char* name) {
    return resolveSharedButton(target, name);
}

bool PKGameChefScene::onAssignScnMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    engine::log("pMemberVariableName: %s", name);
    // assignSharedMember gets every name first; the badge is added only if it accepts the
    // container and the node is not null.
    if (assignSharedMember(name, node) && node && std::strcmp(name, "_containerWidget") == 0)
        buildBonusBadge(node);
    engine::log("ScnMemberVariable callback");
    return true;
}

void PKGameChefScene::buildBonusBadge(engine::Node* container) {
    bonusBadge = engine::Sprite::create(kBadgeImage);
    ENGINE_FAIL_IF(!bonusBadge, , "PKGameChefScene: no bonus badge, %s missing", kBadgeImage);
    // Anchored at its lower left corner, the badge starts at the container's origin.
    bonusBadge->setAnchorPoint(engine::Vec2(0, 0));
    container->addChild(bonusBadge, 1);
    bonusLabel = engine::Label::createWithBMFont(kBonusFont, "0", engine::TextHAlignment::CENTER);
    ENGINE_FAIL_IF(!bonusLabel, , "PKGameChefScene: no bonus label, font %s missing", kBonusFont);
    bonusLabel->setScale(kBonusLabelScale);
    const engine::Size& badge = bonusBadge->getContentSize();
    // Measured from the badge's lower left corner: a badge of 100 by 80 puts the label at (80,
    // 55), from 100 * 0.75 + 5 and 80 * 0.75 - 5.
    bonusLabel->setPosition(engine::Vec2(static_cast<float>(badge.width * 0.75 + 5),
                                         static_cast<float>(badge.height * 0.75 - 5)));
    bonusLabel->setString(
        std::to_string(PKModelGameController::getInstance()->getSelectedPhase().getNumberOfBonus()));
    bonusBadge->addChild(bonusLabel);
}

void PKGameChefScene::onNodeLoaded(engine::Node*, scenefile::NodeLoader*) {
    buildAndSetLabels();
    engine::log("Chef scene On node loaded");
}
