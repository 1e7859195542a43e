/*
 * Plays music and effects through the shared AudioEngine and checks the state it reports, the ids
 * it hands out and the journal of calls it keeps. The fixture first writes two tiny files into the
 * writable folder and makes that folder the search path, so that the short names used in the tests
 * resolve. Time passes only where a test drives Director::mainLoop, which lets effect lengths be
 * checked in frames rather than by waiting.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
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
        // One byte of text is enough for the file to be found, but it holds no readable length,
        // which the timing test relies on.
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
    // Volume is clamped to the top of its range: 2.0 reads back as 1.0.
    audio()->setBackgroundMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
}

TEST_F(AudioTest, EffectsGetIdsAndTheJournalRecordsEveryCall) {
    unsigned a = audio()->playEffect("audio/tap.mp3");
    unsigned b = audio()->playEffect("audio/tap.mp3", true, 1.5f, -0.5f, 0.25f);
    // A file that cannot be found yields id 0, so 0 can never stand for a live effect. The call is
    // still journaled, with id=0.
    unsigned none = audio()->playEffect("audio/none.mp3");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(none, 0u);
    audio()->pauseEffect(a);
    EXPECT_EQ(audio()->getEffectState(a), AudioEngine::EffectState::PAUSED);
    audio()->stopEffectsOfFile("audio/tap.mp3");
    EXPECT_EQ(audio()->getActiveEffectCount(), 0u);
    // The whole journal is compared, so ids must start at 1 and the state and count queries made
    // above must add no entry. Omitted arguments are written with their defaults.
    const std::vector<std::string> expected = {
        "playEffect audio/tap.mp3 loop=0 pitch=1 pan=0 gain=1 id=1",
        "playEffect audio/tap.mp3 loop=1 pitch=1.5 pan=-0.5 gain=0.25 id=2",
        "playEffect audio/none.mp3 loop=0 pitch=1 pan=0 gain=1 id=0",
        "pauseEffect 1",
        "stopEffectsOfFile audio/tap.mp3",
    };
    EXPECT_EQ(audio()->getJournal(), expected);
}

// A WAV header for `seconds` of 8 kHz mono 8-bit sound (8000 bytes a second).
std::string wavOf(double seconds) {
    // Writes the lowest byte first whatever the host's byte order: 8000 is 0x1F40 and becomes 40
    // 1F 00 00.
    auto le32 = [](uint32_t v) {
        return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24)};
    };
    // Half a second gives 4000 data bytes, and so a RIFF size of 36 + 4000 = 4036.
    uint32_t bytes = static_cast<uint32_t>(seconds * 8000);
    // The explicit length of 4 matters: these strings contain zero bytes, and a plain literal
    // would be cut at the first one. The filler 0x80 is the midpoint of unsigned 8-bit sound,
    // which is silence.
    return "RIFF" + le32(36 + bytes) + "WAVEfmt " + le32(16) + std::string("\1\0\1\0", 4) + le32(8000) +
           le32(8000) + std::string("\1\0\x08\0", 4) + "data" + le32(bytes) + std::string(bytes, '\x80');
}

TEST_F(AudioTest, EffectsEndAfterTheirLengthUnlessPausedOrLooping) {
    testimages::writeText(writablePath() + "audio/half.wav", wavOf(0.5));
    Director* director = Director::getInstance();
    unsigned half = audio()->playEffect("audio/half.wav");
    unsigned placeholder = audio()->playEffect("audio/tap.mp3");  // no length in it: one second
    unsigned paused = audio()->playEffect("audio/tap.mp3");
    unsigned looping = audio()->playEffect("audio/tap.mp3", true);
    audio()->pauseEffect(paused);
    // Each row is a total frame count with the states expected of half and placeholder. At 60
    // frames a second, 29 frames are 0.483 s and 31 are 0.517 s, either side of the half second;
    // 61 are 1.017 s, just past the placeholder's one second. The spare frame keeps float rounding
    // from deciding the result.
    const std::pair<int, std::vector<AudioEngine::EffectState>> checks[] = {
        {29, {AudioEngine::EffectState::PLAYING, AudioEngine::EffectState::PLAYING}},
        {31, {AudioEngine::EffectState::NONE, AudioEngine::EffectState::PLAYING}},
        {61, {AudioEngine::EffectState::NONE, AudioEngine::EffectState::NONE}},
    };
    // The counts are totals, not steps: the second row adds 2 frames and the third 30.
    for (const auto& check : checks) {
        while (director->getTotalFrames() < static_cast<unsigned>(check.first)) director->mainLoop(1.0f / 60);
        SCOPED_TRACE(check.first);
        EXPECT_EQ(audio()->getEffectState(half), check.second[0]);
        EXPECT_EQ(audio()->getEffectState(placeholder), check.second[1]);
    }
    EXPECT_EQ(audio()->getEffectState(paused), AudioEngine::EffectState::PAUSED);
    EXPECT_EQ(audio()->getEffectState(looping), AudioEngine::EffectState::PLAYING);
    // It was paused before any frame ran, so its full second is still ahead and 61 frames are
    // needed to end it.
    audio()->resumeEffect(paused);
    for (int i = 0; i < 61; ++i) director->mainLoop(1.0f / 60);
    EXPECT_EQ(audio()->getEffectState(paused), AudioEngine::EffectState::NONE);
    // The looping effect is the one left.
    EXPECT_EQ(audio()->getActiveEffectCount(), 1u);
}

TEST_F(AudioTest, JournalKeepsOnlyTheLatestCalls) {
    for (size_t i = 0; i < 3 * AudioEngine::JOURNAL_LIMIT; ++i) audio()->rewindBackgroundMusic();
    audio()->stopEffect(7);
    const auto& journal = audio()->getJournal();
    // Trimming may happen at any point of the run, so the size is only bounded from both sides;
    // the newest entry must survive it.
    EXPECT_LE(journal.size(), AudioEngine::JOURNAL_LIMIT);
    EXPECT_GE(journal.size(), AudioEngine::JOURNAL_KEPT);
    EXPECT_EQ(journal.back(), "stopEffect 7");
}

}  // namespace
