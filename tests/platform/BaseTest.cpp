/*
 * Checks the base types without an engine fixture: how Value converts and copies, how Ref objects
 * are counted and freed through the autorelease pool and Vector, and what a failed ENGINE_ASSERT
 * logs. The Value tests are mostly tables of input and expected result. The ownership tests follow
 * reference counts or a counter of live objects, so each retain in them needs its matching
 * release.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Boxed.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "support/LogCapture.h"

using namespace engine;

TEST(Value, ConversionsFollowTheEngineRules) {
    struct Case {
        Value v;
        int i;
        bool b;
        std::string s;
    };
    // Numbers in text are read from the front and stop at the first other character, so "17abc"
    // gives 17 and "true" gives 0. As a bool, text is false when empty, "0" or "false". A real is
    // tested before truncation: 0.1 is 0 as an int but true as a bool.
    const Case cases[] = {
        {Value(), 0, false, ""},
        {Value(42), 42, true, "42"},
        {Value(3.9), 3, true, "3.9"},
        {Value(-2.5f), -2, true, "-2.5"},
        {Value(true), 1, true, "true"},
        {Value(false), 0, false, "false"},
        {Value("17abc"), 17, true, "17abc"},
        {Value("true"), 0, true, "true"},
        {Value("false"), 0, false, "false"},
        {Value("0"), 0, false, "0"},
        {Value(0.1), 0, true, "0.1"},
        {Value("99999999999"), 2147483647, true, "99999999999"},
        {Value("-99999999999"), -2147483647 - 1, true, "-99999999999"},
        {Value("  -12x"), -12, true, "  -12x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.asInt(), c.i) << c.v.getDescription();
        EXPECT_EQ(c.v.asBool(), c.b) << c.v.getDescription();
        EXPECT_EQ(c.v.asString(), c.s);
    }
    // A real beyond int's range saturates rather than overflowing, as a byte too.
    EXPECT_EQ(Value(1e10).asInt(), 2147483647);
    // The byte is the low eight bits of the saturated int: 2147483647 ends in 0xFF, giving 255,
    // while the smallest int ends in 0x00, giving 0.
    EXPECT_EQ(Value(1e10f).asByte(), 255);
    EXPECT_EQ(Value(-1e10).asByte(), 0);
    // 300.7 truncates to 300, and 300 - 256 = 44: in int range, a byte wraps instead of
    // saturating.
    EXPECT_EQ(Value(300.7).asByte(), 44);
}

TEST(Value, AbsentKeyAndContainersNeverThrow) {
    ValueMap m;
    m["list"] = Value(ValueVector{Value(1), Value("two")});
    EXPECT_TRUE(valueAt(m, "missing").isNull());
    EXPECT_EQ(valueAt(m, "list").asValueVector().size(), 2u);
    EXPECT_TRUE(valueAt(m, "missing").asValueMap().empty());
    Value copy = m["list"];
    // Copying a Value copies its list, so growing the copy to three leaves the map's own list at
    // two.
    copy.asValueVector().push_back(Value(3));
    EXPECT_EQ(m["list"].asValueVector().size(), 2u);
}

// A value can be replaced by one it holds: the old content goes only after the new is taken.
TEST(Value, AValueTakesAnElementOfItsOwnList) {
    Value nested(ValueVector{Value(ValueVector{Value("inner"), Value(2)}), Value(1)});
    nested = nested.asValueVector()[0];
    ASSERT_EQ(nested.asValueVector().size(), 2u);
    EXPECT_EQ(nested.asValueVector()[0].asString(), "inner");

    Value moved(ValueMap{{"child", Value(ValueMap{{"key", Value("kept")}})}});
    moved = std::move(moved.asValueMap()["child"]);
    EXPECT_EQ(valueAt(moved.asValueMap(), "key").asString(), "kept");
}

TEST(Autorelease, UnretainedObjectIsFreedAtDrain) {
    // Static because a local struct cannot use an automatic variable of the enclosing function.
    static int alive = 0;
    struct Probe : Ref {
        Probe() { ++alive; }
        ~Probe() override { --alive; }
    };
    auto* kept = new Probe();
    kept->autorelease();
    // Raises the count to 2, so the drain's release leaves 1, while the unretained probe drops to
    // 0 and is deleted.
    kept->retain();
    (new Probe())->autorelease();
    EXPECT_EQ(alive, 2);
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(alive, 1);
    kept->release();
    EXPECT_EQ(alive, 0);
}

TEST(Vector, RetainsWhatItHolds) {
    auto* s = new String("x");
    {
        Vector<String*> v;
        v.pushBack(s);
        EXPECT_EQ(s->getReferenceCount(), 2u);
        // A copied Vector takes its own reference on each element; leaving the block gives back
        // both, and the creator's remains.
        Vector<String*> copy = v;
        EXPECT_EQ(s->getReferenceCount(), 3u);
    }
    EXPECT_EQ(s->getReferenceCount(), 1u);
    s->release();
}

TEST(Assert, LogsMessageThenWhereAndCarriesOn) {
    LogCapture capture;
    ENGINE_ASSERT(1 == 2, "numbers differ");
    // Stops here if the count is off, since the next lines index into the captured list.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0], "Assert failed: numbers differ");
    EXPECT_NE(capture.lines()[1].find("BaseTest.cpp"), std::string::npos);
}
