/*
 * Hands most steps on to the loading scene it extends and changes how loading ends: each arrival
 * is counted, and the last one either leaves at once or schedules the change of scene.
 */
#include "framework/RVSplashScreen.h"

#include "bridge/Bridge.h"
#include "engine/base/Director.h"

using namespace engine;

const char* const RVSplashScreen::kSelectorGroup = "splashScene";

bool RVSplashScreen::init() {
    return RVLoadScene::init(Color4B(255, 255, 255, 255), Color4B(255, 255, 255, 255));
}

bool RVSplashScreen::setupViews() { return RVLoadScene::setupViews(); }

void RVSplashScreen::launchResourcesQueue() { RVLoadScene::launchResourcesQueue(); }

void RVSplashScreen::loadingCallback(Ref*) {
    ++loadedCount;
    if (loadedCount < int(queue.size())) return;
    // When the images arrive after 4.0 s, the change is put off by the remaining 6.0 - 4.0 = 2.0
    // s.
    if (!Director::getInstance()->getRunningScene() || elapsed <= kMinimumTime) {
        scheduleOnce([this](float dt) { relaunchNextScene(dt); }, kMinimumTime - elapsed,
                     "relaunchNextScene");
        return;
    }
    launchNextScene(0.0f);
}

void RVSplashScreen::relaunchNextScene(float elapsedTime) { RVLoadScene::relaunchNextScene(elapsedTime); }

void RVSplashScreen::onEnter() { RVLoadScene::onEnter(); }

void RVSplashScreen::onExit() {
    RVLoadScene::onExit();
    bridge::removeSelectorsInGroup(kSelectorGroup);
}
