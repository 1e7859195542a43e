#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/io/SecretStore.h"
#include "engine/io/UserDefault.h"
#include "framework/FrameworkTest.h"
#include "framework/UTSoundManager.h"
#include "framework/UTUserDefaultsManager.h"
#include "support/ImageFiles.h"

using engine::AudioEngine;
using engine::UserDefault;

namespace {

class SettingsTest : public FrameworkTest {
protected:
    UTUserDefaultsManager* settings() { return UTUserDefaultsManager::instance(); }
    UTSoundManager* sound() { return UTSoundManager::Instance(); }
    // What the next process would see: unflushed values are gone.
    static void restart() { UserDefault::getInstance()->reloadFromDisk(); }
};

using FirstTimeTest = bool (UTUserDefaultsManager::*)();
struct FirstTimeCase {
    const char* key;
    FirstTimeTest test;
};

const FirstTimeCase kFirstTimeCases[] = {
    {"app_first_lauch", &UTUserDefaultsManager::getIsFirstLaunch},
    {"LevelOneComplete", &UTUserDefaultsManager::getIsLevelOneCompleted},
    {"LevelTwoComplete", &UTUserDefaultsManager::getIsLevelTwoCompleted},
    {"LevelThreeComplete", &UTUserDefaultsManager::getIsLevelThreeCompleted},
    {"LevelFourComplete", &UTUserDefaultsManager::getIsLevelFourCompleted},
    {"halfLevelOne", &UTUserDefaultsManager::getIsHalfLevelOneCompleted},
    {"halfLevelTwo", &UTUserDefaultsManager::getIsHalfLevelTwoCompleted},
    {"halfLevelThree", &UTUserDefaultsManager::getIsHalfLevelThreeCompleted},
    {"halfLevelFour", &UTUserDefaultsManager::getIsHalfLevelFourCompleted},
    {"is_first_time_attack", &UTUserDefaultsManager::getIsFirstTimeAttack},
    {"is_first_memory_attack", &UTUserDefaultsManager::getIsFirstMemoryAttack},
    {"is_first_level_complete", &UTUserDefaultsManager::getIsFirstLevelComplete},
    {"app_bonus_slow_motion_alread_used", &UTUserDefaultsManager::getIsFisrtSlowMotion},
    {"app_bonus_extra_time_alread_used", &UTUserDefaultsManager::getIsFirstExtraTime},
    {"app_bonus_first_bomb_alread_used", &UTUserDefaultsManager::getIsFirstBombUsed},
    {"is_first_level_one", &UTUserDefaultsManager::getIsFirstLevelOne},
    {"is_first_level_two", &UTUserDefaultsManager::getIsFirstLevelTwo},
    {"is_first_level_three", &UTUserDefaultsManager::getIsFirstLevelThree},
    {"is_first_level_four", &UTUserDefaultsManager::getIsFirstLevelFour},
    {"is_first_tip_bomb", &UTUserDefaultsManager::getIsFirstTipBomb},
    {"is_first_tip_time", &UTUserDefaultsManager::getIsFirstTipTime},
    {"is_first_tip_slow", &UTUserDefaultsManager::getIsFirstTipSlowMotion},
};

TEST_F(SettingsTest, EachFirstTimeTestIsTrueOnceAndItsSideEffectsAreStored) {
    for (const FirstTimeCase& c : kFirstTimeCases) {
        UserDefault::getInstance()->setIntegerForKey("tutorial_was_shown", 0);
        UserDefault::getInstance()->flush();
        EXPECT_TRUE((settings()->*c.test)()) << c.key;
        restart();
        EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey(c.key)) << c.key;
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("tutorial_was_shown"), 3) << c.key;
        UserDefault::getInstance()->setIntegerForKey("tutorial_was_shown", 1);
        EXPECT_FALSE((settings()->*c.test)()) << c.key;
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("tutorial_was_shown"), 1) << c.key;
        restart();
        EXPECT_FALSE((settings()->*c.test)()) << c.key;
    }
}

TEST_F(SettingsTest, OnlyTheFirstLaunchSwitchesSoundEffectsOn) {
    sound()->setSoundEnabled(false);
    EXPECT_TRUE(settings()->getIsLevelOneCompleted());
    EXPECT_FALSE(sound()->isSoundEnabled());
    EXPECT_TRUE(settings()->getFirstTimePressetValue("some_key"));
    EXPECT_FALSE(sound()->isSoundEnabled());
    EXPECT_TRUE(settings()->getIsFirstLaunch());
    EXPECT_TRUE(sound()->isSoundEnabled());
    restart();
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("preference_enabled_sound"));
}

TEST_F(SettingsTest, TheFirstLaunchKeyIsTheFirstLaunchTestWhicheverWayItIsAsked) {
    sound()->setSoundEnabled(false);
    EXPECT_TRUE(settings()->getFirstTimePressetValue("app_first_lauch"));
    EXPECT_TRUE(sound()->isSoundEnabled());
    EXPECT_FALSE(settings()->getIsFirstLaunch());
}

TEST_F(SettingsTest, TutorialCountdownRunsDownToZeroWithoutFlushing) {
    settings()->getIsFirstLaunch();
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) seen.push_back(settings()->shouldShowTutorial());
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0, 0}));
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("tutorial_was_shown"), 0);
    restart();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("tutorial_was_shown"), 3);
}

TEST_F(SettingsTest, EverySetterFlushes) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<bool()> stored;
    };
    UTUserDefaultsManager* s = settings();
    const Case cases[] = {
        {"sound active", [s] { s->setSoundIsActive(true); }, [s] { return s->getSoundIsActive(); }},
        {"user logged", [s] { s->setUserLogged(true); }, [s] { return s->isUserLogged(); }},
        {"logged once", [s] { s->setWasLoggedInFacebookPrevously(); },
         [s] { return s->getWasLoggedInFacebookPrevously(); }},
        {"username", [s] { s->setUsername("pom"); }, [s] { return s->getUsername() == "pom"; }},
        {"fb id", [s] { s->setFbUserId("fb1"); }, [s] { return s->getFbUserId() == "fb1"; }},
        {"session token", [s] { s->setParseSessionToken("tok"); },
         [s] { return s->getParseSessionToken() == "tok"; }},
        {"user id", [s] { s->setParseUserId("uid"); }, [s] { return s->getParseUserId() == "uid"; }},
        {"splash interstitial", [s] { s->setLastSplashInterstitial(7); },
         [s] { return s->getLastSplashInterstitial() == 7; }},
        {"best score", [s] { s->setBestScore(99); }, [s] { return s->getBestScore() == 99; }},
        {"tutorial completed", [s] { s->tutorialWasCompleted(); },
         [] { return UserDefault::getInstance()->getBoolForKey("tutorial_was_shown"); }},
    };
    for (const Case& c : cases) {
        c.set();
        restart();
        engine::SecretStore::getInstance()->reloadFromDisk();
        EXPECT_TRUE(c.stored()) << c.what;
    }
    EXPECT_EQ(settings()->getUsername(), "pom");
}

TEST_F(SettingsTest, SessionTokenAndUserIdStayOutOfTheSharedSettingsFile) {
    settings()->setParseSessionToken("token-123");
    settings()->setParseUserId("user-456");
    std::string shared = engine::FileUtils::getInstance()->getStringFromFile(UserDefault::getFilePath());
    EXPECT_EQ(shared.find("token-123"), std::string::npos);
    EXPECT_EQ(shared.find("user-456"), std::string::npos);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("parseSessionToken"), "");
    EXPECT_EQ(settings()->getParseSessionToken(), "token-123");
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("token-123"), std::string::npos) << line;
    EXPECT_EQ(settings()->getFbUserId(), "");  // never written
}

class SoundTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        testimages::writeText(writablePath() + "audio/theme.mp3", "x");
        testimages::writeText(writablePath() + "audio/tap.mp3", "x");
    }
    AudioEngine* audio() { return AudioEngine::getInstance(); }
};

TEST_F(SoundTest, SwitchesStartOnAndSurviveAKilledProcess) {
    EXPECT_TRUE(sound()->isSoundEnabled());
    EXPECT_TRUE(sound()->isMusicEnabled());
    sound()->setSoundEnabled(false);
    sound()->setMusicEnabled(false);
    restart();  // no flush by anyone else: the switches must already be on disk
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey(UTSoundManager::kSoundKey, true));
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey(UTSoundManager::kMusicKey, true));
}

TEST_F(SoundTest, EffectsPlayOnlyWhileSwitchedOn) {
    sound()->playEffect("audio/tap.mp3");
    sound()->setSoundEnabled(false);
    sound()->playEffect("audio/tap.mp3");
    sound()->setSoundEnabled(true);
    sound()->playEffect("audio/tap.mp3");
    std::vector<std::string> plays;
    for (const auto& line : audio()->getJournal())
        if (line.rfind("playEffect", 0) == 0) plays.push_back(line);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0], "playEffect audio/tap.mp3 loop=0 pitch=1 pan=0 gain=1 id=1");
}

TEST_F(SoundTest, StopEffectStopsTheEffectInsteadOfPlayingIt) {
    sound()->playEffect("audio/tap.mp3");
    ASSERT_EQ(audio()->getActiveEffectCount(), 1u);
    audio()->clearJournal();
    sound()->stopEffect("audio/tap.mp3");
    EXPECT_EQ(audio()->getActiveEffectCount(), 0u);
    EXPECT_EQ(audio()->getJournal(), std::vector<std::string>{"stopEffectsOfFile audio/tap.mp3"});
}

TEST_F(SoundTest, MusicSwitchPausesAndResumesTheTrack) {
    sound()->setMusicEnabled(false);
    sound()->playBackgroundMusic("audio/theme.mp3");
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());
    sound()->setMusicEnabled(true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    sound()->setMusicEnabled(false);
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    EXPECT_EQ(audio()->getCurrentBackgroundMusic(), "audio/theme.mp3");
    sound()->setMusicEnabled(true);
    sound()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    sound()->setupBackgroundMusicLevelToPause();
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.15f);
    sound()->setupBackgroundMusicLevelToNormal();
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
}

}  // namespace
