#pragma once

#include "engine/scene/Scene.h"
#include "menus/MenuFixture.h"
#include "menus/PKLevelSelectScene.h"

// Level selection pushed over a running screen, as the main menu's play button does.
class LevelSelectFixture : public MenuFixture {
protected:
    static constexpr float kLevelButtonX = 320, kLevelButtonY = 568;
    PKLevelSelectScene* show() {
        engine::Scene* levels = PKLevelSelectScene::createScene();
        EXPECT_NE(levels, nullptr);
        pushAndSettle(levels);
        screen = dynamic_cast<PKLevelSelectScene*>(levels->getChildByTag(1));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Drags the level pages one page to the left (+1) or right (-1) and lets them settle.
    static void dragPage(int direction) {
        engine::Input::drag({engine::Vec2(400, 300), engine::Vec2(400 - direction * 100.0f, 300),
                             engine::Vec2(400 - direction * 200.0f, 300)});
        frames(20);
    }
    // Shows page `index` (from 0) without telling the screen, then settles.
    void showPage(int index) {
        screen->getSlideMenu()->moveToPage(index + 1, true);
        frames(20);
    }
    void tapLevelButton() { tap(engine::Vec2(kLevelButtonX, kLevelButtonY)); }
    // Stage n's button of the stage pop-up.
    static engine::Vec2 stageButton(int stage) {
        return engine::Vec2(160 + ((stage - 1) % 3) * 160.0f, 700 - ((stage - 1) / 3) * 200.0f);
    }
    // Leaves for a screen above and comes back, as a stage does.
    void leaveAndComeBack() {
        pushAndSettle(engine::Scene::create());
        director()->popScene();
        frames(2);
    }
    PKLevelSelectScene* screen = nullptr;
};
