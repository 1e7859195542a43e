/*
 * Runs two scenes through a timed handover. Entering the transition enters the incoming scene and
 * schedules finish, which passes the actual swap to the director. If the transition is left early,
 * onExit and cleanup pass the exit on to both scenes instead. The _finished flag separates the two
 * cases: once it is set, these methods leave the scenes alone.
 */
#include "engine/scene/Transition.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"

namespace engine {

namespace {
const char* const kFinishKey = "TransitionScene::finish";
}

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    auto* t = new TransitionScene();
    return finishCreate(t, t->initWithDuration(duration, scene));
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    ENGINE_FAIL_IF(!scene, false, "TransitionScene::initWithDuration: no incoming scene");
    if (!Scene::init()) return false;
    // A negative duration becomes 0.
    _duration = duration > 0 ? duration : 0;
    _inScene = scene;
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (_finished) return;
    // There may be no outgoing scene, and one that is not running is not told to leave.
    if (_outScene && _outScene->isRunning()) _outScene->onExitTransitionDidStart();
    if (!_inScene->isRunning()) _inScene->onEnter();
    scheduleOnce([this](float) { finish(); }, _duration, kFinishKey);
}

void TransitionScene::finish() { Director::getInstance()->finishTransition(this); }

// Left before its end (popped or replaced): neither scene stays running through it.
void TransitionScene::onExit() {
    Scene::onExit();
    if (_finished) return;
    // The running tests keep a scene that has already exited from exiting twice.
    if (_inScene->isRunning()) _inScene->onExit();
    if (_outScene && _outScene->isRunning()) _outScene->onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (_finished) return;
    _inScene->cleanup();
    // An outgoing scene that is still on the director's stack can be shown again, so it keeps its
    // actions and schedules.
    if (_outScene && !Director::getInstance()->isSceneOnStack(_outScene)) _outScene->cleanup();
    // Makes a second cleanup, or a later exit, pass nothing more to the scenes.
    _finished = true;
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* t = new TransitionFade();
    return finishCreate(t, t->initWithDuration(duration, scene, color));
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    _fadeColor = color;
    return true;
}

}  // namespace engine
