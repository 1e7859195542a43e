/*
 * Turns frame time into progress, and combines actions in order, in parallel or repeatedly.
 * ActionInterval::step() adds up time and calls update() with a t from 0 to 1; Sequence, Spawn and
 * Repeat convert that t back into seconds and update their children themselves. RepeatForever
 * instead steps its child, which then keeps its own time. A child's callback may stop or restart
 * its container, so the containers compare _runId after such calls and leave at once if it has
 * changed.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Far below a frame; absorbs the rounding of summed float steps.
constexpr double kEndTolerance = 1e-5;

// Eased progress may overshoot: 1.09 becomes 1 and -0.09 becomes 0, so the containers do not run
// past their ends.
double clampUnit(float t) { return std::isnan(t) ? 0.0 : std::min(1.0, std::max(0.0, double(t))); }
}  // namespace

// ActionInterval

bool ActionInterval::initWithDuration(float duration) {
    _duration = duration > 0 ? duration : 0;  // also turns NaN into 0
    return true;
}

float ActionInterval::progress(double time, float duration) {
    // A duration of 0 is handled before the division and counts as complete. Otherwise 0.5 seconds
    // into 2 gives 0.25.
    if (duration <= 0 || reached(time, duration)) return 1;
    if (time <= 0) return 0;
    return static_cast<float>(time / duration);
}

bool ActionInterval::reached(double time, double end) { return time >= end - kEndTolerance; }

// Until the first step has run the action is not done, even with a duration of 0, so its final
// update is not skipped.
bool ActionInterval::isDone() const { return !_firstTick && reached(_elapsed, _duration); }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _firstTick = true;
}

void ActionInterval::step(float dt) {
    if (_firstTick) {
        _firstTick = false;
        // The first step ignores dt, since that time passed before the action began.
        _elapsed = 0;
    } else if (dt > 0) {
        // A negative or NaN dt adds nothing. The sum may run past the duration; RepeatForever
        // takes its leftover from that excess.
        _elapsed += dt;
    }
    // Comes last because update() may run callbacks that stop or restart this action.
    update(progress(_elapsed, _duration));
}

ActionInterval* ActionInterval::reverse() const { return reverseUnsupported("ActionInterval"); }

// DelayTime

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime();
    return finishCreate(a, a->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const { return create(_duration); }

DelayTime* DelayTime::reverse() const { return create(_duration); }

// Sequence

namespace {
FiniteTimeAction* cloneOf(FiniteTimeAction* a) { return a->clone(); }
FiniteTimeAction* reverseOf(FiniteTimeAction* a) { return a->reverse(); }
}  // namespace

float Sequence::listDuration(const Vector<FiniteTimeAction*>& actions) {
    // Summed in double so that many short float durations do not pile up rounding error.
    double total = 0;
    for (FiniteTimeAction* a : actions) total += a->getDuration();
    return static_cast<float>(total);
}

Sequence* Sequence::clone() const { return makeFrom(_actions.begin(), _actions.end(), cloneOf); }

Sequence* Sequence::reverse() const {
    // Walks the list backwards and reverses each child: A, B becomes reversed B, then reversed A.
    return makeFrom(_actions.data().rbegin(), _actions.data().rend(), reverseOf);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child is started here; update() starts each one when its turn comes.
    _finished = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Only the running child needs stopping, as update() has already stopped the finished ones.
    if (_currentStarted && _finished < _actions.size()) _actions.at(_finished)->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

// Children of 1, 0 and 2 seconds make 3 seconds. At t = 0.5 now is 1.5: the first ends at 1 and is
// completed, the instant one also ends at 1 and runs, and the third gets progress 0.5 / 2 = 0.25.
// Finished children are not run again if an eased t falls back; the current one then gets 0.
void Sequence::update(float t) {
    const double now = clampUnit(t) * _duration;
    const unsigned int run = _runId;
    double start = 0;
    for (size_t i = 0; i < _finished; ++i) start += _actions.at(i)->getDuration();
    while (_finished < _actions.size()) {
        FiniteTimeAction* current = _actions.at(_finished);
        if (!_currentStarted) {
            // Set before the call, so that a stop() made during the start also reaches this child.
            _currentStarted = true;
            current->startWithTarget(_target);
        }
        const double end = start + current->getDuration();
        if (!reached(now, end)) {
            current->update(progress(now - start, current->getDuration()));
            return;
        }
        // The child gets exactly 1 however far the frame went past its end.
        current->update(1);
        if (_runId != run) return;  // a callback stopped or restarted us
        // Reached only while the run is still the same; after a restart, the increment below would
        // skip the new run's first child.
        current->stop();
        _currentStarted = false;
        ++_finished;
        start = end;
    }
}

// Spawn

float Spawn::listDuration(const Vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* a : actions) longest = std::max(longest, a->getDuration());
    return longest;
}

Spawn* Spawn::clone() const { return makeFrom(_actions.begin(), _actions.end(), cloneOf); }

// Keeps the order and adds no delays: a 1 second child beside a 3 second one still runs in the
// first second.
Spawn* Spawn::reverse() const { return makeFrom(_actions.begin(), _actions.end(), reverseOf); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // One flag per child, set up before any child starts, because stop() goes by these flags.
    _ended.assign(_actions.size(), false);
    for (FiniteTimeAction* a : _actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < _ended.size(); ++i)
        if (!_ended[i]) _actions.at(i)->stop();
    // Empty flags mean not running: a second stop() reaches no child, and the loop in update()
    // ends.
    _ended.clear();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = clampUnit(t) * _duration;
    const unsigned int run = _runId;
    for (size_t i = 0; i < _actions.size() && i < _ended.size(); ++i) {
        if (_ended[i]) continue;
        FiniteTimeAction* a = _actions.at(i);
        if (!reached(now, a->getDuration())) {
            a->update(progress(now, a->getDuration()));
            if (_runId != run) return;
            continue;
        }
        a->update(1);
        // After a stop() the flags are empty and the child is already stopped, so writing
        // _ended[i] would go out of bounds.
        if (_runId != run) return;
        a->stop();
        _ended[i] = true;
    }
}

// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    auto* a = new Repeat();
    return finishCreate(a, a->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) return false;
    _inner = action;
    _times = times;
    // With times = 0 the duration is 0 and update() never starts the inner action.
    return initWithDuration(static_cast<float>(double(action->getDuration()) * times));
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* inner = _inner->clone();
    return inner ? create(inner, _times) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* inner = _inner->reverse();
    return inner ? create(inner, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _passesDone = 0;
    _passStarted = false;
}

void Repeat::stop() {
    if (_passStarted) _inner->stop();
    _passStarted = false;
    ActionInterval::stop();
}

// Three passes of 2 seconds last 6. At t = 0.75 now is 4.5: two passes are completed, and the
// third, starting at 4, gets 0.5 / 2 = 0.25. An inner action of no duration runs all its passes in
// one update.
void Repeat::update(float t) {
    const double now = clampUnit(t) * _duration;
    const double pass = _inner->getDuration();
    const unsigned int run = _runId;
    while (_passesDone < _times) {
        if (!_passStarted) {
            _passStarted = true;
            _inner->startWithTarget(_target);
        }
        // Multiplied afresh for each pass, so rounding does not build up over many passes.
        const double start = _passesDone * pass;
        if (!reached(now, start + pass)) {
            _inner->update(progress(now - start, _inner->getDuration()));
            return;
        }
        _inner->update(1);
        if (_runId != run) return;
        _inner->stop();
        _passStarted = false;
        ++_passesDone;
    }
}

// RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* a = new RepeatForever();
    return finishCreate(a, a->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) return false;
    _inner = action;
    return initWithDuration(action->getDuration());
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* inner = _inner->clone();
    return inner ? create(inner) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* inner = _inner->reverse();
    return inner ? create(inner) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    const unsigned int run = _runId;
    _inner->step(dt);
    while (_runId == run && _inner->isDone()) {
        // Read before the restart sets the elapsed time to 0. A 1 second pass that reached 1.25
        // leaves 0.25 for the next; a leftover longer than a pass goes round the loop again.
        const double leftover = double(_inner->getElapsed()) - _inner->getDuration();
        _inner->stop();
        _inner->startWithTarget(_target);
        if (_inner->getDuration() <= 0) return;  // an instant pass runs once a frame
        // The first step after a start ignores its dt, so without this one the leftover would be
        // lost.
        _inner->step(0);                         // the new pass's first tick
        if (_runId != run || leftover <= 0) return;
        _inner->step(static_cast<float>(leftover));
    }
}

}  // namespace engine
