#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene that hands over from the scene it covers (outgoing) to its incoming scene. When it
// becomes running it enters the incoming scene at once; after its duration the outgoing scene
// exits and the incoming scene takes the transition's place on the stack. Input reaches
// neither while it runs.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    virtual bool initWithDuration(float duration, Scene* scene);

    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }
    bool isFinished() const { return _finished; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The director names the outgoing scene before the transition enters.
    void setOutScene(Scene* scene) { _outScene = scene; }
    void markFinished() { _finished = true; }

protected:
    virtual void finish();

    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
    float _duration = 0;
    bool _finished = false;
};

// Fades the outgoing scene out to a colour and the incoming one in from it.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    virtual bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    using TransitionScene::initWithDuration;

    const Color3B& getFadeColor() const { return _fadeColor; }

private:
    Color3B _fadeColor = Color3B::BLACK;
};

}  // namespace engine
