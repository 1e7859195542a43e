/*
 * Passes music and effect calls on to the audio engine and applies two switches, which are loaded
 * once and written back on each change. The switches act differently: with sound off an effect is
 * not started at all, while with music off the track is started and then paused, so that switching
 * on has something to resume.
 */
#include "framework/UTSoundManager.h"

#include "GameInstances.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/UserDefault.h"

using engine::AudioEngine;
using engine::UserDefault;

const char* const UTSoundManager::kSoundKey = "preference_enabled_sound";
const char* const UTSoundManager::kMusicKey = "preference_enabled_music";

namespace {

// The switches are flushed at once: a choice the player made must survive the process being
// killed.
void storeSwitch(const char* key, bool enabled) {
    UserDefault::getInstance()->setBoolForKey(key, enabled);
    UserDefault::getInstance()->flush();
}
}  // namespace

UTSoundManager* UTSoundManager::Instance() {
    return engine::sharedInstance<GameInstances, UTSoundManager>([] { return new UTSoundManager(); });
}

// A switch that was never stored counts as on, so a new player hears both music and effects.
UTSoundManager::UTSoundManager()
    : soundEnabled(UserDefault::getInstance()->getBoolForKey(kSoundKey, true)),
      musicEnabled(UserDefault::getInstance()->getBoolForKey(kMusicKey, true)) {}

// Acts on later playEffect calls only; an effect already playing is not stopped here.
void UTSoundManager::setSoundEnabled(bool enabled) {
    soundEnabled = enabled;
    storeSwitch(kSoundKey, enabled);
}

void UTSoundManager::setMusicEnabled(bool enabled) {
    musicEnabled = enabled;
    storeSwitch(kMusicKey, enabled);
    if (musicEnabled)
        AudioEngine::getInstance()->resumeBackgroundMusic();
    else
        AudioEngine::getInstance()->pauseBackgroundMusic();
}

void UTSoundManager::playBackgroundMusic(const char* file) {
    AudioEngine::getInstance()->playBackgroundMusic(file ? file : "", true);
    // The pause has to follow the start, as there would be no new track to hold otherwise.
    if (!musicEnabled) AudioEngine::getInstance()->pauseBackgroundMusic();
}

void UTSoundManager::stopBackgroundMusic() { AudioEngine::getInstance()->stopBackgroundMusic(true); }

void UTSoundManager::preLoadBackgroundMusic(const char* file) {
    AudioEngine::getInstance()->preloadBackgroundMusic(file ? file : "");
}

// Preloading ignores the sound switch, so effects are ready if the player turns sound on later. A
// null name is passed on as an empty one.
void UTSoundManager::preloadEffect(const char* file) {
    AudioEngine::getInstance()->preloadEffect(file ? file : "");
}

void UTSoundManager::preloadEffects(const char* const* files) {
    // A null list is accepted and loads nothing.
    if (!files) return;
    for (; *files; ++files) preloadEffect(*files);
}

void UTSoundManager::playEffect(const char* file) {
    if (!soundEnabled) return;
    AudioEngine::getInstance()->playEffect(file ? file : "", false, 1.0f, 0.0f, 1.0f);
}

void UTSoundManager::stopEffect(const char* file) {
    AudioEngine::getInstance()->stopEffectsOfFile(file ? file : "");
}

// Lowers the music to 0.15 of the normal level without pausing it, independent of the music
// switch; setupBackgroundMusicLevelToNormal undoes it.
void UTSoundManager::setupBackgroundMusicLevelToPause() {
    AudioEngine::getInstance()->setBackgroundMusicVolume(0.15f);
}

void UTSoundManager::setupBackgroundMusicLevelToNormal() {
    AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
}
