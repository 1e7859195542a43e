#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

namespace engine {

// An action that runs over a duration. Time counts from its first step, which is the first
// frame after it was run: that step updates with t = 0 (t = 1 when the duration is 0, which
// finishes it there).
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    float getElapsed() const { return static_cast<float>(_elapsed); }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

    // Progress at `time` seconds into `duration`; frame steps are floats, so a sum that lands
    // within a hair of the end counts as the end.
    static float progress(double time, float duration);
    static bool reached(double time, double end);

protected:
    double _elapsed = 0;
    bool _firstTick = true;
};

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

namespace detail {
inline void collectActions(Vector<FiniteTimeAction*>&) {}
// Null arguments are skipped, so the trailing nullptr of older calling code is harmless.
template <class... Rest>
void collectActions(Vector<FiniteTimeAction*>& list, FiniteTimeAction* action, Rest... rest) {
    if (action) list.pushBack(action);
    collectActions(list, rest...);
}
}  // namespace detail

// An action made of a list of actions; Self gives the length of the whole (listDuration).
// Creating one from no action gives null.
template <class Self>
class ActionList : public ActionInterval {
public:
    static Self* create(const Vector<FiniteTimeAction*>& actions) {
        auto* a = new Self();
        return finishCreate(a, a->init(actions));
    }
    // Takes the list instead of copying it.
    static Self* create(Vector<FiniteTimeAction*>&& actions) {
        auto* a = new Self();
        return finishCreate(a, a->init(std::move(actions)));
    }
    template <class... Rest>
    static Self* create(FiniteTimeAction* first, Rest... rest) {
        Vector<FiniteTimeAction*> list;
        detail::collectActions(list, first, rest...);
        return create(std::move(list));
    }
    static Self* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create(first, second);
    }
    bool init(const Vector<FiniteTimeAction*>& actions) {
        if (actions.empty() || actions.contains(nullptr)) return false;
        _actions = actions;
        return initWithDuration(Self::listDuration(actions));
    }
    bool init(Vector<FiniteTimeAction*>&& actions) {
        if (actions.empty() || actions.contains(nullptr)) return false;
        _actions = std::move(actions);
        return initWithDuration(Self::listDuration(_actions));
    }

    const Vector<FiniteTimeAction*>& getActions() const { return _actions; }

protected:
    // A list of clones (or reverses) of every action, in the given order; null when one
    // action gives none.
    template <class It, class Make>
    static Self* makeFrom(It begin, It end, Make make) {
        Vector<FiniteTimeAction*> made;
        for (It it = begin; it != end; ++it) {
            FiniteTimeAction* a = make(*it);
            if (!a) return nullptr;
            made.pushBack(a);
        }
        return create(std::move(made));
    }

    Vector<FiniteTimeAction*> _actions;
};

// Runs its actions one after the other; each starts (and reads its start values) when the one
// before it has ended. Instant actions between them run in order in the same step.
class Sequence : public ActionList<Sequence> {
public:
    static float listDuration(const Vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    size_t _finished = 0;          // children that ran to their end in this run
    bool _currentStarted = false;  // the child at _finished has been started
};

// Runs its actions together, all started at once; lasts as long as the longest.
class Spawn : public ActionList<Spawn> {
public:
    static float listDuration(const Vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<bool> _ended;
};

// Runs an action a number of times back to back; each pass restarts it from the target's
// state at that moment.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

    FiniteTimeAction* getInnerAction() const { return _inner; }
    unsigned int getTimes() const { return _times; }

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefPtr<FiniteTimeAction> _inner;
    unsigned int _times = 0;
    unsigned int _passesDone = 0;
    bool _passStarted = false;
};

// Runs an interval action again and again until stopped; time left over at the end of a pass
// goes to the next one. Its duration is one pass.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);

    ActionInterval* getInnerAction() const { return _inner; }

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

private:
    RefPtr<ActionInterval> _inner;
};

}  // namespace engine
