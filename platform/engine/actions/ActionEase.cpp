/*
 * Warps the progress of another interval action along a curve. The time stepping is inherited:
 * ActionInterval turns frame time into a t from 0 to 1, update() passes it through the virtual
 * ease(), and the result goes to the inner action's update(). The inner action is started and
 * stopped with the wrapper but is not stepped by it, so its own elapsed time stays at 0. Every
 * concrete class adds a create(), a clone() and a reverse() around its formula, all built on the
 * makeEase and reverseWith helpers.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

// The params choose the init overload: with a rate or period it is the one of EaseRateAction or
// EaseElastic, and with none it is ActionEase's. The null check comes before the allocation, so a
// null inner action creates nothing. The clone() methods rely on this check when the inner clone
// is null.
template <class E, class... Params>
E* makeEase(ActionInterval* inner, Params... params) {
    ENGINE_FAIL_IF(!inner, nullptr, "ActionEase::create: no action to ease");
    auto* e = new E();
    return finishCreate(e, e->initWithAction(inner, params...));
}

// Reverses with the given maker, or gives null when the inner action has no reverse.
template <class Make>
auto reverseWith(ActionInterval* inner, Make make) -> decltype(make(inner)) {
    // Checked before make runs, so an inner action without a reverse does not go on to trip the
    // failure check in makeEase.
    ActionInterval* reversed = inner->reverse();
    return reversed ? make(reversed) : nullptr;
}

// NaN also fails the comparison and takes the default. The elastic curves divide by the period, so
// it must stay above 0.
float elasticPeriod(float period) { return period > 0 ? period : EaseElastic::DEFAULT_PERIOD; }

// Four parabolas of equal steepness, 7.5625 being 2.75 squared, that meet at height 1. Their low
// points are 0, 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: t becomes about
// -0.0455, and 7.5625 * t * t + 0.75 gives 0.765625.
float bounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

// ActionEase

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    _inner = action;
    // The duration is read once, at init, so the inner action must already have its final length.
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

// Undoes startWithTarget in the opposite order, the inner action first.
void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// The eased value can leave the range 0 to 1 with the elastic and back curves, and it can fall as
// well as rise, so an inner action sees progress that is not monotonic.
void ActionEase::update(float t) { _inner->update(ease(t)); }

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    _rate = rate;
    return ActionEase::initWithAction(action);
}

bool EaseElastic::initWithAction(ActionInterval* action, float period) {
    // Stores the corrected period, so clone() and reverse() hand on a usable one.
    _period = elasticPeriod(period);
    return ActionEase::initWithAction(action);
}

// Rate easings

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return makeEase<EaseIn>(action, rate); }
EaseIn* EaseIn::clone() const { return create(_inner->clone(), _rate); }
EaseIn* EaseIn::reverse() const {
    // Stays an EaseIn but takes the reciprocal rate: rate 2 becomes 0.5, and reversing again
    // brings back 2.
    return reverseWith(_inner, [this](ActionInterval* r) { return create(r, 1 / _rate); });
}
// Rate 2 turns t = 0.5 into 0.25, a slow start; a rate below 1 gives a fast one.
float EaseIn::ease(float t) const { return std::pow(t, _rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return makeEase<EaseOut>(action, rate); }
EaseOut* EaseOut::clone() const { return create(_inner->clone(), _rate); }
EaseOut* EaseOut::reverse() const {
    return reverseWith(_inner, [this](ActionInterval* r) { return create(r, 1 / _rate); });
}
float EaseOut::ease(float t) const {
    // A rate of 0 would divide by zero; its limit is an infinite power.
    float power = _rate != 0 ? 1 / _rate : std::numeric_limits<float>::infinity();
    // Rate 2 turns t = 0.25 into 0.5. With the infinite power the result is 0 for t below 1 and 1
    // at t = 1.
    return std::pow(t, power);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return makeEase<EaseInOut>(action, rate); }
EaseInOut* EaseInOut::clone() const { return create(_inner->clone(), _rate); }
EaseInOut* EaseInOut::reverse() const {
    // The rate is kept because the curve is symmetric about its middle: ease(1 - t) equals 1 -
    // ease(t).
    return reverseWith(_inner, [this](ActionInterval* r) { return create(r, _rate); });
}
float EaseInOut::ease(float t) const {
    t *= 2;
    // With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125, and t = 0.75 gives 1 - 0.5 * 0.5^2 = 0.875.
    // Both halves meet at 0.5.
    if (t < 1) return 0.5f * std::pow(t, _rate);
    return 1 - 0.5f * std::pow(2 - t, _rate);
}

// Elastic easings

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return makeEase<EaseElasticIn>(action, period);
}
EaseElasticIn* EaseElasticIn::clone() const { return create(_inner->clone(), _period); }
ActionEase* EaseElasticIn::reverse() const {
    // In and Out mirror each other: Out(t) = 1 - In(1 - t). Running the reversed inner action
    // under Out therefore retraces the eased motion backwards, with the same period.
    return reverseWith(
        _inner, [this](ActionInterval* r) -> ActionEase* { return EaseElasticOut::create(r, _period); });
}
float EaseElasticIn::ease(float t) const {
    // The formula misses 0 slightly at the start: with period 0.3 it gives about -0.0005 at t = 0.
    // Returning the ends directly makes the action begin and finish exactly.
    if (t == 0 || t == 1) return t;
    float s = _period / 4;
    t -= 1;
    // A quarter period of shift puts the sine at -1 when t reaches 0 here, so the curve arrives at
    // 1.
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / _period);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return makeEase<EaseElasticOut>(action, period);
}
EaseElasticOut* EaseElasticOut::clone() const { return create(_inner->clone(), _period); }
ActionEase* EaseElasticOut::reverse() const {
    return reverseWith(
        _inner, [this](ActionInterval* r) -> ActionEase* { return EaseElasticIn::create(r, _period); });
}
float EaseElasticOut::ease(float t) const {
    // At t = 1 the wave has shrunk to at most 2^-10 but is not gone, so the end is returned
    // exactly.
    if (t == 0 || t == 1) return t;
    float s = _period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / _period) + 1;
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return makeEase<EaseElasticInOut>(action, period);
}
EaseElasticInOut* EaseElasticInOut::clone() const { return create(_inner->clone(), _period); }
EaseElasticInOut* EaseElasticInOut::reverse() const {
    return reverseWith(_inner, [this](ActionInterval* r) { return create(r, _period); });
}
float EaseElasticInOut::ease(float t) const {
    if (t == 0 || t == 1) return t;
    float s = _period / 4;
    // Maps t to the range -1 to 1, with the wave growing below 0 and fading above it. At the
    // middle the sine is -1 and both branches give 0.5, so there is no jump.
    t = 2 * t - 1;
    float wave = std::sin((t - s) * 2 * kPi / _period);
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * wave;
    return 0.5f * std::pow(2.0f, -10 * t) * wave + 1;
}

// Bounce easings

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) { return makeEase<EaseBounceIn>(action); }
EaseBounceIn* EaseBounceIn::clone() const { return create(_inner->clone()); }
ActionEase* EaseBounceIn::reverse() const {
    return reverseWith(_inner, [](ActionInterval* r) -> ActionEase* { return EaseBounceOut::create(r); });
}
// The bounce curve turned around in both axes, which puts the small bounces at the start.
float EaseBounceIn::ease(float t) const { return 1 - bounce(1 - t); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return makeEase<EaseBounceOut>(action); }
EaseBounceOut* EaseBounceOut::clone() const { return create(_inner->clone()); }
ActionEase* EaseBounceOut::reverse() const {
    return reverseWith(_inner, [](ActionInterval* r) -> ActionEase* { return EaseBounceIn::create(r); });
}
float EaseBounceOut::ease(float t) const { return bounce(t); }

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) { return makeEase<EaseBounceInOut>(action); }
EaseBounceInOut* EaseBounceInOut::clone() const { return create(_inner->clone()); }
EaseBounceInOut* EaseBounceInOut::reverse() const {
    return reverseWith(_inner, [](ActionInterval* r) { return create(r); });
}
float EaseBounceInOut::ease(float t) const {
    // Each half runs a full bounce curve at double speed and half height, meeting at 0.5 when t =
    // 0.5.
    if (t < 0.5f) return (1 - bounce(1 - 2 * t)) * 0.5f;
    return bounce(2 * t - 1) * 0.5f + 0.5f;
}

// Back easings

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return makeEase<EaseBackIn>(action); }
EaseBackIn* EaseBackIn::clone() const { return create(_inner->clone()); }
ActionEase* EaseBackIn::reverse() const {
    return reverseWith(_inner, [](ActionInterval* r) -> ActionEase* { return EaseBackOut::create(r); });
}
float EaseBackIn::ease(float t) const {
    const float o = kBackOvershoot;
    // Negative while t is below o / (o + 1), about 0.63: at t = 0.5 it gives about -0.088, so the
    // motion first backs away from its goal.
    return t * t * ((o + 1) * t - o);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return makeEase<EaseBackOut>(action); }
EaseBackOut* EaseBackOut::clone() const { return create(_inner->clone()); }
ActionEase* EaseBackOut::reverse() const {
    return reverseWith(_inner, [](ActionInterval* r) -> ActionEase* { return EaseBackIn::create(r); });
}
float EaseBackOut::ease(float t) const {
    const float o = kBackOvershoot;
    t -= 1;
    // Mirrors EaseBackIn: t = 0.5 gives about 1.088, past the goal, before settling at 1.
    return t * t * ((o + 1) * t + o) + 1;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return makeEase<EaseBackInOut>(action); }
EaseBackInOut* EaseBackInOut::clone() const { return create(_inner->clone()); }
EaseBackInOut* EaseBackInOut::reverse() const {
    return reverseWith(_inner, [](ActionInterval* r) { return create(r); });
}
float EaseBackInOut::ease(float t) const {
    // Halving the curve would also halve its swing, so the larger factor makes up for part of
    // that; at t = 0.25 the result is about -0.1.
    const float o = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((o + 1) * t - o) / 2;
    t -= 2;
    return t * t * ((o + 1) * t + o) / 2 + 1;
}

}  // namespace engine
