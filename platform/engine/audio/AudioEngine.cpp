/*
 * Models sound playback as state only: one music slot, a map of effects by id and a text journal.
 * Effects age by the Director's total time: playEffect stores an end time, and dropEnded removes
 * the effects past it when one is played, paused or asked about. Pausing trades the end time for
 * the seconds left, and resuming turns them back. Playback calls write a journal line even when
 * they change nothing.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>

#include "PlatformInstances.h"
#include "engine/audio/SoundLength.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
// NaN comes out as 0, because std::max keeps its first argument when the comparison fails.
float clampVolume(float v) { return std::min(1.0f, std::max(0.0f, v)); }
// This clock advances in Director::mainLoop, so effects stand still when no frames run.
double now() { return Director::getInstance()->getTotalTime(); }
const float kDefaultEffectLength = 1.0f;
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    return sharedInstance<PlatformInstances, AudioEngine>([] { return new AudioEngine(); });
}

// Text past 1023 characters is cut. The 1025th line trims the journal to its newest 768, so the
// erase at the front comes once per 257 lines and not on each call.
void AudioEngine::record(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    _journal.emplace_back(buffer);
    if (_journal.size() > JOURNAL_LIMIT)
        _journal.erase(_journal.begin(), _journal.end() - static_cast<std::ptrdiff_t>(JOURNAL_KEPT));
}

// Reads the file on the first play of a name and remembers the result, the 1 s fallback included,
// so later plays do not read it again.
float AudioEngine::effectLength(const std::string& file) {
    auto known = _lengths.find(file);
    if (known != _lengths.end()) return known->second;
    std::vector<unsigned char> data = FileUtils::getInstance()->getDataFromFile(file);
    float length = soundLengthFromHeader(data.data(), data.size());
    return _lengths[file] = length > 0 ? length : kDefaultEffectLength;
}

// Const so that the getters can call it, which is why _effects is mutable. Looping and paused
// effects are kept however old their endsAt.
void AudioEngine::dropEnded() const {
    double time = now();
    for (auto it = _effects.begin(); it != _effects.end();) {
        const Effect& e = it->second;
        bool ended = !e.loop && e.state == EffectState::PLAYING && e.endsAt <= time;
        it = ended ? _effects.erase(it) : std::next(it);
    }
}

size_t AudioEngine::getActiveEffectCount() const {
    dropEnded();
    return _effects.size();
}

bool AudioEngine::exists(const std::string& file) const {
    ENGINE_FAIL_IF(file.empty() || FileUtils::getInstance()->fullPathForFilename(file).empty(), false,
                   "AudioEngine::exists: sound file not found: %s", file.c_str());
    return true;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    record("preloadBackgroundMusic %s", file.c_str());
    if (exists(file)) _preloaded.insert(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic %s loop=%d", file.c_str(), loop ? 1 : 0);
    // The channel holds one track: a new one replaces the old, also when it cannot play.
    _music.clear();
    _musicPaused = false;
    _musicLoop = false;
    if (!exists(file)) return;
    _music = file;
    _musicLoop = loop;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopBackgroundMusic release=%d", releaseData ? 1 : 0);
    // Must come before the clear, as _music is the key to release.
    if (releaseData && !_music.empty()) _preloaded.erase(_music);
    _music.clear();
    _musicPaused = false;
    _musicLoop = false;
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    if (!_music.empty()) _musicPaused = true;
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    if (!_music.empty()) _musicPaused = false;
}

void AudioEngine::rewindBackgroundMusic() { record("rewindBackgroundMusic"); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    _musicVolume = clampVolume(volume);
    record("setBackgroundMusicVolume %g", double(_musicVolume));
}

void AudioEngine::preloadEffect(const std::string& file) {
    record("preloadEffect %s", file.c_str());
    if (exists(file)) _preloaded.insert(file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    record("unloadEffect %s", file.c_str());
    _preloaded.erase(file);
}

// Ids start at 1, which leaves 0 to mean that nothing plays; a missing file uses up no id. Pitch,
// pan and gain go only into the journal, so pitch does not change the length.
unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    dropEnded();
    unsigned int id = exists(file) ? _nextEffectId++ : 0;
    record("playEffect %s loop=%d pitch=%g pan=%g gain=%g id=%u", file.c_str(), loop ? 1 : 0, double(pitch),
           double(pan), double(gain), id);
    if (id) _effects[id] = Effect{file, EffectState::PLAYING, loop, now() + effectLength(file), 0};
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    record("stopEffect %u", id);
    _effects.erase(id);
}

void AudioEngine::stopEffectsOfFile(const std::string& file) {
    record("stopEffectsOfFile %s", file.c_str());
    for (auto it = _effects.begin(); it != _effects.end();)
        it = it->second.file == file ? _effects.erase(it) : std::next(it);
}

void AudioEngine::pauseEffect(unsigned int id) {
    record("pauseEffect %u", id);
    // Without this, an effect already over but not yet dropped would be paused with 0 s left and
    // stay in the map.
    dropEnded();
    auto it = _effects.find(id);
    if (it != _effects.end()) pause(it->second);
}

void AudioEngine::resumeEffect(unsigned int id) {
    record("resumeEffect %u", id);
    auto it = _effects.find(id);
    if (it != _effects.end()) resume(it->second);
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    dropEnded();
    for (auto& e : _effects) pause(e.second);
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& e : _effects) resume(e.second);
}

// An effect of 2 s started at 10 has endsAt 12; paused at 11.5 it keeps remaining 0.5, and resumed
// at 20 it ends at 20.5. A second pause returns early, so remaining is not recomputed from a stale
// endsAt. The floor of 0 serves looping effects, whose endsAt may be long past.
void AudioEngine::pause(Effect& effect) {
    if (effect.state != EffectState::PLAYING) return;
    effect.state = EffectState::PAUSED;
    effect.remaining = std::max(0.0, effect.endsAt - now());
}

void AudioEngine::resume(Effect& effect) {
    if (effect.state != EffectState::PAUSED) return;
    effect.state = EffectState::PLAYING;
    effect.endsAt = now() + effect.remaining;
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    _effects.clear();
}

AudioEngine::EffectState AudioEngine::getEffectState(unsigned int id) const {
    dropEnded();
    auto it = _effects.find(id);
    return it == _effects.end() ? EffectState::NONE : it->second.state;
}

void AudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume);
    record("setEffectsVolume %g", double(_effectsVolume));
}

}  // namespace engine
