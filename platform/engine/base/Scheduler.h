#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using SchedulerFunc = std::function<void(float)>;

// Repeat count meaning "until unscheduled".
constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

// Per-frame updates and keyed timers per target, ticked once a frame by the director.
// Updates run first, in ascending priority (ties in order of scheduling), then timers. Work
// scheduled during a tick starts at the next tick. A target that is a Ref is retained while
// its callbacks run. `paused` applies when the target has nothing scheduled yet; after that
// only pauseTarget/resumeTarget change it.
class Scheduler {
public:
    static const int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler();

    // Calls target->update(dt) every frame. Scheduling again only changes the priority.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdateFunc([target](float dt) { target->update(dt); }, target, refOf(target), priority,
                           paused);
    }
    void unscheduleUpdate(void* target);

    // Fires after `delay`, then every `interval`, `repeat` more times (REPEAT_FOREVER for ever).
    // A key already scheduled for the target is replaced with a fresh timer.
    template <class T>
    void schedule(const SchedulerFunc& callback, T* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key) {
        scheduleTimer(callback, target, refOf(target), interval, repeat, delay, paused, key);
    }
    template <class T>
    void schedule(const SchedulerFunc& callback, T* target, float interval, bool paused,
                  const std::string& key) {
        scheduleTimer(callback, target, refOf(target), interval, REPEAT_FOREVER, 0, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    bool isUpdateScheduled(const void* target) const;
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe: runs `fn` on the main thread in the next frame's queue.
    void performFunctionInMainThread(std::function<void()> fn);
    // Runs what the queue holds now; functions queued meanwhile wait for the next call.
    void runFunctionsToPerform();

    void update(float dt);

private:
    struct Timer;
    struct UpdateEntry;
    struct TargetEntry;

    template <class T>
    static Ref* refOf(T* target) {
        if constexpr (std::is_base_of<Ref, T>::value) {
            return target;
        } else {
            return nullptr;
        }
    }

    void scheduleUpdateFunc(SchedulerFunc fn, void* target, Ref* ref, int priority, bool paused);
    void scheduleTimer(const SchedulerFunc& callback, void* target, Ref* ref, float interval,
                       unsigned int repeat, float delay, bool paused, const std::string& key);
    TargetEntry* entryFor(void* target, Ref* ref, bool paused);
    TargetEntry* find(const void* target) const;
    void purgeIfEmpty(const void* target);
    void runUpdates(float dt);
    void runTimers(float dt);

    std::map<const void*, std::unique_ptr<TargetEntry>> _targets;
    std::vector<std::shared_ptr<UpdateEntry>> _updates;  // sorted by priority, then arrival
    std::vector<std::shared_ptr<Timer>> _timers;         // in order of scheduling
    unsigned long _tick = 0;
    bool _ticking = false;

    std::mutex _queueMutex;
    std::vector<std::function<void()>> _functionsToPerform;
};

}  // namespace engine
