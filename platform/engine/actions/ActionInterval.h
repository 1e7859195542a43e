#pragma once

#include "engine/actions/Action.h"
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

// Runs its actions one after the other; each starts (and reads its start values) when the one
// before it has ended. Instant actions between them run in order in the same step.
// Creating one from no action gives null.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        Vector<FiniteTimeAction*> list;
        detail::collectActions(list, first, rest...);
        return create(list);
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(const Vector<FiniteTimeAction*>& actions);

    const Vector<FiniteTimeAction*>& getActions() const { return _actions; }

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Vector<FiniteTimeAction*> _actions;
    size_t _finished = 0;           // children that ran to their end in this run
    bool _currentStarted = false;  // the child at _finished has been started
};

// Runs its actions together, all started at once; lasts as long as the longest.
// Creating one from no action gives null.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        Vector<FiniteTimeAction*> list;
        detail::collectActions(list, first, rest...);
        return create(list);
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(const Vector<FiniteTimeAction*>& actions);

    const Vector<FiniteTimeAction*>& getActions() const { return _actions; }

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Vector<FiniteTimeAction*> _actions;
    std::vector<bool> _ended;
};

// Runs an action a number of times back to back; each pass restarts it from the target's
// state at that moment.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    FiniteTimeAction* getInnerAction() const { return _inner; }
    unsigned int getTimes() const { return _times; }

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* _inner = nullptr;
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
    ~RepeatForever() override;

    ActionInterval* getInnerAction() const { return _inner; }

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

private:
    ActionInterval* _inner = nullptr;
};

}  // namespace engine
