#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Background music on one channel and fire-and-forget effects. Nothing is heard: the engine
// keeps its state and a journal of calls that the host and tests read. Files resolve through
// FileUtils; a missing file is logged and plays nothing. An effect that does not loop ends
// after its length in frame time: the length its file's header gives (WAV, MP3), else 1 s.
class AudioEngine {
public:
    enum class EffectState { NONE, PLAYING, PAUSED };

    static AudioEngine* getInstance();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return !_music.empty() && !_musicPaused; }
    bool isBackgroundMusicPaused() const { return !_music.empty() && _musicPaused; }
    bool isBackgroundMusicLooping() const { return _musicLoop; }
    // The file on the music channel (as given), empty when none.
    const std::string& getCurrentBackgroundMusic() const { return _music; }
    float getBackgroundMusicVolume() const { return _musicVolume; }
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Returns the effect's id, 0 when nothing plays.
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    // Every playing or paused instance of the file.
    void stopEffectsOfFile(const std::string& file);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    EffectState getEffectState(unsigned int id) const;
    size_t getActiveEffectCount() const;
    float getEffectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(float volume);
    bool isPreloaded(const std::string& file) const { return _preloaded.count(file) != 0; }

    // One line per call, e.g. "playEffect audio/tap.mp3 loop=0 pitch=1 pan=0 gain=1 id=3". Only
    // the latest calls are kept: at least JOURNAL_KEPT, never more than JOURNAL_LIMIT.
    static constexpr size_t JOURNAL_LIMIT = 1024;
    static constexpr size_t JOURNAL_KEPT = 768;
    const std::vector<std::string>& getJournal() const { return _journal; }
    void clearJournal() { std::vector<std::string>().swap(_journal); }

private:
    AudioEngine() = default;
    bool exists(const std::string& file) const;
    float effectLength(const std::string& file);
    // Forgets the effects whose time is up.
    void dropEnded() const;
    void record(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::string _music;
    bool _musicPaused = false;
    bool _musicLoop = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    unsigned int _nextEffectId = 1;
    struct Effect {
        std::string file;
        EffectState state;
        bool loop;
        double endsAt;     // frame time, while playing
        double remaining;  // seconds left, while paused
    };
    static void pause(Effect& effect);
    static void resume(Effect& effect);

    mutable std::map<unsigned int, Effect> _effects;
    std::map<std::string, float> _lengths;  // by file as given
    std::set<std::string> _preloaded;
    std::vector<std::string> _journal;
};

}  // namespace engine
