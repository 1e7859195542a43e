#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Wraps an interval action and feeds it an eased progress. The wrapper takes the inner
// action's duration; starting and stopping pass on to it.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);

    ActionInterval* getInnerAction() const { return _inner; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

protected:
    // The curve: 0 at 0 and 1 at 1; some overshoot in between. Linear unless overridden.
    virtual float ease(float t) const { return t; }

    RefPtr<ActionInterval> _inner;
};

// An easing with a rate (the power of the curve).
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return _rate; }
    void setRate(float rate) { _rate = rate; }

protected:
    float _rate = 2;
};

// t^rate
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    EaseIn* reverse() const override;

protected:
    float ease(float t) const override;
};

// t^(1/rate)
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    EaseOut* reverse() const override;

protected:
    float ease(float t) const override;
};

// u = 2t; u < 1: u^rate / 2; otherwise 1 - (2 - u)^rate / 2
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;

protected:
    float ease(float t) const override;
};

// Elastic easings with a period p (default 0.3; a period of 0 or less takes the default,
// as the curves are undefined there). s = p / 4.
class EaseElastic : public ActionEase {
public:
    static constexpr float DEFAULT_PERIOD = 0.3f;
    bool initWithAction(ActionInterval* action, float period);
    float getPeriod() const { return _period; }

protected:
    float _period = DEFAULT_PERIOD;
};

// t = 0 or 1: t; otherwise u = t - 1: -2^(10u) * sin((u - s) * 2pi / p)
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = DEFAULT_PERIOD);
    EaseElasticIn* clone() const override;
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

// t = 0 or 1: t; otherwise 2^(-10t) * sin((t - s) * 2pi / p) + 1
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = DEFAULT_PERIOD);
    EaseElasticOut* clone() const override;
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

// t = 0 or 1: t; otherwise u = 2t - 1:
//   u < 0: -0.5 * 2^(10u) * sin((u - s) * 2pi / p); else 0.5 * 2^(-10u) * sin((u - s) * 2pi / p) + 1
class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = DEFAULT_PERIOD);
    EaseElasticInOut* clone() const override;
    EaseElasticInOut* reverse() const override;

protected:
    float ease(float t) const override;
};

// The bounce curve b(t), falling back from 1 three times:
//   t < 1/2.75:   7.5625 t^2
//   t < 2/2.75:   7.5625 (t - 1.5/2.75)^2 + 0.75
//   t < 2.5/2.75: 7.5625 (t - 2.25/2.75)^2 + 0.9375
//   otherwise:    7.5625 (t - 2.625/2.75)^2 + 0.984375

// 1 - b(1 - t)
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
    EaseBounceIn* clone() const override;
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

// b(t)
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    EaseBounceOut* clone() const override;
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

// t < 0.5: (1 - b(1 - 2t)) / 2; otherwise b(2t - 1) / 2 + 0.5
class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    EaseBounceInOut* clone() const override;
    EaseBounceInOut* reverse() const override;

protected:
    float ease(float t) const override;
};

// Back easings overshoot by o = 1.70158.

// t^2 * ((o + 1) t - o)
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

// u = t - 1: u^2 * ((o + 1) u + o) + 1
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

// o' = o * 1.525, u = 2t; u < 1: u^2 ((o' + 1) u - o') / 2;
//   otherwise v = u - 2: v^2 ((o' + 1) v + o') / 2 + 1
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    EaseBackInOut* clone() const override;
    EaseBackInOut* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace engine
