/*
 * Runs the frame and keeps the stack of scenes, whose last element is the running one. Calls such
 * as pushScene or end only queue a request, which mainLoop applies at the start of a frame, so a
 * scene is not torn down beneath its own callback. Stack changes are built from exitTop,
 * removeScene and enterTop. A TransitionScene stands on the stack for its incoming scene until
 * finishTransition swaps them. Once purge has set _ended, mainLoop does nothing.
 */
#include "engine/base/Director.h"

#include "PlatformInstances.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

Director* Director::getInstance() {
    return sharedInstance<PlatformInstances, Director>([] { return new Director(); });
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()) {
    // The scheduler drives the action manager, so mainLoop needs no call of its own for actions.
    _scheduler->scheduleUpdate(_actionManager.get(), Scheduler::PRIORITY_SYSTEM, false);
}

Director::~Director() {
    _requests.clear();
    // Not purge, which would also call the exit hook.
    removeAllScenes();
    // What these hold may be the last hold on nodes, whose destructors reach all three: empty
    // them while all three are there, then free them.
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    _scheduler->unscheduleAll();
    _eventDispatcher.reset();
    _actionManager.reset();
    _scheduler.reset();
}

void Director::setOpenGLView(GLView* view) { _view = view; }

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : Size::ZERO; }

Size Director::getWinSizeInPixels() const { return getWinSize() * _contentScaleFactor; }

Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2::ZERO; }

void Director::setContentScaleFactor(float scale) {
    // Written as a negated test so that NaN is ignored too.
    ENGINE_FAIL_IF(!(scale > 0), , "Director::setContentScaleFactor: ignoring scale %f", scale);
    _contentScaleFactor = scale;
}

void Director::setAnimationInterval(double interval) {
    ENGINE_FAIL_IF(!(interval > 0), , "Director::setAnimationInterval: ignoring interval %f", interval);
    _animationInterval = interval;
}

Scene* Director::getRunningScene() const { return _scenes.empty() ? nullptr : _scenes.back(); }

void Director::request(Op op, Scene* scene, int level) { _requests.push_back({op, scene, level}); }

void Director::runWithScene(Scene* scene) { requestScene(Op::RUN, scene, "runWithScene"); }

void Director::pushScene(Scene* scene) { requestScene(Op::PUSH, scene, "pushScene"); }

void Director::replaceScene(Scene* scene) { requestScene(Op::REPLACE, scene, "replaceScene"); }

void Director::requestScene(Op op, Scene* scene, const char* caller) {
    ENGINE_FAIL_IF(!scene, , "Director::%s: no scene", caller);
    request(op, scene, 0);
}

void Director::popScene() { request(Op::POP, nullptr, 0); }

void Director::popToSceneStackLevel(int level) { request(Op::POP_TO_LEVEL, nullptr, level); }

void Director::end() { request(Op::END, nullptr, 0); }

// The isRunning test makes this a no-op when the top scene has already been exited; enterTop
// mirrors it.
void Director::exitTop() {
    Scene* top = getRunningScene();
    if (top && top->isRunning()) {
        top->onExitTransitionDidStart();
        top->onExit();
    }
}

void Director::enterTop() {
    Scene* top = getRunningScene();
    if (top && !top->isRunning()) {
        top->onEnter();
        top->onEnterTransitionDidFinish();
    }
}

void Director::removeScene(Scene* scene) {
    // The stack may hold the last reference; without the guard eraseObject could free the scene
    // before its cleanup.
    RefGuard guard(scene);
    _scenes.eraseObject(scene);
    scene->cleanup();
}

// With A below B, B leaves and A is entered again. Popping the only scene ends the director
// through purge.
void Director::popOne() {
    Scene* top = getRunningScene();
    ENGINE_FAIL_IF(!top, , "Director::popScene: the scene stack is empty");
    RefGuard guard(top);
    exitTop();
    removeScene(top);
    if (_scenes.empty()) {
        purge();
        return;
    }
    enterTop();
}

// POP, POP_TO_LEVEL and END carry no scene, so the cast yields null and the stack check lets them
// through.
void Director::apply(const Request& r) {
    // A transition keeps the outgoing scene running until it finishes.
    auto* transition = dynamic_cast<TransitionScene*>(r.scene.get());
    // A scene on the stack twice would be popped from the wrong place.
    Scene* incoming = transition ? transition->getInScene() : r.scene.get();
    ENGINE_FAIL_IF((r.scene && _scenes.contains(r.scene)) || (incoming && _scenes.contains(incoming)), ,
                   "Director::apply: the scene is already on the stack");
    switch (r.op) {
        case Op::RUN:
            ENGINE_FAIL_IF(!_scenes.empty(), ,
                           "Director::runWithScene: a scene is already running; use replaceScene");
            _scenes.pushBack(r.scene);
            enterTop();
            break;
        // Under a transition the covered scene is not exited here; finishTransition does that
        // later.
        case Op::PUSH: {
            Scene* out = getRunningScene();
            if (!transition) exitTop();
            _scenes.pushBack(r.scene);
            if (transition) transition->setOutScene(out);
            enterTop();
            break;
        }
        case Op::REPLACE: {
            Scene* out = getRunningScene();
            // popBack may drop the last reference, yet out is still used below. With a transition,
            // its exit and cleanup are left to finishTransition.
            RefGuard guard(out);
            if (out) {
                if (!transition) exitTop();
                _scenes.popBack();
                if (!transition) out->cleanup();
            }
            _scenes.pushBack(r.scene);
            if (transition) transition->setOutScene(out);
            enterTop();
            break;
        }
        case Op::POP:
            popOne();
            break;
        // With four scenes, level 2 exits the top, removes two and enters the second. A level at
        // or above the current depth does nothing; 0 or less ends the director.
        case Op::POP_TO_LEVEL: {
            if (r.level <= 0) {
                purge();
                return;
            }
            if (_scenes.size() <= static_cast<size_t>(r.level)) return;
            exitTop();
            while (_scenes.size() > static_cast<size_t>(r.level)) removeScene(_scenes.back());
            enterTop();
            break;
        }
        case Op::END:
            purge();
            break;
    }
}

void Director::applyRequests() {
    // Swapped out so that requests made by scene callbacks during the loop wait for the next frame
    // instead of changing the vector being walked. Requests that follow an END are dropped.
    std::vector<Request> now;
    now.swap(_requests);
    for (const Request& r : now)
        if (!_ended) apply(r);
}

void Director::finishTransition(TransitionScene* transition) {
    if (getRunningScene() != transition) return;
    RefGuard guard(transition);
    Scene* in = transition->getInScene();
    RefGuard inGuard(in);
    Scene* out = transition->getOutScene();
    if (out) {
        RefGuard outGuard(out);
        if (out->isRunning()) {
            out->onExitTransitionDidStart();
            out->onExit();
        }
        // After a push, out is still on the stack and keeps its state for the later pop. After a
        // replace it is gone from there, so it is cleaned up now.
        if (!_scenes.contains(out)) out->cleanup();
    }
    transition->markFinished();
    exitTop();
    removeScene(transition);
    if (in) {
        _scenes.pushBack(in);
        in->onEnterTransitionDidFinish();
    }
    enterTop();
}

void Director::removeAllScenes() {
    exitTop();
    while (!_scenes.empty()) removeScene(_scenes.back());
}

void Director::purge() {
    removeAllScenes();
    _ended = true;
    if (_exitHook) _exitHook();
}

void Director::mainLoop(float dt) {
    if (_ended || !_animating) return;
    if (dt < 0) {
        log("Director::mainLoop: negative frame time %f taken as 0", dt);
        dt = 0;
    }
    _deltaTime = dt;
    ++_totalFrames;
    _totalTime += dt;
    // Time has already moved, so scenes entered here see this frame's total. The pool is drained
    // last, which keeps objects autoreleased during the frame alive until its end.
    applyRequests();
    _scheduler->runFunctionsToPerform();
    _scheduler->update(dt);
    AutoreleasePool::getInstance()->clear();
}

}  // namespace engine
