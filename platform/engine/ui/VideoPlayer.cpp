/*
 * Tracks the playing state from two sides: direct play and stop requests, and events reported
 * through onPlayEvent, which also reach the listener. Only play raises the play count.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/base/Log.h"
#include "engine/base/Macros.h"

namespace engine {

VideoPlayer* VideoPlayer::create() {
    return createWith<VideoPlayer>([](VideoPlayer* v) { return v->init(); });
}

void VideoPlayer::play() {
    ENGINE_FAIL_IF(_fileName.empty(), , "VideoPlayer::play: no file to play");
    _playing = true;
    ++_playCount;
}

void VideoPlayer::stop() { _playing = false; }

void VideoPlayer::onPlayEvent(int event) {
    ENGINE_FAIL_IF(event < 0 || event > static_cast<int>(EventType::COMPLETED), ,
                   "VideoPlayer::onPlayEvent: unknown event %d", event);
    auto type = static_cast<EventType>(event);
    _playing = type == EventType::PLAYING;
    // The listener may remove this node from its parent.
    RefGuard guard(this);
    // Calling a copy lets the listener replace or clear the node's callback without destroying the
    // function that is still running.
    EventCallback callback = _callback;
    if (callback) callback(this, type);
}

}  // namespace engine
