#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "PlayerStep.h"
#include "engine/base/Types.h"

class HostTrace;

// Plays the road as a person would: between two frames it looks at the running scene and either
// feeds the engine one input event or waits. It never calls the game itself.
class HostPlayer {
public:
    enum class Status { Playing, Done, Stuck };

    HostPlayer(const std::vector<PlayerStep>& road, HostTrace& trace);
    // Runs after every frame, with the game time then.
    Status afterFrame(double now);
    // The stuck line's text once the player is stuck, or for the step it is on.
    std::string stuckLine() const;

private:
    // True when the step is done; it may queue input events meanwhile.
    bool play(const PlayerStep& step);
    bool playScreen(const std::string& name);
    bool playOverlay(const std::string& name, bool shown);
    bool playTap(const std::string& name, bool byImage);
    bool playKey(const std::string& name);
    bool playDrag(bool right);
    bool playBoard();
    std::string waitingFor(const PlayerStep& step) const;
    void queueDrag(const std::vector<engine::Vec2>& points);

    const std::vector<PlayerStep>& _road;
    HostTrace& _trace;
    size_t _next = 0;
    double _now = 0;
    double _stepStarted = 0;
    bool _stuck = false;
    // One event per frame, as a finger or key would give them.
    std::deque<std::function<void()>> _events;
};
