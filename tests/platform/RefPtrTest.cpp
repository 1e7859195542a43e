/*
 * Follows reference counts through the strong and weak pointers and checks the guard macros.
 * Counted adds one to an int in the test when it is destroyed, so a test can tell that an object
 * is gone without touching it. A new object starts with one reference that belongs to the test.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

struct Counted : Ref {
    explicit Counted(int* freed) : freed(freed) {}
    ~Counted() override { ++*freed; }
    int* freed;
};

int guarded(int x) {
    ENGINE_FAIL_IF(x < 0, -1, "guarded: %d is negative", x);
    ENGINE_ASSERT_OR_RETURN(x != 0, 0, "x is zero");
    return x * 2;
}

}  // namespace

TEST(RefPtr, CountsFollowAssignMoveResetAndSelfAssign) {
    int freed = 0;
    auto* a = new Counted(&freed);  // one reference, ours
    {
        RefPtr<Counted> p = a;
        EXPECT_EQ(a->getReferenceCount(), 2u);
        RefPtr<Counted> q = p;
        EXPECT_EQ(a->getReferenceCount(), 3u);
        // Moving hands q's reference over to m, so the count stays at 3: the test's own, p and m.
        RefPtr<Counted> m = std::move(q);
        EXPECT_EQ(a->getReferenceCount(), 3u);
        EXPECT_EQ(q.get(), nullptr);
        p = p;  // self-assignment keeps the count
        m = m.get();
        EXPECT_EQ(a->getReferenceCount(), 3u);
        m.reset();
        EXPECT_EQ(a->getReferenceCount(), 2u);
    }
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(freed, 0);

    // Replacing the only holder of an object by something that object alone keeps alive.
    RefPtr<Counted> outer = a;
    a->release();
    // Now outer is the sole holder. An assignment that released the old pointer before retaining
    // the new one would free the object here.
    outer = outer.get();
    EXPECT_EQ(freed, 0);
    outer = nullptr;
    EXPECT_EQ(freed, 1);
}

TEST(WeakRef, AnswersNullOnceTheObjectIsFreed) {
    int freed = 0;
    auto* a = new Counted(&freed);
    // A weak reference adds nothing to the count, so the single release below frees the object.
    WeakRef<Counted> w = a;
    WeakRef<Counted> none;
    EXPECT_EQ(w.get(), a);
    EXPECT_TRUE(none.expired());
    a->release();
    EXPECT_EQ(freed, 1);
    EXPECT_TRUE(w.expired());
    EXPECT_EQ(w.get(), nullptr);
}

TEST(Guards, LogTheLineAndReturnTheSafeValue) {
    LogCapture logs;
    EXPECT_EQ(guarded(3), 6);
    EXPECT_TRUE(logs.lines().empty());
    EXPECT_EQ(guarded(-4), -1);
    // The unguarded path would also return 0 for 0, so it is the logged assertion that proves the
    // guard was taken.
    EXPECT_EQ(guarded(0), 0);
    ASSERT_FALSE(logs.lines().empty());
    EXPECT_EQ(logs.lines()[0], "guarded: -4 is negative");
    EXPECT_TRUE(logs.containsSubstring("Assert failed: x is zero"));
}
