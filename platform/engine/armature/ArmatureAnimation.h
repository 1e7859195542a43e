#pragma once

#include <functional>
#include <string>

#include "engine/armature/ArmatureDataManager.h"

namespace engine {

class Armature;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

// The animation player of one armature: one animation at a time, for the data's own duration,
// looping when the data says so. Its armature advances it every frame.
class ArmatureAnimation {
public:
    using MovementCallback = std::function<void(Armature*, MovementEventType, const std::string&)>;

    ArmatureAnimation(Armature* armature, const ArmatureData* data) : _armature(armature), _data(data) {}

    // Answers false (and logs) when the armature has no such animation.
    bool playWithIndex(int index);
    bool play(const std::string& name);
    void stop();
    bool isPlaying() const { return _playing; }
    bool isComplete() const { return _complete; }
    int getCurrentIndex() const { return _index; }
    const std::string& getCurrentMovementID() const;
    float getCurrentTime() const { return _time; }
    int getMovementCount() const { return static_cast<int>(_data->animations.size()); }
    void setMovementEventCallFunc(MovementCallback callback) { _callback = std::move(callback); }

    void update(float dt);

private:
    void notify(MovementEventType type);

    Armature* _armature;  // owns this player
    const ArmatureData* _data;
    MovementCallback _callback;
    int _index = -1;
    float _time = 0;
    bool _playing = false;
    bool _complete = false;
};

}  // namespace engine
