/*
 * Keeps a stored count per event name and, once the count has reached the limit, covers the host
 * and asks the platform for an interstitial after a short delay. The reply comes back through
 * static handlers, which hide the overlay and unregister both reply groups. Since those handlers
 * have no manager at hand, the overlay sits in one slot shared by all managers.
 */
#include "framework/RVXAdNetworkManager.h"

#include "GameInstances.h"
#include "bridge/Bridge.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Layer.h"
#include "framework/RVProgressLayer.h"

const char* const RVXAdNetworkManager::kDisplayedGroup = "RVXAdNetworkManagerSelectorsDidReceiveDisplayer";
const char* const RVXAdNetworkManager::kFailureGroup = "RVXAdNetworkManagerSelectorsDidReceiveInterstitial";

// One for every manager: the answer may reach a manager other than the one that asked.
struct RVXAdShownOverlay {
    // The reference keeps the overlay alive after it has left its parent, so a late reply can
    // still call hide() on it.
    engine::RefPtr<RVProgressLayer> overlay;
};

namespace {
const float kInterstitialDelay = 0.5f;

engine::RefPtr<RVProgressLayer>& shownOverlay() {
    return engine::sharedInstance<GameInstances, RVXAdShownOverlay>([] { return new RVXAdShownOverlay(); })
        ->overlay;
}
}  // namespace

RVXAdNetworkManager* RVXAdNetworkManager::create(engine::Layer* host) {
    ENGINE_ASSERT_OR_RETURN(host != nullptr, nullptr, "Target can't be null");
    return engine::createWith<RVXAdNetworkManager>([host](RVXAdNetworkManager* m) { return m->init(host); });
}

bool RVXAdNetworkManager::init(engine::Layer* host) {
    if (!engine::Node::init()) return false;
    _host = host;
    shownOverlay().reset();
    return true;
}

void RVXAdNetworkManager::showInterstitialAfterNEvents(engine::Layer*, int n, const std::string& eventName) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    int count = store->getIntegerForKey(eventName, 0);
    engine::log("[RVXAdNetworkManager] Received event '%s'. %d left to fire action.", eventName.c_str(),
                n - count);
    // With n = 2 the first two reports store 1 and 2; the third asks for the interstitial and
    // stores 0. With n = 0 every report asks.
    if (count < n) {
        ++count;
    } else {
        // Both handlers are registered before the request is scheduled, so an answer finds them in
        // place however quickly it comes.
        bridge::addSelector(kDisplayedGroup, "didReceiveInterstitialDisplayed",
                            didReceiveInterstitialDisplayed, _host);
        bridge::addSelector(kFailureGroup, "didReceiveInterstitialFailure", didReceiveInterstitialFailure,
                            _host);
        showActivityIndicator();
        if (_host) {
            _host->runAction(engine::Sequence::create(engine::DelayTime::create(kInterstitialDelay),
                                                      engine::CallFunc::create(showInterstitial)));
        }
        count = 0;
    }
    // Flushed on every report, so the count carries on after a restart instead of beginning again.
    store->setIntegerForKey(eventName, count);
    store->flush();
}

void RVXAdNetworkManager::showActivityIndicator() {
    engine::log("[RVXAdNetworkManager] Showing ActivityIndicator");
    if (!_host) return;
    RVProgressLayer* overlay = RVProgressLayer::create();
    // The empty second argument is the return value of a void method. Leaving here keeps the
    // earlier overlay remembered, so a reply can still hide it.
    ENGINE_FAIL_IF(!overlay, , "[RVXAdNetworkManager] The progress overlay could not be made");
    // Only the remembered overlay is hidden by a reply: one left behind would cover its host for good.
    if (RVProgressLayer* previous = shownOverlay()) {
        previous->hide();
        previous->removeFromParent();
    }
    shownOverlay() = overlay;
    _host->addChild(overlay);
    overlay->show();
}

void RVXAdNetworkManager::hideActivityIndicator() {
    if (RVProgressLayer* overlay = shownOverlay()) overlay->hide();
    // Either answer settles the request, so both groups go, whichever handler was called. The
    // overlay stays in the shared slot after being hidden.
    bridge::removeSelectorsInGroup(kDisplayedGroup);
    bridge::removeSelectorsInGroup(kFailureGroup);
}

void RVXAdNetworkManager::showInterstitial() { bridge::sendMessage("showInterstitial", bridge::Params()); }

void RVXAdNetworkManager::didReceiveInterstitialDisplayed(engine::Node*, const engine::ValueMap*) {
    hideActivityIndicator();
}

void RVXAdNetworkManager::didReceiveInterstitialFailure(engine::Node*, const engine::ValueMap*) {
    hideActivityIndicator();
}

RVProgressLayer* RVXAdNetworkManager::getActivityIndicator() { return shownOverlay(); }
