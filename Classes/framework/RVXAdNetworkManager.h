#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {
class Layer;
}
class RVProgressLayer;

// Counts named events and asks the phone platform for an interstitial on every (n + 1)-th
// report of one, covering the host with the progress overlay until the platform answers.
class RVXAdNetworkManager : public engine::Node {
public:
    static const char* const kDisplayedGroup;
    static const char* const kFailureGroup;

    // Null, with an assertion, without a host.
    static RVXAdNetworkManager* create(engine::Layer* host);
    using engine::Node::init;
    bool init(engine::Layer* host);

    // The layer argument is not used; the overlay goes on the host.
    void showInterstitialAfterNEvents(engine::Layer* layer, int n, const std::string& eventName);

    void showActivityIndicator();
    static void hideActivityIndicator();
    static void showInterstitial();
    static void didReceiveInterstitialDisplayed(engine::Node* sender, const engine::ValueMap* data);
    static void didReceiveInterstitialFailure(engine::Node* sender, const engine::ValueMap* data);

    // The overlay last shown by any manager, or null.
    static RVProgressLayer* getActivityIndicator();

private:
    engine::RefPtr<engine::Layer> _host;
};
