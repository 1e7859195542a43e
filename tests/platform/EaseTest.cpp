/*
 * Checks easing actions against known curve values, and checks that they pass start, stop, clone
 * and reverse on to the action they wrap. A ProgressProbe is the wrapped action: the ease takes a
 * time in update(), bends it and hands the result to the probe, which stores it for comparison.
 * The tests release nothing by hand, because the fixture clears the autorelease pool after each
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/base/AutoreleasePool.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Records the progress an easing hands to its inner action.
class ProgressProbe : public ActionInterval {
public:
    static ProgressProbe* create(float duration) {
        auto* p = new ProgressProbe();
        return finishCreate(p, p->initWithDuration(duration));
    }
    // Clones and reversed copies are new probes with the same duration; the counters and the last
    // progress start afresh, so they never mix with those of the source.
    ProgressProbe* clone() const override { return create(_duration); }
    ProgressProbe* reverse() const override { return create(_duration); }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        ++starts;
    }
    void stop() override {
        ActionInterval::stop();
        ++stops;
    }
    void update(float t) override { last = t; }

    // NaN compares as unequal and near to nothing, so a check on this value fails if the ease
    // never called update() on the probe.
    float last = NAN;
    int starts = 0;
    int stops = 0;
};

using MakeEase = std::function<ActionEase*(ActionInterval*)>;

// One table row: a factory that wraps a given action, and the progress the inner action should
// receive at t = 0, 0.25, 0.5, 0.75 and 1.
struct Curve {
    const char* name;
    MakeEase make;
    float at0, atQuarter, atHalf, atThreeQuarters, at1;
};

class EaseTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
};

}  // namespace

// EaseIn raises t to the rate, so rate 3 at 0.25 gives 0.25^3 = 0.015625; EaseOut uses the inverse
// rate, so rate 2 gives 0.25^(1/2) = 0.5. The In and Out rows mirror each other: EaseBounceIn at
// 0.25 is 1 - 0.9726562 = 0.0273438, taken from EaseBounceOut at 0.75. Elastic and back curves
// leave the range 0 to 1 between their ends, so values must not be clamped.
TEST_F(EaseTest, EachCurveGivesThePublishedValues) {
    // Expected values worked out by hand from the published formulas.
    const Curve curves[] = {
        {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0, 0.0625f, 0.25f, 0.5625f, 1},
        {"EaseIn 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0, 0.015625f, 0.125f, 0.421875f,
         1},
        {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0, 0.5f, 0.7071068f,
         0.8660254f, 1},
        {"EaseInOut 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0, 0.125f, 0.5f, 0.875f,
         1},
        {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, 0, -0.0055243f,
         -0.015625f, 0.0883883f, 1},
        {"EaseElasticIn 0.45", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.45f); }, 0,
         -0.0027621f, 0.0239389f, -0.1661158f, 1},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0, 0.9116117f,
         1.015625f, 1.0055243f, 1},
        // A period of 0 has no curve; it takes the default.
        {"EaseElasticOut 0", [](ActionInterval* a) { return EaseElasticOut::create(a, 0); }, 0, 0.9116117f,
         1.015625f, 1.0055243f, 1},
        {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0, -0.0078125f,
         0.5f, 1.0078125f, 1},
        {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0, 0.0273438f, 0.234375f,
         0.5273438f, 1},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0, 0.4726562f,
         0.765625f, 0.9726562f, 1},
        {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0, 0.1171875f, 0.5f,
         0.8828125f, 1},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0, -0.0641366f, -0.0876975f,
         0.1825903f, 1},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0, 0.8174097f, 1.0876975f,
         1.0641366f, 1},
        {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0, -0.0996818f, 0.5f,
         1.0996818f, 1},
    };
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.name);
        ProgressProbe* probe = ProgressProbe::create(2);
        ActionEase* ease = c.make(probe);
        ASSERT_NE(ease, nullptr);
        // The ease takes over the duration of the action it wraps, here the probe's 2 seconds.
        EXPECT_FLOAT_EQ(ease->getDuration(), 2);
        ease->startWithTarget(nullptr);
        const float points[] = {0, 0.25f, 0.5f, 0.75f, 1};
        const float expected[] = {c.at0, c.atQuarter, c.atHalf, c.atThreeQuarters, c.at1};
        for (int i = 0; i < 5; ++i) {
            ease->update(points[i]);
            // The expected values are rounded to about seven decimals, so the tolerance is
            // absolute; a relative one would be too strict near 0.
            EXPECT_NEAR(probe->last, expected[i], 2e-6) << "t = " << points[i];
        }
    }
}

TEST_F(EaseTest, StartStopCloneAndReversePassToTheInnerAction) {
    ProgressProbe* probe = ProgressProbe::create(1);
    EaseIn* ease = EaseIn::create(probe, 2);
    ease->startWithTarget(nullptr);
    ease->stop();
    EXPECT_EQ(probe->starts, 1);
    EXPECT_EQ(probe->stops, 1);

    // The reverse of ease-in runs the reversed action with the inverse rate.
    EaseIn* back = ease->reverse();
    ASSERT_NE(back, nullptr);
    // Rate 2 turns into 1 / 2 = 0.5, which makes the reversed curve undo the original one.
    EXPECT_FLOAT_EQ(back->getRate(), 0.5f);
    EXPECT_NE(back->getInnerAction(), probe);

    // The clone must wrap its own copy of the inner action, since two eases sharing one action
    // would overwrite each other's progress; the rate is carried over unchanged.
    EaseIn* copy = ease->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->getInnerAction(), probe);
    EXPECT_FLOAT_EQ(copy->getRate(), 2);

    // Reversing an In curve yields the matching Out type. The cast gives null both for a wrong
    // type and for a null result, so one check covers both.
    ActionEase* outward = EaseBounceIn::create(probe)->reverse();
    EXPECT_NE(dynamic_cast<EaseBounceOut*>(outward), nullptr);
}

TEST_F(EaseTest, NoInnerActionGivesNullAndALogLine) {
    LogCapture log;
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_TRUE(log.contains("ActionEase::create: no action to ease"));
}
