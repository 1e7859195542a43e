#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/events/Event.h"

namespace engine {

// How the host and the tests feed fingers and keys to the running scene. Locations are world
// points (y up).
class Input {
public:
    static void touchBegan(int id, const Vec2& location);
    static void touchMoved(int id, const Vec2& location);
    static void touchEnded(int id, const Vec2& location);
    static void touchEnded(int id);  // where the finger last was
    static void touchCancelled(int id);
    // One finger through every point: began at the first, moved through the rest, ended at the
    // last. With a frame step above 0, a frame runs after every event.
    static void drag(const std::vector<Vec2>& points, int id = 0, float frameStep = 0);

    static void keyPressed(EventKeyboard::KeyCode code);
    static void keyReleased(EventKeyboard::KeyCode code);
    static void keyPressed(int code) { keyPressed(static_cast<EventKeyboard::KeyCode>(code)); }
    static void keyReleased(int code) { keyReleased(static_cast<EventKeyboard::KeyCode>(code)); }

    static bool isTouchActive(int id);
};

}  // namespace engine
