#include <gtest/gtest.h>

#include <cstdlib>

#include "bridge/Bridge.h"
#include "framework/FrameworkTest.h"
#include "framework/RVStringManager.h"
#include "framework/RVVisibleRect.h"
#include "framework/WBGoogleAnalyticsFactory.h"

using engine::Vec2;

namespace {

class ServicesTest : public FrameworkTest {};

TEST_F(ServicesTest, NumbersBecomePlainText) {
    RVStringManager* strings = RVStringManager::getInstance();
    const std::pair<int, const char*> ints[] = {{0, "0"}, {-12, "-12"}, {7, "7"}, {2147483647, "2147483647"}};
    for (const auto& c : ints) EXPECT_EQ(strings->convertIntToChar(c.first), c.second);
    const std::pair<float, const char*> floats[] = {
        {0.5f, "0.5"}, {2.0f, "2"}, {1234.5678f, "1234.57"}, {-0.25f, "-0.25"}, {1e7f, "1e+07"}};
    for (const auto& c : floats) EXPECT_EQ(strings->convertFloatToChar(c.first), c.second);
}

TEST_F(ServicesTest, PasswordIsTheSha1OfTheTextAndTheConfiguredWord) {
    ::unsetenv(RVStringManager::kPasswordWordVariable);
    EXPECT_EQ(RVStringManager::getInstance()->buildPassword("abc"),
              "96910111aa0cdf935ba681009816dfc9496a7b2c");
    ::setenv(RVStringManager::kPasswordWordVariable, "word", 1);
    EXPECT_EQ(RVStringManager::getInstance()->buildPassword("abc"),
              "134e21cbd79552433f1828b905048f3a0dd06077");
    ::unsetenv(RVStringManager::kPasswordWordVariable);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ServicesTest, VisibleAreaIsReadOnceAfterTheDesignResolution) {
    engine::GLView* view = director()->getOpenGLView();
    view->setFrameSize(640, 960);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::NO_BORDER);
    const std::pair<Vec2, Vec2> points[] = {
        {RVVisibleRect::leftBottom(), Vec2(0, 88)}, {RVVisibleRect::rightBottom(), Vec2(640, 88)},
        {RVVisibleRect::leftTop(), Vec2(0, 1048)},  {RVVisibleRect::rightTop(), Vec2(640, 1048)},
        {RVVisibleRect::left(), Vec2(0, 568)},      {RVVisibleRect::right(), Vec2(640, 568)},
        {RVVisibleRect::top(), Vec2(320, 1048)},    {RVVisibleRect::bottom(), Vec2(320, 88)},
        {RVVisibleRect::center(), Vec2(320, 568)},
    };
    for (const auto& p : points) {
        EXPECT_FLOAT_EQ(p.first.x, p.second.x);
        EXPECT_FLOAT_EQ(p.first.y, p.second.y);
    }
    view->setFrameSize(640, 1136);
    EXPECT_EQ(RVVisibleRect::getVisibleRect(), engine::Rect(0, 88, 640, 960));
}

TEST_F(ServicesTest, TrackEventSendsExactlyTheFourKeys) {
    WBGoogleAnalyticsFactory::NativeTrackEvent("screen", "splash", "User opened splash screen", "0");
    WBGoogleAnalyticsFactory::NativeTrackEvent("button", "play", "", "0");
    WBGoogleAnalyticsFactory::NativeTrackPageView("menu");
    const auto& out = bridge::outbox();
    ASSERT_EQ(out.size(), 3u);
    const bridge::Params full = {
        {"category", "screen"}, {"action", "splash"}, {"label", "User opened splash screen"}, {"value", "0"}};
    EXPECT_EQ(out[0].name, "trackEvent");
    EXPECT_EQ(out[0].params, full);
    const bridge::Params emptyLabel = {
        {"category", "button"}, {"action", "play"}, {"label", ""}, {"value", "0"}};
    EXPECT_EQ(out[1].params, emptyLabel);
    EXPECT_EQ(out[2].name, "trackScreen");
    EXPECT_EQ(out[2].params, (bridge::Params{{"screenName", "menu"}}));
}

}  // namespace
