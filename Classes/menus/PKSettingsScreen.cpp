#include "menus/PKSettingsScreen.h"

bool PKSettingsScreen::init() { return RVBaseScene::init(engine::Color4B(255, 255, 255, 0)); }

void PKSettingsScreen::onBackButtonReleased(engine::Ref*) { removeFromParent(); }

void PKSettingsScreen::onMenuButtonReleased(engine::Ref*) { removeFromParent(); }
