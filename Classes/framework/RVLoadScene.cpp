#include "framework/RVLoadScene.h"

#include "engine/scene/TextureCache.h"
#include "framework/RVVisibleRect.h"

using namespace engine;

RVLoadScene::RVLoadScene() : alive(std::make_shared<bool>(true)) {}

RVLoadScene::~RVLoadScene() { *alive = false; }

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
    for (const std::string& path : queue) loadImageGuarded(path);
}

void RVLoadScene::loadImageGuarded(const std::string& path) {
    std::weak_ptr<bool> token = alive;
    TextureCache::getInstance()->addImageAsync(path, [this, token](Texture2D* texture) {
        auto screen = token.lock();
        if (screen && *screen) loadingCallback(texture);
    });
}

void RVLoadScene::relaunchNextScene(float) { loadingCallback(nullptr); }

void RVLoadScene::onEnter() { LayerGradient::onEnter(); }
void RVLoadScene::onExit() { LayerGradient::onExit(); }

void RVLoadScene::update(float dt) {
    elapsed += dt;
    if (elapsed > kMaxCountedTime) unscheduleUpdate();
}
