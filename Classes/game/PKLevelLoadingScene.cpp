/*
 * Loads the images of the selected phase, then gives way to the game scene of that phase's kind.
 * The names are gathered in imageNames first, then loaded one by one, and loadingCallback counts
 * the calls against the size of that list. The list must therefore be complete before the first
 * load starts. When the count is reached too early, a timer calls back later to try again.
 */
#include "game/PKLevelLoadingScene.h"

#include "bridge/Bridge.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "framework/RVVisibleRect.h"
#include "game/PKGameChefScene.h"
#include "game/PKGameMemoryScene.h"
#include "game/PKGamePatternScene.h"
#include "model/PKModelGameController.h"

using namespace engine;

namespace {

struct NextScene {
    int kind;
    const char* logLine;
    Scene* (*create)();
};

// Rows are matched by kind, not by position. Kinds 0 and 2 open the same scene class and differ
// only in the log line.
const NextScene kNextScenes[] = {
    {0, "loading complete", &PKGamePatternScene::createScene},
    {1, "loading collect", &PKGameChefScene::createScene},
    {2, "loading complete with time", &PKGamePatternScene::createScene},
    {3, "loading repeat", &PKGameMemoryScene::createScene},
};

void append(std::vector<std::string>& to, const std::vector<std::string>& names) {
    to.insert(to.end(), names.begin(), names.end());
}

}  // namespace

Scene* PKLevelLoadingScene::createScene() {
    bridge::sendMessage("showBanner", {{"to_be_called", "showBanner"}});
    Scene* scene = Scene::create();
    if (PKLevelLoadingScene* loading = create()) scene->addChild(loading);
    return scene;
}

PKLevelLoadingScene* PKLevelLoadingScene::create() {
    return createWith<PKLevelLoadingScene>([](PKLevelLoadingScene* screen) { return screen->init(); });
}

bool PKLevelLoadingScene::init() {
    return RVLoadScene::init(Color4B(0, 205, 251, 255), Color4B(175, 241, 240, 255));
}

bool PKLevelLoadingScene::setupViews() {
    RVLoadScene::setupViews();
    loadingOverlay = PKAnimationScreen::create(
        "PKLoading.scnb", "common/loading/PKLoadingAnimation.anim.json", "PKLoadingAnimation");
    // Without the overlay only the animation is lost: setup still answers true.
    ENGINE_FAIL_IF(!loadingOverlay, true, "PKLevelLoadingScene: no loading overlay");
    const Size visible = RVVisibleRect::getVisibleRect().size;
    loadingOverlay->setAnimationPosition(Vec2(visible.width / 2, 0.6f * visible.height));
    addChild(loadingOverlay, kOverlayZOrder);
    return true;
}

void PKLevelLoadingScene::addResourcesToQueue() {
    const PKPhase phase = PKModelGameController::getInstance()->getSelectedPhase();
    append(imageNames, phase.getVectorResTvNormal());
    append(imageNames, phase.getVectorResTvGood());
    append(imageNames, phase.getVectorResTvBad());
    append(imageNames, phase.getVectorResObjects());
    append(imageNames, phase.getVectorResCoin());
    append(imageNames, phase.getVectorResHazards());
    imageNames.push_back(phase.getResStepNormal());
    imageNames.push_back(phase.getResStepOver());
    // Start and end images are optional; an empty name in the list would raise the number of calls
    // loadingCallback waits for.
    if (!phase.getResStepStart().empty()) imageNames.push_back(phase.getResStepStart());
    if (!phase.getResStepEnd().empty()) imageNames.push_back(phase.getResStepEnd());
    log("resources added to queue");
}

void PKLevelLoadingScene::launchResourcesQueue() {
    if (imageNames.empty()) {
        // With no load there is no load to report back, so the callback is run by hand: its count
        // of 1 passes against a size of 0.
        loadingCallback(nullptr);
        return;
    }
    for (const std::string& name : imageNames) loadImageGuarded(name);
}

void PKLevelLoadingScene::loadingCallback(Ref*) {
    ++loadedCount;
    // The retry comes through here too and raises the count past the size, so the test must not be
    // for equality. With 12 images, call 12 passes; at 2.0 s elapsed a retry is set for 1.5 s
    // later, and call 13 passes as well.
    if (loadedCount < static_cast<int>(imageNames.size())) return;
    log("all resources ready");
    if (Director::getInstance()->getRunningScene() && elapsed > kMinimumTime) {
        launchNextScene(0);
        return;
    }
    scheduleOnce([this](float dt) { relaunchNextScene(dt); }, kMinimumTime - elapsed, "relaunchNextScene");
}

void PKLevelLoadingScene::relaunchNextScene(float) { loadingCallback(nullptr); }

void PKLevelLoadingScene::launchNextScene(float) {
    const int kind = PKModelGameController::getInstance()->getSelectedPhase().getPhaseType();
    const NextScene* next = nullptr;
    for (const auto& row : kNextScenes)
        if (row.kind == kind) next = &row;
    Director* director = Director::getInstance();
    if (!next) {
        log("error loading level");
        director->popScene();
        return;
    }
    log("%s", next->logLine);
    Scene* scene = next->create();
    if (!scene) {
        // As for an unknown kind: back to the screen below.
        log("PKLevelLoadingScene: no game scene of kind %d", kind);
        director->popScene();
        return;
    }
    // Replacing, not pushing, keeps this screen off the scene stack, so a pop from the game scene
    // does not return to loading.
    director->replaceScene(scene);
}
