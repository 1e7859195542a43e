#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "framework/RVProgressLayer.h"
#include "framework/UTSoundManager.h"
#include "framework/UTToastNotification.h"

// Base of every screen, overlay and pop-up: a colour layer of the visible size with a
// two-phase set-up (initParams, then setupViews), device keys routed to handlers, a progress
// overlay, the shared toast and sound manager, and scene pushing behind a fade.
class RVBaseScene : public engine::LayerColor {
public:
    static constexpr float kPushFadeDuration = 0.5f;
    static const int kProgressLayerZOrder = 200;
    static const int kMenuItemFontSize = 44;

    // Opaque white.
    bool init() override;
    virtual bool init(const engine::Color4B& color);
    virtual bool setupViews();
    virtual void setupBackground(const engine::Color3B& color);
    virtual void setupBackground(const std::string& fileName);
    virtual void onBackButtonReleased(engine::Ref* sender);
    virtual void onHomeButtonReleased(engine::Ref* sender);
    virtual void onMenuButtonReleased(engine::Ref* sender);
    virtual void initParams();
    // Called by a child overlay or pop-up just before it removes itself.
    virtual void popupDismissed();
    virtual void createMenu();
    virtual void createMenu(int zOrder);
    virtual void createNewMenu(const engine::Vector<engine::MenuItem*>& items);
    virtual void createNewMenu(const engine::Vector<engine::MenuItem*>& items, int zOrder);
    virtual void pushScene(engine::Scene* scene);
    virtual void resizeToScreenWidth(engine::Node* node, float fraction);
    virtual void resizeToScreenHeight(engine::Node* node, float fraction);

    void onEnter() override;
    void onExit() override;
    // Unschedules itself: a screen that does not tick costs nothing per frame.
    void update(float dt) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void showLoading();
    void hideLoading();
    void disableMenu();
    void enableMenu();
    void showToast(const std::string& text, int kind);
    void showToastError(const std::string& text);
    void showToastMessage(const std::string& text);
    void popLastScene();
    void popSceneToIndex(int level);
    // Error reply of the platform bridge: an error toast of "errorKey", or "kError_000".
    void onError(engine::Node* sender, const engine::ValueMap* params);

    RVProgressLayer* getProgressLayer() const { return progressLayer; }
    engine::Menu* getMenu() const { return menu; }
    engine::Vector<engine::MenuItem*>& getMenuItems() { return menuItems; }

protected:
    engine::Menu* addMenuOf(const engine::Vector<engine::MenuItem*>& items, bool withZOrder, int zOrder);

    engine::Vector<engine::MenuItem*> menuItems;
    engine::Menu* menu = nullptr;                   // a child
    engine::RefPtr<RVProgressLayer> progressLayer;  // also a child
    UTToastNotification* toast = nullptr;
    UTSoundManager* soundManager = nullptr;
};
