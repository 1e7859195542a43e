/*
 * Sets up a screen in a fixed order and gives its subclasses shared services. Initialising sizes
 * the layer, runs the virtual initParams and setupViews, and then adds the progress overlay on
 * top. Menus are built from a list of items, and the one kept in menu is switched off while
 * loading shows. Key releases go to virtual handlers, and errors end the loading state before
 * showing a toast.
 */
#include "framework/RVBaseScene.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "framework/RVVisibleRect.h"

using namespace engine;

bool RVBaseScene::init() { return init(Color4B(255, 255, 255, 255)); }

bool RVBaseScene::init(const Color4B& color) {
    Rect visible = RVVisibleRect::getVisibleRect();
    if (!LayerColor::initWithColor(color, visible.size.width, visible.size.height)) return false;
    // Runs before setupViews so that overrides of that can already use toast and soundManager, and
    // find menuItems empty.
    initParams();
    setPosition(RVVisibleRect::leftBottom());
    // The progress overlay does not exist yet during this call, so showLoading from an override
    // would only disable the menu. The returned bool is not looked at.
    setupViews();
    setKeypadEnabled(true);
    MenuItemFont::setFontSize(kMenuItemFontSize);
    progressLayer = RVProgressLayer::create();
    if (progressLayer) addChild(progressLayer, kProgressLayerZOrder);
    scheduleUpdate();
    return true;
}

bool RVBaseScene::setupViews() { return true; }

void RVBaseScene::initParams() {
    menuItems.clear();
    toast = UTToastNotification::getInstance();
    soundManager = UTSoundManager::Instance();
}

void RVBaseScene::setupBackground(const Color3B& color) { setColor(color); }

void RVBaseScene::setupBackground(const std::string& fileName) {
    Sprite* background = Sprite::create(fileName);
    // A missing image leaves the plain colour layer as the background.
    if (!background) return;
    background->setPosition(RVVisibleRect::center());
    addChild(background, 0);
}

void RVBaseScene::onBackButtonReleased(Ref*) { log("RVBaseScene::back button was released"); }
void RVBaseScene::onHomeButtonReleased(Ref*) { log("RVBaseScene::home button was released"); }
void RVBaseScene::onMenuButtonReleased(Ref*) { log("RVBaseScene::menu button was released"); }

void RVBaseScene::popupDismissed() {}

engine::Menu* RVBaseScene::addMenuOf(const Vector<MenuItem*>& items, bool withZOrder, int zOrder) {
    // No items means no menu: nothing is added and the caller gets null.
    if (items.empty()) return nullptr;
    Menu* newMenu = Menu::createWithArray(items);
    newMenu->setPosition(RVVisibleRect::leftBottom());
    if (withZOrder)
        addChild(newMenu, zOrder);
    else
        addChild(newMenu);
    return newMenu;
}

void RVBaseScene::createMenu() {
    // With an empty item list the previous menu stays current. Building again replaces the pointer
    // only; the earlier menu remains a child.
    if (Menu* built = addMenuOf(menuItems, false, 0)) menu = built;
}

void RVBaseScene::createMenu(int zOrder) {
    if (Menu* built = addMenuOf(menuItems, true, zOrder)) menu = built;
}

// Menus made here are not stored in menu, so disableMenu and enableMenu do not reach them.
void RVBaseScene::createNewMenu(const Vector<MenuItem*>& items) { addMenuOf(items, false, 0); }

void RVBaseScene::createNewMenu(const Vector<MenuItem*>& items, int zOrder) {
    addMenuOf(items, true, zOrder);
}

void RVBaseScene::pushScene(Scene* scene) {
    if (!scene) return;
    // The fade wraps only the push; popLastScene goes back without one.
    Director::getInstance()->pushScene(TransitionFade::create(kPushFadeDuration, scene));
}

void RVBaseScene::popLastScene() { Director::getInstance()->popScene(); }

void RVBaseScene::popSceneToIndex(int level) { Director::getInstance()->popToSceneStackLevel(level); }

void RVBaseScene::resizeToScreenWidth(Node* node, float fraction) {
    // A zero width would divide by zero below. A node 200 wide on a visible width of 640 with
    // fraction 0.5 gets scale 1.6, applied to both axes, so its proportions stay.
    if (!node || node->getContentSize().width == 0) return;
    node->setScale(RVVisibleRect::getVisibleRect().size.width * fraction / node->getContentSize().width);
}

void RVBaseScene::resizeToScreenHeight(Node* node, float fraction) {
    if (!node || node->getContentSize().height == 0) return;
    node->setScale(RVVisibleRect::getVisibleRect().size.height * fraction / node->getContentSize().height);
}

void RVBaseScene::onEnter() { LayerColor::onEnter(); }
void RVBaseScene::onExit() { LayerColor::onExit(); }

// init schedules every screen, and this stops it at the first tick. A subclass that needs ticks
// must override this and not call it.
void RVBaseScene::update(float) { unscheduleUpdate(); }

void RVBaseScene::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    switch (int(code)) {
        case 6:
            onBackButtonReleased(this);
            break;
        case 18:
            onHomeButtonReleased(this);
            break;
        case 15:
            onMenuButtonReleased(this);
            break;
        default:
            break;
    }
}

void RVBaseScene::showLoading() {
    if (progressLayer) progressLayer->show();
    disableMenu();
}

void RVBaseScene::hideLoading() {
    if (progressLayer) progressLayer->hide();
    enableMenu();
}

void RVBaseScene::disableMenu() {
    if (menu) menu->setEnabled(false);
}

void RVBaseScene::enableMenu() {
    if (menu) menu->setEnabled(true);
}

void RVBaseScene::showToast(const std::string& text, int kind) {
    if (toast) toast->createWithString(this, text, kind);
}

void RVBaseScene::showToastError(const std::string& text) { showToast(text, TOAST_ERROR); }
void RVBaseScene::showToastMessage(const std::string& text) { showToast(text, TOAST_MESSAGE); }

void RVBaseScene::onError(Node*, const ValueMap* params) {
    // Comes first so that the overlay is gone and the menu works again when the toast appears.
    hideLoading();
    std::string text = "kError_000";
    if (params) {
        auto it = params->find("errorKey");
        // The default key stays when the parameters are null, lack the entry or hold a value that
        // is not a string.
        if (it != params->end() && it->second.getType() == Value::Type::STRING) text = it->second.asString();
    }
    showToastError(text);
}
