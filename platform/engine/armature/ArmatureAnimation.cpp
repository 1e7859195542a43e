/*
 * Keeps the clock of the current animation and reports its start, loops and end through one
 * callback. Playing sets the index and resets the time; update() then advances it until the
 * duration is reached.
 */
#include "engine/armature/ArmatureAnimation.h"

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

namespace engine {

bool ArmatureAnimation::playWithIndex(int index) {
    ENGINE_FAIL_IF(index < 0 || index >= getMovementCount(), false,
                   "ArmatureAnimation::playWithIndex: %s has no animation %d", _data->name.c_str(), index);
    // All state is set before START is sent, so the callback sees the new animation and may start
    // another.
    _index = index;
    _time = 0;
    _playing = true;
    _complete = false;
    notify(MovementEventType::START);
    return true;
}

bool ArmatureAnimation::play(const std::string& name) {
    // With duplicate names the first one is played.
    for (int i = 0; i < getMovementCount(); ++i)
        if (_data->animations[i].name == name) return playWithIndex(i);
    log("ArmatureAnimation::play: %s has no animation '%s'", _data->name.c_str(), name.c_str());
    return false;
}

// Index and time stay as they are, and no event is sent.
void ArmatureAnimation::stop() { _playing = false; }

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string kNone;
    return _index < 0 ? kNone : _data->animations[_index].name;
}

void ArmatureAnimation::update(float dt) {
    if (!_playing) return;
    const ArmatureAnimationData& animation = _data->animations[_index];
    _time += dt;
    if (_time < animation.duration) return;
    // A zero duration would never leave the loop below, so such an animation completes instead.
    // With duration 1, a time of 2.5 wraps to 0.5 and sends a single LOOP_COMPLETE.
    if (animation.loop && animation.duration > 0) {
        while (_time >= animation.duration) _time -= animation.duration;
        notify(MovementEventType::LOOP_COMPLETE);
        return;
    }
    _time = animation.duration;
    _playing = false;
    _complete = true;
    notify(MovementEventType::COMPLETE);
}

void ArmatureAnimation::notify(MovementEventType type) {
    // A copy: the callback may replace itself or free the armature's holder.
    MovementCallback callback = _callback;
    if (callback) callback(_armature, type, getCurrentMovementID());
}

}  // namespace engine
