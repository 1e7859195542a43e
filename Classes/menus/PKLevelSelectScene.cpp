#include "menus/PKLevelSelectScene.h"

#include "engine/base/Log.h"

void PKLevelSelectScene::dismissPopupAfterLevelUnlocked(int level) {
    engine::log("level %d unlocked", level);
}
