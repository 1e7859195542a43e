/*
 * Exercises both directions of the bridge: messages sent out are read back from the outbox, and
 * replies delivered to it reach handlers registered by name and group. Replies are queued and run
 * by the next Director::mainLoop, so a test must step a frame before looking for their effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/Bridge.h"
#include "engine/base/Director.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

class BridgeTest : public EngineTest {};

TEST_F(BridgeTest, MessagesKeepTheirParametersInOrderAndTellNoneFromEmpty) {
    bridge::sendMessage("showBanner");
    // An empty list still counts as having parameters, unlike leaving the argument out.
    bridge::sendMessage("showInterstitial", {});
    bridge::sendMessage("trackEvent", {{"category", "screen"}, {"action", "splash"}});
    const auto& out = bridge::outbox();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_FALSE(out[0].hasParams);
    EXPECT_TRUE(out[1].hasParams);
    EXPECT_TRUE(out[1].params.empty());
    EXPECT_EQ(out[2].params[0].first, "category");
    EXPECT_EQ(out[2].param("action"), "splash");
    // A missing parameter reads as an empty string.
    EXPECT_EQ(out[2].param("label"), "");
    EXPECT_TRUE(log.contains("bridge::sendMessage: trackEvent {category=screen, action=splash}"));
}

TEST_F(BridgeTest, RepliesReachTheirHandlersNextFrameUntilTheGroupIsRemoved) {
    engine::Node* target = engine::Node::create();
    std::vector<std::string> got;
    bridge::addSelector(
        "group", "onDone",
        [&](engine::Node* t, const engine::ValueMap* p) {
            EXPECT_EQ(t, target);
            // The map pointer is null for a reply delivered without parameters, so it is tested
            // before use.
            got.push_back(p ? p->at("key").asString() : "none");
        },
        target);
    bridge::deliverReply("onDone", engine::ValueMap{{"key", engine::Value("v")}});
    bridge::deliverReply("onDone");
    EXPECT_TRUE(got.empty());
    engine::Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(got, (std::vector<std::string>{"v", "none"}));

    // The target outlives the frame's pool while its group is registered.
    EXPECT_EQ(target->getReferenceCount(), 1u);
    bridge::removeSelectorsInGroup("group");
    EXPECT_FALSE(bridge::hasSelector("onDone"));
    // Removing the group gave up that last reference, so the pointer must not be used again.
    target = nullptr;
    bridge::deliverReply("onDone");
    engine::Director::getInstance()->mainLoop(0.1f);
    // The reply after removal adds nothing to the two already received.
    EXPECT_EQ(got.size(), 2u);
    EXPECT_TRUE(log.contains("bridge::deliverReply: no handler for reply onDone"));
}

}  // namespace
