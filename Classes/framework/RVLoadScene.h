#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

// Base of the loading screens: a gradient layer that loads a queue of images in the
// background, counts their arrivals and its own time on screen, and leaves by its own rule.
class RVLoadScene : public engine::LayerGradient {
public:
    static constexpr float kMaxCountedTime = 60.0f;

    RVLoadScene();
    ~RVLoadScene() override;

    using engine::LayerGradient::init;
    virtual bool init(const engine::Color4B& top, const engine::Color4B& bottom);
    virtual bool setupViews();
    virtual void initParams();
    virtual void launchResourcesQueue();
    virtual void loadResources();
    // Once per arrived image (the texture, or null) and once per relaunch (null).
    virtual void loadingCallback(engine::Ref* loaded) = 0;
    virtual void launchNextScene(float elapsedTime) = 0;
    virtual void addResourcesToQueue() = 0;
    virtual void relaunchNextScene(float elapsedTime);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    int getLoadedCount() const { return loadedCount; }
    float getElapsed() const { return elapsed; }
    const std::vector<std::string>& getQueue() const { return queue; }

protected:
    // Starts the background load of one image whose completion calls loadingCallback, unless
    // the screen is gone by then.
    void loadImageGuarded(const std::string& path);

    int loadedCount = 0;
    std::vector<std::string> queue;
    float elapsed = 0;
};
