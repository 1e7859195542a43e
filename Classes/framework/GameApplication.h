#pragma once

#include <memory>

#include "engine/base/Application.h"

class PomkinStoreEventHandler;

// The game's application object: wires the catalogue, inventory, view, resources and first
// screen together at launch, and stops and resumes the frame loop and music around background.
class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    // Content scale for a frame wider than the design height, by screen density; 0 keeps the
    // engine's scale.
    static float contentScaleFor(float frameWidth, int dpi);

private:
    void giveFirstLaunchGift();
    void setUpView();

    std::unique_ptr<PomkinStoreEventHandler> _storeEventHandler;
};
