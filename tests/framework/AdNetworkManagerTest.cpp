/*
 * Drives RVXAdNetworkManager from a running scene and judges it from outside, by the bridge's
 * outbox and selectors, the log and the overlay on the host layer. A test reports an event, runs
 * frames until the delayed request has gone out, then plays the platform's part by delivering a
 * reply. The last test uses the same host layer for RVAnimatedSprite instead.
 */
#include <string>
#include <vector>

#include "bridge/Bridge.h"
#include "engine/base/RefPtr.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "framework/FrameworkTest.h"
#include "framework/RVAnimatedSprite.h"
#include "framework/RVProgressLayer.h"
#include "framework/RVXAdNetworkManager.h"

using namespace engine;

namespace {

// The two replies to a request. While one is pending both names are registered as bridge
// selectors, and either reply removes the pair.
const char* const kDisplayed = "didReceiveInterstitialDisplayed";
const char* const kFailure = "didReceiveInterstitialFailure";

class AdNetworkManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        scene = Scene::create();
        host = Layer::create();
        scene->addChild(host);
        director()->runWithScene(scene);
        // runWithScene takes effect in the next frame, so one has to pass before the host is on
        // screen.
        frame();
    }
    // Counts over the whole outbox, which the counter test never empties, so a caller compares
    // with an earlier count.
    static int interstitialsAsked() {
        int asked = 0;
        for (const bridge::Message& m : bridge::outbox())
            if (m.name == "showInterstitial") ++asked;
        return asked;
    }

    Scene* scene = nullptr;
    Layer* host = nullptr;
};

}  // namespace

TEST_F(AdNetworkManagerTest, TheStoredCounterAsksForAnInterstitialOnceItReachesN) {
    // The number left is n minus the count stored before the report. With n = 3 the first three
    // reports log 3, 2, 1 and store 1, 2, 3; the fourth finds 3 stored, logs 0, fires and stores 0
    // again. With n = 0 the first report already fires.
    struct Case {
        int n;
        std::vector<int> left;    // in the log line of each report
        std::vector<int> stored;  // after each report
    };
    const Case cases[] = {
        {3, {3, 2, 1, 0, 3, 2, 1, 0}, {1, 2, 3, 0, 1, 2, 3, 0}},
        {0, {0, 0, 0}, {0, 0, 0}},
    };
    // Kept by whoever uses it; a child of its host would hold the host that holds it.
    RefPtr<RVXAdNetworkManager> manager = RVXAdNetworkManager::create(host);
    ASSERT_NE(manager, nullptr);
    UserDefault* store = UserDefault::getInstance();
    for (const Case& c : cases) {
        // The event name is itself the storage key, so a name per n starts both cases from an
        // unset counter.
        const std::string event = "level_done_" + std::to_string(c.n);
        for (size_t i = 0; i < c.left.size(); ++i) {
            const int asked = interstitialsAsked();
            // A report that does not fire leaves at least 1 behind, so a stored 0 marks the one
            // that does.
            const bool fires = c.stored[i] == 0;
            log.clear();
            manager->showInterstitialAfterNEvents(nullptr, c.n, event);
            EXPECT_TRUE(log.contains("[RVXAdNetworkManager] Received event '" + event + "'. " +
                                     std::to_string(c.left[i]) + " left to fire action."))
                << event << " report " << i + 1;
            // Flushed at once: a restart keeps the count.
            store->reloadFromDisk();
            EXPECT_EQ(store->getIntegerForKey(event), c.stored[i]) << event << " report " << i + 1;
            EXPECT_EQ(bridge::hasSelector(kDisplayed), fires) << event << " report " << i + 1;
            EXPECT_EQ(log.contains("[RVXAdNetworkManager] Showing ActivityIndicator"), fires);
            // Longer than the delay of the request, which the next test places between 0.4 s and
            // 0.55 s.
            frames(36);  // 0.6 s
            EXPECT_EQ(interstitialsAsked(), asked + (fires ? 1 : 0)) << event << " report " << i + 1;
            if (fires) {
                // Ends the pending request and unregisters its selectors; without it the next
                // report would still find kDisplayed registered.
                bridge::deliverReply(kDisplayed);
                frame();
            }
        }
    }
}

TEST_F(AdNetworkManagerTest, TheOverlayCoversTheHostUntilEitherReply) {
    RefPtr<RVXAdNetworkManager> manager = RVXAdNetworkManager::create(host);
    for (const char* reply : {kDisplayed, kFailure}) {
        // Drops the previous round's request, so the size of 1 below counts this round alone.
        bridge::clearOutbox();
        manager->showInterstitialAfterNEvents(host, 0, "menu_opened");
        RVProgressLayer* overlay = RVXAdNetworkManager::getActivityIndicator();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getParent(), host);
        EXPECT_TRUE(overlay->isShowing());
        // Together with the 9 frames below this brackets the delay: nothing is sent after 24
        // frames, one message after 33.
        frames(24);  // 0.4 s
        EXPECT_TRUE(bridge::outbox().empty());
        frames(9);  // 0.55 s
        ASSERT_EQ(bridge::outbox().size(), 1u);
        EXPECT_EQ(bridge::outbox()[0].name, "showInterstitial");
        EXPECT_TRUE(bridge::outbox()[0].hasParams) << "an empty dictionary, not none";
        EXPECT_TRUE(bridge::outbox()[0].params.empty());
        // A platform that never answers leaves it up.
        frames(300);
        EXPECT_TRUE(overlay->isShowing());
        bridge::deliverReply(reply);
        frame();
        EXPECT_FALSE(overlay->isShowing()) << reply;
        EXPECT_FALSE(bridge::hasSelector(kDisplayed)) << reply;
        EXPECT_FALSE(bridge::hasSelector(kFailure)) << reply;
    }
}

TEST_F(AdNetworkManagerTest, ASecondAskBeforeTheReplyLeavesNoOverlayBehind) {
    RefPtr<RVXAdNetworkManager> manager = RVXAdNetworkManager::create(host);
    manager->showInterstitialAfterNEvents(host, 0, "menu_opened");
    frames(36);
    // The first request has gone out but has no reply yet, so its overlay is still up when the
    // second one starts.
    manager->showInterstitialAfterNEvents(host, 0, "menu_opened");
    frames(36);
    bridge::deliverReply(kDisplayed);
    frame();
    // Walks the host's children because getActivityIndicator returns a single overlay and would
    // not reveal a second one left behind.
    int overlays = 0, shown = 0;
    for (Node* child : host->getChildren()) {
        if (auto* overlay = dynamic_cast<RVProgressLayer*>(child)) {
            ++overlays;
            if (overlay->isShowing()) ++shown;
        }
    }
    EXPECT_EQ(shown, 0) << "a covered host would take no touch again";
    EXPECT_EQ(overlays, 1);
}

TEST_F(AdNetworkManagerTest, NoHostMakesNoManager) {
    EXPECT_EQ(RVXAdNetworkManager::create(nullptr), nullptr);
    // The failed assertion is logged and create returns null; the process is not stopped.
    EXPECT_TRUE(log.contains("Assert failed: Target can't be null"));
}

TEST_F(AdNetworkManagerTest, AnimatedSpriteGrowsFadesAndLeaves) {
    EXPECT_EQ(RVAnimatedSprite::create("missing.png"), nullptr);
    RVAnimatedSprite* sprite = RVAnimatedSprite::create("Default.png");
    ASSERT_NE(sprite, nullptr);
    // The sprite removes itself from the host at the end, and this reference keeps it readable for
    // the checks after that.
    sprite->retain();
    host->addChild(sprite);
    sprite->runScaleAndDisapear(2.0f);
    // A step of zero length starts the action without using up any of the time counted below.
    frame(0);
    frames(6, 0.1f);
    EXPECT_GT(sprite->getScale(), 1.0f);
    EXPECT_LT(sprite->getScale(), 2.0f);
    // 1.2 s in all: the growth has finished, while the sprite is still visible. The fade ends
    // later, between 1.9 s and 2.1 s.
    frames(6, 0.1f);
    EXPECT_FLOAT_EQ(sprite->getScale(), 2.0f);
    EXPECT_GT(sprite->getOpacity(), 0);
    frames(7, 0.1f);  // 1.9 s
    EXPECT_EQ(sprite->getParent(), host);
    EXPECT_GT(sprite->getOpacity(), 0);
    frames(2, 0.1f);  // 2.1 s
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_EQ(sprite->getParent(), nullptr);
    sprite->release();
}
