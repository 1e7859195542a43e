#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "support/EngineTest.h"
#include "support/ImageFiles.h"

using namespace engine;

namespace {

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({writablePath()});
        testimages::writeText(writablePath() + "audio/music.mp3", "x");
        testimages::writeText(writablePath() + "audio/tap.mp3", "x");
    }
    AudioEngine* audio() { return AudioEngine::getInstance(); }
};

TEST_F(AudioTest, MusicChannelKeepsOneTrackAndItsPauseState) {
    audio()->playBackgroundMusic("audio/music.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());
    audio()->pauseBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->stopBackgroundMusic(true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getCurrentBackgroundMusic(), "");

    // A missing track replaces the old one with silence.
    audio()->playBackgroundMusic("audio/music.mp3", true);
    audio()->playBackgroundMusic("audio/none.mp3", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(log.contains("AudioEngine::exists: sound file not found: audio/none.mp3"));
    audio()->setBackgroundMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
}

TEST_F(AudioTest, EffectsGetIdsAndTheJournalRecordsEveryCall) {
    unsigned a = audio()->playEffect("audio/tap.mp3");
    unsigned b = audio()->playEffect("audio/tap.mp3", true, 1.5f, -0.5f, 0.25f);
    unsigned none = audio()->playEffect("audio/none.mp3");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(none, 0u);
    audio()->pauseEffect(a);
    EXPECT_EQ(audio()->getEffectState(a), AudioEngine::EffectState::PAUSED);
    audio()->stopEffectsOfFile("audio/tap.mp3");
    EXPECT_EQ(audio()->getActiveEffectCount(), 0u);
    const std::vector<std::string> expected = {
        "playEffect audio/tap.mp3 loop=0 pitch=1 pan=0 gain=1 id=1",
        "playEffect audio/tap.mp3 loop=1 pitch=1.5 pan=-0.5 gain=0.25 id=2",
        "playEffect audio/none.mp3 loop=0 pitch=1 pan=0 gain=1 id=0",
        "pauseEffect 1",
        "stopEffectsOfFile audio/tap.mp3",
    };
    EXPECT_EQ(audio()->getJournal(), expected);
}

}  // namespace
