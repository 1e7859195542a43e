#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger. Locations are in world points (y up); the "in view" forms have y pointing down.
class Touch : public Ref {
public:
    explicit Touch(int id, const Vec2& location, float viewHeight);

    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }
    Vec2 getLocationInView() const { return toView(_location); }
    Vec2 getPreviousLocationInView() const { return toView(_previous); }
    Vec2 getStartLocationInView() const { return toView(_start); }

    // The finger moved to a new world location.
    void moveTo(const Vec2& location);

private:
    Vec2 toView(const Vec2& p) const { return {p.x, _viewHeight - p.y}; }

    int _id;
    Vec2 _location, _previous, _start;
    float _viewHeight;
};

}  // namespace engine
