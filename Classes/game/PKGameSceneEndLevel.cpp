// The end-of-level members of the game scene base.
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "game/PKAnimationScreen.h"
#include "game/PKGameScene.h"
#include "model/PKModelGameController.h"
#include "store/StoreInventory.h"
#include "store/StoreLog.h"

using namespace engine;

namespace {

const char* const kBonusPopupName = "PKPopupMovieBonus";
const int kLevelClearZOrder = 5;
const int kBonusPopupZOrder = 100;

// The bonus video of a level, by its ordinal; null for a level without one.
const char* videoItemOfOrdinal(int ordinal) {
    static const char* const kVideos[] = {"level_one_movie", "level_two_movie", "level_three_movie"};
    return ordinal >= 0 && ordinal < 3 ? kVideos[ordinal] : nullptr;
}

}  // namespace

void PKGameScene::fireEndLevelAnimation(Ref*, unsigned int) {
    soundManager->playEffect("audio/music/end_level.mp3");
    const std::string n = std::to_string(1 + lrand48() % 2);
    const std::string animationFile = "common/clear/PKAnimationStageClear_" + n + ".anim.json";
    const std::string armatureName = "PKAnimationStageClear_" + n;
    if (PKAnimationScreen* clear =
            PKAnimationScreen::create("PKEndLevelScene.scnb", animationFile.c_str(), armatureName.c_str()))
        addChild(clear, kLevelClearZOrder);
}

void PKGameScene::gotoEndLevel(Ref*, unsigned int) {
    // Left meanwhile (the back key), the level's end is not run: no video is given.
    ENGINE_FAIL_IF(leaving, , "PKGameScene: the stage is being left, no end of level");
    log("checking video good");
    const int ordinal = PKModelGameController::getInstance()->getSelectedLevel().getOrdinal();
    const char* video = videoItemOfOrdinal(ordinal);
    auto* inventory = store::StoreInventory::getInstance();
    // Once the bonus pop-up has shown, its button leaves whatever the give did; a level
    // without a video has nothing to show.
    if (!video || inventory->getItemBalance(video) > 0 || getChildByName(kBonusPopupName)) {
        leaveStage();
        return;
    }
    if (PKAnimationScreen* bonus = PKAnimationScreen::create("PKPopupMovieBonus.scnb", "", "")) {
        bonus->setName(kBonusPopupName);
        addChild(bonus, kBonusPopupZOrder);
    }
    UTSoundManager::Instance()->playEffect("audio/level_clear.mp3");
    store::StoreError error;
    inventory->giveItem(video, 1, &error);
    if (error) store::logError("PKGameScene::giveItem", error);
}
