/*
 * Checks how the engine records a request to exit and how the video player tracks what it was told
 * to do. The exit test asks for the exit, runs one more frame and then looks at the director's
 * state and its exit hook. The video tests feed play() calls and numeric events into a player and
 * compare its playing flag, its listener calls and the log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/VideoPlayer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using ExitTest = EngineTest;

TEST_F(ExitTest, ExitProcessEndsTheDirectorAndRecordsTheStatus) {
    Director* director = Director::getInstance();
    int exits = 0;
    director->setExitHook([&] { ++exits; });
    director->runWithScene(Scene::create());
    director->mainLoop(0);
    EXPECT_FALSE(Application::hasExitStatus());

    // This call returns and the test carries on: it records a status and leaves the shutdown to
    // the director. Status 0 is a real status, which is why hasExitStatus() is asked separately
    // from the value.
    Application::exitProcess(0);
    EXPECT_TRUE(Application::hasExitStatus());
    EXPECT_EQ(Application::getExitStatus(), 0);
    director->mainLoop(1.0f / 60);
    EXPECT_TRUE(director->hasEnded());
    EXPECT_EQ(exits, 1);
}

// The status is read through static calls, so one left behind by another test in the same process
// would show up here.
TEST_F(ExitTest, AFreshStartHasNoExitStatus) { EXPECT_FALSE(Application::hasExitStatus()); }

using VideoPlayerTest = EngineTest;

TEST_F(VideoPlayerTest, KeepsWhatItWasAskedAndPlaysOnlyWithAFile) {
    VideoPlayer* player = VideoPlayer::create();
    ASSERT_NE(player, nullptr);
    // With no file name set, play() is refused with a log line. The refused call is not counted
    // either: the play count is 1 after the second call below.
    player->play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(log.contains("VideoPlayer::play: no file to play"));

    player->setFileName("videos/video_1.mp4");
    player->setKeepAspectRatioEnabled(true);
    player->setFullScreenEnabled(true);
    player->play();
    EXPECT_EQ(player->getFileName(), "videos/video_1.mp4");
    EXPECT_TRUE(player->isKeepAspectRatioEnabled());
    EXPECT_TRUE(player->isFullScreenEnabled());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->getPlayCount(), 1);
}

TEST_F(VideoPlayerTest, FiredEventsReachTheListenerAndSetThePlayingState) {
    VideoPlayer* player = VideoPlayer::create();
    player->setFileName("videos/video_1.mp4");
    player->play();
    std::vector<VideoPlayer::EventType> seen;
    // Added after play(), so the count of five further down covers just the events fired in the
    // loop.
    player->addEventListener([&](Ref* sender, VideoPlayer::EventType type) {
        EXPECT_EQ(sender, player);
        seen.push_back(type);
    });
    struct Case {
        int event;
        // The player is already playing, so each step flips the flag: 1, 2 and 3 clear it and 0
        // sets it again. Event 3 comes last because it is the one checked as COMPLETED.
        bool playing;
    } cases[] = {{1, false}, {0, true}, {2, false}, {0, true}, {3, false}};
    for (const auto& c : cases) {
        player->onPlayEvent(c.event);
        EXPECT_EQ(player->isPlaying(), c.playing) << c.event;
    }
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.back(), VideoPlayer::EventType::COMPLETED);
    // A number outside 0 to 3 is logged and does not reach the listener, so the count stays at
    // five.
    player->onPlayEvent(4);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(log.contains("VideoPlayer::onPlayEvent: unknown event 4"));
}

}  // namespace
