/*
 * Checks which observers the notification center calls for a posted name and sender, and what
 * happens when observers are added or removed during a post. The callbacks push strings into a
 * vector on the test's stack, so the comparisons cover the order of delivery as well as the
 * number. Each test posts, compares, changes the registrations and posts again.
 */
#include <string>
#include <vector>

#include "engine/base/Boxed.h"
#include "engine/base/NotificationCenter.h"
#include "support/EngineTest.h"

using engine::NotificationCenter;

namespace {
struct Target : engine::Ref {};
}  // namespace

class NotificationCenterTest : public EngineTest {};

TEST_F(NotificationCenterTest, DeliversByNameAndSender) {
    auto* center = NotificationCenter::getInstance();
    Target a, b;
    auto* sender = engine::Integer::create(7);
    std::vector<std::string> seen;
    center->addObserver(
        &a, [&](engine::Ref* o) { seen.push_back(o ? "a with object" : "a"); }, "ping");
    // With a sender given, the callback hears "ping" only when the post carries that same object.
    // The first post reaches just a, the second reaches a and then b.
    center->addObserver(
        &b, [&](engine::Ref*) { seen.push_back("b from sender"); }, "ping", sender);
    center->addObserver(
        &b, [&](engine::Ref*) { seen.push_back("b pong"); }, "pong");

    center->postNotification("ping");
    center->postNotification("ping", sender);
    center->postNotification("other");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a with object", "b from sender"}));

    // Target b holds two registrations, "ping" and "pong", so one call drops both and answers 2.
    EXPECT_EQ(center->removeAllObservers(&b), 2);
    center->removeObserver(&a, "ping");
    center->postNotification("ping", sender);
    center->postNotification("pong");
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(NotificationCenterTest, ObserversChangedWhilePostingAreSafe) {
    auto* center = NotificationCenter::getInstance();
    Target a, b, c;
    std::vector<std::string> seen;
    center->addObserver(
        &a,
        [&](engine::Ref*) {
            seen.push_back("a");
            center->removeAllObservers(&b);
            center->addObserver(
                &c, [&](engine::Ref*) { seen.push_back("c"); }, "ping");
        },
        "ping");
    center->addObserver(
        &b, [&](engine::Ref*) { seen.push_back("b"); }, "ping");
    center->postNotification("ping");
    // The first post skips b, which was removed before its turn, and also c, which was added while
    // the post was under way.
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    center->postNotification("ping");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a", "c"}));
}
