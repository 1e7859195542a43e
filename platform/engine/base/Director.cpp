#include "engine/base/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/ResetHooks.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes freed late in the process still reach the scheduler.
    static Director* instance = lastingInstance(new Director(), "Director", [](Director* d) { d->reset(); });
    return instance;
}

Director::Director()
    : _scheduler(new Scheduler()),
      _actionManager(new ActionManager()),
      _eventDispatcher(new EventDispatcher()) {
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
}

Director::~Director() {
    reset();
    delete _eventDispatcher;
    delete _actionManager;
    delete _scheduler;
}

void Director::setOpenGLView(GLView* view) { assignRetained(_view, view); }

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : Size::ZERO; }

Size Director::getWinSizeInPixels() const { return getWinSize() * _contentScaleFactor; }

Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2::ZERO; }

void Director::setContentScaleFactor(float scale) {
    if (!(scale > 0)) {
        log("Director::setContentScaleFactor: ignoring scale %f", scale);
        return;
    }
    _contentScaleFactor = scale;
}

void Director::setAnimationInterval(double interval) {
    if (!(interval > 0)) {
        log("Director::setAnimationInterval: ignoring interval %f", interval);
        return;
    }
    _animationInterval = interval;
}

Scene* Director::getRunningScene() const { return _scenes.empty() ? nullptr : _scenes.back(); }

void Director::request(Op op, Scene* scene, int level) {
    if (scene) scene->retain();
    _requests.push_back({op, scene, level});
}

void Director::runWithScene(Scene* scene) { requestScene(Op::RUN, scene, "runWithScene"); }

void Director::pushScene(Scene* scene) { requestScene(Op::PUSH, scene, "pushScene"); }

void Director::replaceScene(Scene* scene) { requestScene(Op::REPLACE, scene, "replaceScene"); }

void Director::requestScene(Op op, Scene* scene, const char* caller) {
    if (!scene) {
        log("Director::%s: no scene", caller);
        return;
    }
    request(op, scene, 0);
}

void Director::popScene() { request(Op::POP, nullptr, 0); }

void Director::popToSceneStackLevel(int level) { request(Op::POP_TO_LEVEL, nullptr, level); }

void Director::end() { request(Op::END, nullptr, 0); }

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
    RefGuard guard(scene);
    _scenes.eraseObject(scene);
    scene->cleanup();
}

void Director::popOne() {
    Scene* top = getRunningScene();
    if (!top) {
        log("Director::popScene: the scene stack is empty");
        return;
    }
    RefGuard guard(top);
    exitTop();
    removeScene(top);
    if (_scenes.empty()) {
        purge();
        return;
    }
    enterTop();
}

void Director::apply(const Request& r) {
    // A transition keeps the outgoing scene running until it finishes.
    auto* transition = dynamic_cast<TransitionScene*>(r.scene);
    // A scene on the stack twice would be popped from the wrong place.
    Scene* incoming = transition ? transition->getInScene() : r.scene;
    if ((r.scene && _scenes.contains(r.scene)) || (incoming && _scenes.contains(incoming))) {
        log("Director: the scene is already on the stack");
        return;
    }
    switch (r.op) {
        case Op::RUN:
            if (!_scenes.empty()) {
                log("Director::runWithScene: a scene is already running; use replaceScene");
                return;
            }
            _scenes.pushBack(r.scene);
            enterTop();
            break;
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
    std::vector<Request> now;
    now.swap(_requests);
    for (size_t i = 0; i < now.size(); ++i) {
        if (!_ended) apply(now[i]);
        if (now[i].scene) now[i].scene->release();
    }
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
    applyRequests();
    _scheduler->runFunctionsToPerform();
    _scheduler->update(dt);
    AutoreleasePool::getInstance()->clear();
}

void Director::reset() {
    for (auto& r : _requests)
        if (r.scene) r.scene->release();
    _requests.clear();
    removeAllScenes();
    _actionManager->removeAllActions();
    _scheduler->reset();
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
    _eventDispatcher->reset();
    safeRelease(_view);
    _contentScaleFactor = 1.0f;
    _ended = false;
    _exitHook = nullptr;
    _animationInterval = 1.0 / 60;
    _animating = true;
    _deltaTime = 0;
    _totalFrames = 0;
    _totalTime = 0;
}

}  // namespace engine
