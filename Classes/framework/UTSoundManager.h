#pragma once

#include <string>

// The one player of music and sound effects, gated by the two stored switches.
class UTSoundManager {
public:
    static UTSoundManager* Instance();

    bool isSoundEnabled() const { return soundEnabled; }
    bool isMusicEnabled() const { return musicEnabled; }
    void setSoundEnabled(bool enabled);
    // Resumes the music when switched on, pauses it when switched off.
    void setMusicEnabled(bool enabled);

    // Starts the file looping; with music off it is paused at once, ready to resume.
    void playBackgroundMusic(const char* file);
    void stopBackgroundMusic();
    void preLoadBackgroundMusic(const char* file);
    void preloadEffect(const char* file);
    // The list ends with a null entry.
    void preloadEffects(const char* const* files);
    void playEffect(const char* file);
    void stopEffect(const char* file);
    void setupBackgroundMusicLevelToPause();
    void setupBackgroundMusicLevelToNormal();

    static const char* const kSoundKey;
    static const char* const kMusicKey;

private:
    UTSoundManager();

    bool soundEnabled;
    bool musicEnabled;
};
