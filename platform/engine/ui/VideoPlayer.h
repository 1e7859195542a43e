#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

// The video-player node: nothing is decoded or shown here; it keeps what it was asked (file,
// aspect and full-screen switches, playing) and passes on the player's events, which the host
// or a test fires with onPlayEvent.
class VideoPlayer : public Node {
public:
    enum class EventType { PLAYING = 0, PAUSED = 1, STOPPED = 2, COMPLETED = 3 };
    using EventCallback = std::function<void(Ref*, EventType)>;

    static VideoPlayer* create();

    void setFileName(const std::string& file) { _fileName = file; }
    const std::string& getFileName() const { return _fileName; }
    void setKeepAspectRatioEnabled(bool enabled) { _keepAspectRatio = enabled; }
    bool isKeepAspectRatioEnabled() const { return _keepAspectRatio; }
    void setFullScreenEnabled(bool enabled) { _fullScreen = enabled; }
    bool isFullScreenEnabled() const { return _fullScreen; }

    // Without a file it logs and stays stopped.
    void play();
    void stop();
    bool isPlaying() const { return _playing; }
    // How many times play started a video.
    int getPlayCount() const { return _playCount; }

    void addEventListener(EventCallback callback) { _callback = std::move(callback); }
    // The player's event `event` (0 playing, 1 paused, 2 stopped, 3 completed); others are
    // logged and dropped.
    void onPlayEvent(int event);

private:
    std::string _fileName;
    bool _keepAspectRatio = false;
    bool _fullScreen = false;
    bool _playing = false;
    int _playCount = 0;
    EventCallback _callback;
};

}  // namespace engine
