#pragma once

#include <string>

// Typed, named accessors over the key-value settings store. A first-time test reads true
// exactly once per installation.
class UTUserDefaultsManager {
public:
    static UTUserDefaultsManager* instance();

    // True when the bool under the key was not yet set; then sets it, restarts the tutorial
    // countdown and flushes. The first-launch key also switches sound effects on.
    bool getFirstTimePressetValue(const char* key);

    bool getIsFirstLaunch();
    bool getIsLevelOneCompleted();
    bool getIsLevelTwoCompleted();
    bool getIsLevelThreeCompleted();
    bool getIsLevelFourCompleted();
    bool getIsHalfLevelOneCompleted();
    bool getIsHalfLevelTwoCompleted();
    bool getIsHalfLevelThreeCompleted();
    bool getIsHalfLevelFourCompleted();
    bool getIsFirstTimeAttack();
    bool getIsFirstMemoryAttack();
    bool getIsFirstLevelComplete();
    bool getIsFisrtSlowMotion();
    bool getIsFirstExtraTime();
    bool getIsFirstBombUsed();
    bool getIsFirstLevelOne();
    bool getIsFirstLevelTwo();
    bool getIsFirstLevelThree();
    bool getIsFirstLevelFour();
    bool getIsFirstTipBomb();
    bool getIsFirstTipTime();
    bool getIsFirstTipSlowMotion();

    // Returns the countdown before its decrement; stores the decrement without a flush.
    int shouldShowTutorial();
    void tutorialWasCompleted();

    bool getSoundIsActive();
    void setSoundIsActive(bool active);
    bool isUserLogged();
    void setUserLogged(bool logged);
    bool getWasLoggedInFacebookPrevously();
    void setWasLoggedInFacebookPrevously();

    std::string getUsername();
    void setUsername(const std::string& name);
    std::string getFbUserId();
    void setFbUserId(const std::string& id);
    // Kept in the secret store, never in the shared settings file.
    std::string getParseSessionToken();
    void setParseSessionToken(const std::string& token);
    std::string getParseUserId();
    void setParseUserId(const std::string& id);

    int getLastSplashInterstitial();
    void setLastSplashInterstitial(int value);
    int getBestScore();
    void setBestScore(int score);

private:
    UTUserDefaultsManager() = default;
};
