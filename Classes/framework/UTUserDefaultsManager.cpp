/*
 * Gives names to single values in two stores: the session token and its user id go to the secret
 * store, the rest to the user defaults. The first-time tests share one helper that answers and
 * records in the same call, so asking changes the stored state. The object itself holds nothing,
 * and values are read from the stores on each call.
 */
#include "framework/UTUserDefaultsManager.h"

#include <cstring>

#include "GameInstances.h"
#include "engine/base/Log.h"
#include "engine/io/SecretStore.h"
#include "engine/io/UserDefault.h"
#include "framework/UTSoundManager.h"

using engine::SecretStore;
using engine::UserDefault;

namespace {

const char* const kTutorialKey = "tutorial_was_shown";
const char* const kFirstLaunchKey = "app_first_lauch";
const int kTutorialCountdown = 3;

UserDefault* store() { return UserDefault::getInstance(); }

// Flushed right after the write, like the two setters below, so the value is kept if the process
// ends soon after.
void setBool(const char* key, bool value) {
    store()->setBoolForKey(key, value);
    store()->flush();
}

void setInt(const char* key, int value) {
    store()->setIntegerForKey(key, value);
    store()->flush();
}

void setString(const char* key, const std::string& value) {
    store()->setStringForKey(key, value);
    store()->flush();
}

void setSecret(const char* key, const std::string& value) {
    // A failed write is logged with the key alone, so the secret stays out of the log. The caller
    // gets no result and has to read the value back to be sure.
    if (!SecretStore::getInstance()->setString(key, value))
        engine::log("UTUserDefaultsManager: could not store %s", key);
}

}  // namespace

UTUserDefaultsManager* UTUserDefaultsManager::instance() {
    // Stateless: everything lives in the stores.
    return engine::sharedInstance<GameInstances, UTUserDefaultsManager>(
        [] { return new UTUserDefaultsManager(); });
}

// Only the first launch switches effects on: a later first-time test must not undo a
// player's choice to keep them off.
bool UTUserDefaultsManager::getFirstTimePressetValue(const char* key) {
    // A key already marked ends the call here, before anything is written, so repeated questions
    // cost only a read.
    if (store()->getBoolForKey(key, false)) return false;
    // Any key met for the first time sets the tutorial countdown back to 3, not just the first
    // launch. The flush below covers this write and the mark together.
    store()->setIntegerForKey(kTutorialKey, kTutorialCountdown);
    store()->setBoolForKey(key, true);
    store()->flush();
    // The contents are compared, not the pointers, so an equal key from elsewhere would match too.
    // Going through the sound manager updates its switch in memory as well as the stored one.
    if (std::strcmp(key, kFirstLaunchKey) == 0) UTSoundManager::Instance()->setSoundEnabled(true);
    return true;
}

// True once, then false while the mark stays stored, even within the same run. A caller that needs
// the answer twice has to keep it.
bool UTUserDefaultsManager::getIsFirstLaunch() { return getFirstTimePressetValue(kFirstLaunchKey); }
// The answer tells whether this key was asked about before, not how a level went: the first call
// returns true and marks the key.
bool UTUserDefaultsManager::getIsLevelOneCompleted() { return getFirstTimePressetValue("LevelOneComplete"); }
bool UTUserDefaultsManager::getIsLevelTwoCompleted() { return getFirstTimePressetValue("LevelTwoComplete"); }
bool UTUserDefaultsManager::getIsLevelThreeCompleted() {
    return getFirstTimePressetValue("LevelThreeComplete");
}
bool UTUserDefaultsManager::getIsLevelFourCompleted() {
    return getFirstTimePressetValue("LevelFourComplete");
}
// Each question has its own key, so asking about a half level leaves the mark of the full level
// untouched.
bool UTUserDefaultsManager::getIsHalfLevelOneCompleted() { return getFirstTimePressetValue("halfLevelOne"); }
bool UTUserDefaultsManager::getIsHalfLevelTwoCompleted() { return getFirstTimePressetValue("halfLevelTwo"); }
bool UTUserDefaultsManager::getIsHalfLevelThreeCompleted() {
    return getFirstTimePressetValue("halfLevelThree");
}
bool UTUserDefaultsManager::getIsHalfLevelFourCompleted() {
    return getFirstTimePressetValue("halfLevelFour");
}
bool UTUserDefaultsManager::getIsFirstTimeAttack() {
    return getFirstTimePressetValue("is_first_time_attack");
}
bool UTUserDefaultsManager::getIsFirstMemoryAttack() {
    return getFirstTimePressetValue("is_first_memory_attack");
}
bool UTUserDefaultsManager::getIsFirstLevelComplete() {
    return getFirstTimePressetValue("is_first_level_complete");
}
// The spelling of a key is part of the saved data: changing it would make the mark read as missing
// and the method return true once more.
bool UTUserDefaultsManager::getIsFisrtSlowMotion() {
    return getFirstTimePressetValue("app_bonus_slow_motion_alread_used");
}
bool UTUserDefaultsManager::getIsFirstExtraTime() {
    return getFirstTimePressetValue("app_bonus_extra_time_alread_used");
}
bool UTUserDefaultsManager::getIsFirstBombUsed() {
    return getFirstTimePressetValue("app_bonus_first_bomb_alread_used");
}
// Separate from the completion key of the same level, so both questions can be answered with true
// once.
bool UTUserDefaultsManager::getIsFirstLevelOne() { return getFirstTimePressetValue("is_first_level_one"); }
bool UTUserDefaultsManager::getIsFirstLevelTwo() { return getFirstTimePressetValue("is_first_level_two"); }
bool UTUserDefaultsManager::getIsFirstLevelThree() {
    return getFirstTimePressetValue("is_first_level_three");
}
bool UTUserDefaultsManager::getIsFirstLevelFour() { return getFirstTimePressetValue("is_first_level_four"); }
bool UTUserDefaultsManager::getIsFirstTipBomb() { return getFirstTimePressetValue("is_first_tip_bomb"); }
bool UTUserDefaultsManager::getIsFirstTipTime() { return getFirstTimePressetValue("is_first_tip_time"); }
bool UTUserDefaultsManager::getIsFirstTipSlowMotion() {
    return getFirstTimePressetValue("is_first_tip_slow");
}

// Returns the count before lowering it: after a reset to 3, successive calls give 3, 2, 1 and then
// 0, where it stays. A caller can treat any value above 0 as a yes.
int UTUserDefaultsManager::shouldShowTutorial() {
    int n = store()->getIntegerForKey(kTutorialKey, 0);
    if (n > 0) store()->setIntegerForKey(kTutorialKey, n - 1);
    return n;
}

void UTUserDefaultsManager::tutorialWasCompleted() { setBool(kTutorialKey, true); }

// Stored under its own key, apart from the switches of UTSoundManager; setting it does not change
// what that class plays.
bool UTUserDefaultsManager::getSoundIsActive() { return store()->getBoolForKey("sound_active", false); }
void UTUserDefaultsManager::setSoundIsActive(bool active) { setBool("sound_active", active); }
bool UTUserDefaultsManager::isUserLogged() { return store()->getBoolForKey("user_logged", false); }
void UTUserDefaultsManager::setUserLogged(bool logged) { setBool("user_logged", logged); }
bool UTUserDefaultsManager::getWasLoggedInFacebookPrevously() {
    return store()->getBoolForKey("user_has_logged_once", false);
}
// Takes no value because the mark is only ever set here. Logging out through setUserLogged(false)
// leaves it in place.
void UTUserDefaultsManager::setWasLoggedInFacebookPrevously() { setBool("user_has_logged_once", true); }

// An empty string means that no name is stored, and a stored empty name looks the same.
std::string UTUserDefaultsManager::getUsername() { return store()->getStringForKey("username", ""); }
void UTUserDefaultsManager::setUsername(const std::string& name) { setString("username", name); }
std::string UTUserDefaultsManager::getFbUserId() { return store()->getStringForKey("fb_user_id", ""); }
void UTUserDefaultsManager::setFbUserId(const std::string& id) { setString("fb_user_id", id); }
// The token and the user id below it are separate entries, each written on its own, so one can be
// stored while the other fails.
std::string UTUserDefaultsManager::getParseSessionToken() {
    return SecretStore::getInstance()->getString("parseSessionToken");
}
void UTUserDefaultsManager::setParseSessionToken(const std::string& token) {
    setSecret("parseSessionToken", token);
}
std::string UTUserDefaultsManager::getParseUserId() {
    return SecretStore::getInstance()->getString("parseUserId");
}
void UTUserDefaultsManager::setParseUserId(const std::string& id) { setSecret("parseUserId", id); }

// Reads 0 when nothing was stored, which cannot be told from a stored 0.
int UTUserDefaultsManager::getLastSplashInterstitial() {
    return store()->getIntegerForKey("lastSplashInterstitial", 0);
}
void UTUserDefaultsManager::setLastSplashInterstitial(int value) { setInt("lastSplashInterstitial", value); }
int UTUserDefaultsManager::getBestScore() { return store()->getIntegerForKey("bestScore", 0); }
// Overwrites without comparing, so a lower score would replace a higher one; the caller has to
// check getBestScore first.
void UTUserDefaultsManager::setBestScore(int score) { setInt("bestScore", score); }
