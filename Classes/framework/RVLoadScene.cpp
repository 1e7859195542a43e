/*
 * Drives a loading screen from set-up to the arrival of its images. Initialising lets the subclass
 * fill the queue, then starts one background load per path; each completion reaches the subclass
 * through loadingCallback. When to move on is left to the subclass.
 */
#include "framework/RVLoadScene.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/TextureCache.h"
#include "framework/RVVisibleRect.h"

using namespace engine;

RVLoadScene::RVLoadScene() = default;

RVLoadScene::~RVLoadScene() = default;

bool RVLoadScene::init(const Color4B& top, const Color4B& bottom) {
    if (!LayerGradient::initWithColor(top, bottom)) return false;
    initParams();
    setupViews();
    setPosition(RVVisibleRect::leftBottom());
    loadResources();
    scheduleUpdate();
    return true;
}

bool RVLoadScene::setupViews() { return true; }

void RVLoadScene::initParams() { elapsed = 0.0f; }

void RVLoadScene::loadResources() {
    addResourcesToQueue();
    launchResourcesQueue();
}

void RVLoadScene::launchResourcesQueue() {
    // The queue must not grow or shrink during this loop, as that would invalidate its iterators.
    for (const std::string& path : queue) loadImageGuarded(path);
}

void RVLoadScene::loadImageGuarded(const std::string& path) {
    // Completions that arrive after the screen is gone are dropped.
    WeakRef<RVLoadScene> screen(this);
    TextureCache::getInstance()->addImageAsync(path, [screen](Texture2D* texture) {
        if (RVLoadScene* alive = screen.get()) alive->loadingCallback(texture);
    });
}

// Feeds the callback a null, just as a failed image would, so the subclass can check its leaving
// rule again.
void RVLoadScene::relaunchNextScene(float) { loadingCallback(nullptr); }

void RVLoadScene::onEnter() { LayerGradient::onEnter(); }
void RVLoadScene::onExit() { LayerGradient::onExit(); }

void RVLoadScene::update(float dt) {
    elapsed += dt;
    // Counting stops just past 60 s, and getElapsed then keeps that value.
    if (elapsed > kMaxCountedTime) unscheduleUpdate();
}
