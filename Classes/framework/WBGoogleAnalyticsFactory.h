#pragma once

#include <string>

// Analytics events, sent to the phone platform as one-way bridge messages.
class WBGoogleAnalyticsFactory {
public:
    static void NativeTrackEvent(const std::string& category, const std::string& action,
                                 const std::string& label, const std::string& value);
    static void NativeTrackPageView(const std::string& screenName);
};
