/*
 * Brings the game up at launch: it fills the store inventory, hands out the first-launch gift,
 * sizes the view, extends the resource search paths and runs the splash scene, in that order. The
 * store event handler is made with the application, registered at launch and withdrawn at
 * destruction. Going to background and coming back pauses and resumes the frame loop and, if music
 * is enabled, the music.
 */
#include "framework/GameApplication.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "framework/UTSoundManager.h"
#include "framework/UTUserDefaultsManager.h"
#include "menus/PKSplashScreen.h"
#include "model/PomkinStoreAssets.h"
#include "model/PomkinStoreEventHandler.h"
#include "model/RVGFileDownloader.h"
#include "store/StoreInventory.h"
#include "store/StoreLog.h"

namespace {

const char* const kViewName = "Pomkin Velmora's Vudidizer";
const double kFrameInterval = 1.0 / 60.0;
const float kDesignWidth = 640.0f;
const float kDesignHeight = 1136.0f;
const float kScaleReferenceWidth = 1136.0f;

struct Gift {
    const char* itemId;
    int amount;
};
const Gift kFirstLaunchGift[] = {{"pomkin_coins", 20}, {"accelerator_time", 5}, {"accelerator_solve", 3}};

}  // namespace

GameApplication::GameApplication() : _storeEventHandler(std::make_unique<PomkinStoreEventHandler>()) {}

GameApplication::~GameApplication() {
    // The inventory is given only a raw pointer, so it is withdrawn here, before the unique_ptr
    // member frees the handler.
    store::StoreInventory::getInstance()->removeEventHandler(_storeEventHandler.get());
}

bool GameApplication::launch() {
    store::StoreInventory* inventory = store::StoreInventory::getInstance();
    // The catalogue and the handler go in before the gift step below, which gives its items
    // through this same inventory.
    inventory->initialize(PomkinStoreAssets::create());
    inventory->addEventHandler(_storeEventHandler.get());

    {
        // The first-launch flag and the gift it stands for go to disk in one write: a crash
        // between two writes would lose the gift for good.
        engine::UserDefault::FlushBatch oneWrite;
        if (UTUserDefaultsManager::instance()->getIsFirstLaunch()) giveFirstLaunchGift();
    }

    setUpView();

    auto* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    paths.insert(paths.begin(), "Published-Mobile");
    // Each insert goes to the front, so the order becomes resources-phonehd, Published-Mobile,
    // then the paths that were there before.
    paths.insert(paths.begin(), "Published-Mobile/resources-phonehd");
    files->setSearchPaths(paths);

    engine::Director::getInstance()->runWithScene(PKSplashScreen::createScene());
    RVGFileDownloader().updateServerVersionIfNecessary();
    return true;
}

void GameApplication::giveFirstLaunchGift() {
    // Each give has its own slot, so one failure is logged and the others still happen.
    for (const Gift& gift : kFirstLaunchGift) {
        // A fresh error for each gift keeps an earlier failure from being logged again for a later
        // item.
        store::StoreError error;
        store::StoreInventory::getInstance()->giveItem(gift.itemId, gift.amount, &error);
        if (error) store::logError("GameApplication::giveItem", error);
    }
}

void GameApplication::setUpView() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    // A view that already exists is kept; one is created only when the director has none.
    if (!view) {
        view = engine::GLView::create(kViewName);
        director->setOpenGLView(view);
    }
    director->setAnimationInterval(kFrameInterval);
    const engine::Size frame = view->getFrameSize();
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FIXED_WIDTH);
    // The comparison is strict: a frame exactly 1136 wide keeps the engine's scale.
    if (frame.width > kScaleReferenceWidth) {
        float scale = contentScaleFor(frame.width, engine::Device::getDPI());
        if (scale > 0.0f) director->setContentScaleFactor(scale);
    }
}

float GameApplication::contentScaleFor(float frameWidth, int dpi) {
    // For a frame 1704 wide q is 1.5. Density 160 adds the fraction once more and gives 2.0, 320
    // gives 1.5, and 480 gives 1.23 whatever the width. Other densities give 0, which setUpView
    // takes as no change.
    const float q = frameWidth / kScaleReferenceWidth;
    switch (dpi) {
        case 160:
            return q + (q - std::trunc(q));
        case 320:
            return q;
        case 480:
            return 1.23f;
        default:
            return 0.0f;
    }
}

void GameApplication::enterBackground() {
    engine::Director::getInstance()->stopAnimation();
    if (UTSoundManager::Instance()->isMusicEnabled())
        engine::AudioEngine::getInstance()->pauseBackgroundMusic();
}

// The music setting is read again here, so the value at return decides, not the one at pause.
void GameApplication::enterForeground() {
    engine::Director::getInstance()->startAnimation();
    if (UTSoundManager::Instance()->isMusicEnabled())
        engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}
