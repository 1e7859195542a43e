/*
 * Starts a touch with its three points equal, so its delta is zero until it moves.
 */
#include "engine/events/Touch.h"

namespace engine {

Touch::Touch(int id, const Vec2& location, float viewHeight)
    : _id(id), _location(location), _previous(location), _start(location), _viewHeight(viewHeight) {}

void Touch::moveTo(const Vec2& location) {
    _previous = _location;
    _location = location;
}

}  // namespace engine
