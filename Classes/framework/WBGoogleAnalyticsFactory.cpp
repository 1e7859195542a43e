/*
 * Packs an event or a screen view into a named bridge message of text pairs, so the event's value
 * travels as text too, and hands nothing back.
 */
#include "framework/WBGoogleAnalyticsFactory.h"

#include "bridge/Bridge.h"

void WBGoogleAnalyticsFactory::NativeTrackEvent(const std::string& category, const std::string& action,
                                                const std::string& label, const std::string& value) {
    bridge::sendMessage("trackEvent",
                        {{"category", category}, {"action", action}, {"label", label}, {"value", value}});
}

void WBGoogleAnalyticsFactory::NativeTrackPageView(const std::string& screenName) {
    bridge::sendMessage("trackScreen", {{"screenName", screenName}});
}
