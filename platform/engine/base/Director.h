#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/base/Vector.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;
class TransitionScene;
namespace detail {
template <class T>
class SharedSlot;
}

// The one director: scene stack, the frame loop and the shared scheduler, action manager and
// event dispatcher. Scene changes are requests applied at the start of the next frame, in order.
class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // Null until one is set (the host's or the game's).
    GLView* getOpenGLView() const { return _view.get(); }
    void setOpenGLView(GLView* view);
    // Design points; zero without a view.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getContentScaleFactor() const { return _contentScaleFactor; }
    void setContentScaleFactor(float scale);

    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    void popScene();
    void popToRootScene() { popToSceneStackLevel(1); }
    // Pops until `level` scenes are left; 0 ends the director.
    void popToSceneStackLevel(int level);
    // Null until the first frame after runWithScene.
    Scene* getRunningScene() const;
    size_t getSceneCount() const { return _scenes.size(); }
    bool isSceneOnStack(Scene* scene) const { return _scenes.contains(scene); }

    // Exits every scene at the next frame, then calls the exit hook; frames do nothing after.
    void end();
    void setExitHook(std::function<void()> hook) { _exitHook = std::move(hook); }
    bool hasEnded() const { return _ended; }

    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return _animationInterval; }
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    // One frame: pending scene changes, the main-thread queue, the scheduler, the autorelease pool.
    void mainLoop(float dt);
    float getDeltaTime() const { return _deltaTime; }
    unsigned int getTotalFrames() const { return _totalFrames; }
    // Seconds of frame time run since the start.
    double getTotalTime() const { return _totalTime; }

    // A transition ran its course: its incoming scene takes its place without entering again.
    void finishTransition(TransitionScene* transition);

private:
    enum class Op { RUN, PUSH, REPLACE, POP, POP_TO_LEVEL, END };
    struct Request {
        Op op;
        RefPtr<Scene> scene;
        int level;
    };

    Director();
    ~Director();
    friend class detail::SharedSlot<Director>;
    void request(Op op, Scene* scene, int level);
    void requestScene(Op op, Scene* scene, const char* caller);
    void applyRequests();
    void apply(const Request& r);
    void enterTop();
    void exitTop();
    void popOne();
    void purge();
    void removeScene(Scene* scene);
    void removeAllScenes();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    RefPtr<GLView> _view;
    float _contentScaleFactor = 1.0f;

    Vector<Scene*> _scenes;
    std::vector<Request> _requests;
    bool _ended = false;
    std::function<void()> _exitHook;

    double _animationInterval = 1.0 / 60;
    bool _animating = true;
    float _deltaTime = 0;
    unsigned int _totalFrames = 0;
    double _totalTime = 0;
};

}  // namespace engine
