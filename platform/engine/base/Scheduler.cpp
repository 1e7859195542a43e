/*
 * Runs per-frame updates and keyed interval timers for targets. Each target has one TargetEntry,
 * which holds its pause flag, its update and its timers by key, while _updates and _timers list
 * the same shared entries in running order. Unscheduling flags an entry as removed and detaches it
 * from its target; the lists are swept later, so callbacks can schedule and unschedule freely
 * during a tick. A tick runs the updates in ascending priority, then the timers in the order they
 * were scheduled. Queued functions are separate and run only through runFunctionsToPerform.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Fixed steps such as 1/60 s must add up to an interval exactly as a person would count them.
constexpr double kTimeSlack = 1e-5;

template <class Entry>
void dropRemoved(std::vector<std::shared_ptr<Entry>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return e->removed; }), list.end());
}
}  // namespace

// The delay, when positive, takes the place of the first interval: delay 2 and interval 1 fire at
// about 2 s, 3 s, 4 s. repeat counts the firings after the first, so 0 fires once.
struct Scheduler::Timer {
    SchedulerFunc fn;
    void* target = nullptr;
    std::string key;
    double interval = 0;
    double delay = 0;
    bool waitingForDelay = false;
    unsigned int repeat = 0;
    unsigned int fired = 0;
    double elapsed = 0;
    unsigned long bornTick = 0;
    bool removed = false;
};

struct Scheduler::UpdateEntry {
    SchedulerFunc fn;
    void* target = nullptr;
    int priority = 0;
    unsigned long bornTick = 0;
    bool removed = false;
};

// Exists only while the target has an update or a timer; the pause flag is lost with it. ref is
// borrowed and retained just around a callback.
struct Scheduler::TargetEntry {
    void* target = nullptr;
    Ref* ref = nullptr;
    bool paused = false;
    std::shared_ptr<UpdateEntry> update;
    std::map<std::string, std::shared_ptr<Timer>> timers;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

Scheduler::TargetEntry* Scheduler::find(const void* target) const {
    auto it = _targets.find(target);
    return it == _targets.end() ? nullptr : it->second.get();
}

// paused counts only when the entry is new; a target already known keeps its present state.
Scheduler::TargetEntry* Scheduler::entryFor(void* target, Ref* ref, bool paused) {
    TargetEntry* e = find(target);
    if (!e) {
        auto created = std::make_unique<TargetEntry>();
        created->target = target;
        created->paused = paused;
        e = created.get();
        _targets[target] = std::move(created);
    }
    if (ref) e->ref = ref;
    return e;
}

// May free the entry, so callers must not use a TargetEntry pointer after this.
void Scheduler::purgeIfEmpty(const void* target) {
    TargetEntry* e = find(target);
    if (e && !e->update && e->timers.empty()) _targets.erase(target);
}

void Scheduler::scheduleUpdateFunc(SchedulerFunc fn, void* target, Ref* ref, int priority, bool paused) {
    if (!target) return;
    TargetEntry* e = entryFor(target, ref, paused);
    if (e->update) {
        // Same priority keeps the existing function; a different one replaces the entry, since its
        // place in the list changes.
        if (e->update->priority == priority) return;
        e->update->removed = true;
    }
    auto entry = std::make_shared<UpdateEntry>();
    entry->fn = std::move(fn);
    entry->target = target;
    entry->priority = priority;
    // Marks an entry made during a tick so that this tick skips it; 0 is for those made between
    // ticks.
    entry->bornTick = _ticking ? _tick : 0;
    e->update = entry;
    // The search needs _updates sorted by priority. Inserting after equal priorities keeps them in
    // scheduling order.
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                [](int p, const std::shared_ptr<UpdateEntry>& u) { return p < u->priority; });
    _updates.insert(pos, entry);
}

void Scheduler::unscheduleUpdate(void* target) {
    TargetEntry* e = find(target);
    if (!e || !e->update) return;
    e->update->removed = true;
    e->update.reset();
    // During a tick the flagged entry stays until runUpdates sweeps the list.
    if (!_ticking) dropRemoved(_updates);
    purgeIfEmpty(target);
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    TargetEntry* e = find(target);
    return e && e->update;
}

void Scheduler::scheduleTimer(const SchedulerFunc& callback, void* target, Ref* ref, float interval,
                              unsigned int repeat, float delay, bool paused, const std::string& key) {
    ENGINE_FAIL_IF(!target || key.empty(), , "Scheduler::schedule: a timer needs a target and a key");
    TargetEntry* e = entryFor(target, ref, paused);
    auto timer = std::make_shared<Timer>();
    timer->fn = callback;
    timer->target = target;
    timer->key = key;
    // A negative interval becomes 0, which fires on every tick.
    timer->interval = std::max(0.0f, interval);
    timer->delay = delay;
    timer->waitingForDelay = delay > 0;
    timer->repeat = repeat;
    timer->bornTick = _ticking ? _tick : 0;
    auto& slot = e->timers[key];
    // Scheduling a key again replaces its timer, and the time already elapsed starts over.
    if (slot) slot->removed = true;
    slot = timer;
    _timers.push_back(timer);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    TargetEntry* e = find(target);
    if (!e) return;
    auto it = e->timers.find(key);
    if (it == e->timers.end()) return;
    it->second->removed = true;
    e->timers.erase(it);
    purgeIfEmpty(target);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    TargetEntry* e = find(target);
    return e && e->timers.count(key) > 0;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    TargetEntry* e = find(target);
    if (!e) return;
    for (auto& kv : e->timers) kv.second->removed = true;
    e->timers.clear();
    if (e->update) {
        e->update->removed = true;
        e->update.reset();
    }
    purgeIfEmpty(target);
}

void Scheduler::unscheduleAll() {
    // The director's own updates (actions) stay.
    std::vector<void*> targets;
    // Collected first because unscheduling erases from _targets, which would break a loop over it.
    for (auto& kv : _targets) targets.push_back(kv.second->target);
    for (void* t : targets) {
        TargetEntry* e = find(t);
        // A target with a system-priority update keeps that update but loses its timers.
        if (e && e->update && e->update->priority == PRIORITY_SYSTEM) {
            for (auto& kv : e->timers) kv.second->removed = true;
            e->timers.clear();
            continue;
        }
        unscheduleAllForTarget(t);
    }
}

void Scheduler::pauseTarget(void* target) {
    if (TargetEntry* e = find(target)) e->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    if (TargetEntry* e = find(target)) e->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    TargetEntry* e = find(target);
    return e && e->paused;
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(_queueMutex);
    _functionsToPerform.push_back(std::move(fn));
}

void Scheduler::runFunctionsToPerform() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        // Taken out under the lock and run without it, so a function may queue another; that one
        // waits for the next call.
        now.swap(_functionsToPerform);
    }
    for (auto& fn : now) fn();
}

void Scheduler::runUpdates(float dt) {
    // Callbacks may insert into _updates, so the loop walks a copy, whose shared pointers also
    // keep removed entries alive.
    std::vector<std::shared_ptr<UpdateEntry>> snapshot = _updates;
    for (auto& u : snapshot) {
        if (u->removed || u->bornTick == _tick) continue;
        TargetEntry* e = find(u->target);
        if (!e || e->paused) continue;
        RefGuard guard(e->ref);
        u->fn(dt);
    }
    dropRemoved(_updates);
}

void Scheduler::runTimers(float dt) {
    std::vector<std::shared_ptr<Timer>> snapshot = _timers;
    for (auto& t : snapshot) {
        if (t->removed || t->bornTick == _tick) continue;
        TargetEntry* e = find(t->target);
        // Skipped before time is added, so a paused timer resumes where it stopped.
        if (!e || e->paused) continue;
        t->elapsed += dt;
        double due = t->waitingForDelay ? t->delay : t->interval;
        // Six steps of 1/60 may sum to slightly under 0.1; the slack makes a 0.1 s timer fire on
        // the sixth step, not the seventh.
        if (t->elapsed + kTimeSlack < due) continue;
        float passed = static_cast<float>(t->elapsed);
        // The excess is not carried over: with interval 0.1 and steps of 0.04 it fires on the
        // third step, passes 0.12 and counts from zero again. A timer fires at most once per tick.
        t->elapsed = 0;
        t->waitingForDelay = false;
        ++t->fired;
        // With repeat 2, fired reaches 3 on the third call, and only then is 3 > 2 true.
        bool finished = t->repeat != REPEAT_FOREVER && t->fired > t->repeat;
        {
            // The callback may erase the target's entry, so e is not used after the call.
            RefGuard guard(e->ref);
            t->fn(passed);
        }
        // The callback may have unscheduled or re-armed this key; only a timer still in its slot ends.
        if (finished && !t->removed) unschedule(t->key, t->target);
    }
    dropRemoved(_timers);
}

void Scheduler::update(float dt) {
    // Advanced before either pass, so a timer scheduled by an update callback carries this tick's
    // number and first counts time on the next tick.
    ++_tick;
    _ticking = true;
    runUpdates(dt);
    runTimers(dt);
    _ticking = false;
}

}  // namespace engine
