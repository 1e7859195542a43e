#pragma once

#include <utility>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

namespace scenefile {

// One keyframe of a track or channel: a value (or an attached object such as a sprite frame),
// its time and the easing of the tween that ends at it.
class ScnKeyframe : public engine::Ref {
public:
    enum class EasingType : int {
        INSTANT = 0,
        LINEAR = 1,
        EASE_IN = 2,
        EASE_OUT = 3,
        EASE_INOUT = 4,
        ELASTIC_IN = 5,
        ELASTIC_OUT = 6,
        ELASTIC_INOUT = 7,
        BOUNCE_IN = 8,
        BOUNCE_OUT = 9,
        BOUNCE_INOUT = 10,
        BACK_IN = 11,
        BACK_OUT = 12,
        BACK_INOUT = 13,
    };

    static ScnKeyframe* create();

    const engine::Value& getValue() const { return _value; }
    void setValue(engine::Value value) { _value = std::move(value); }
    engine::Ref* getObject() const { return _object; }
    void setObject(engine::Ref* object);
    float getTime() const { return _time; }
    void setTime(float time) { _time = time; }
    EasingType getEasingType() const { return _easingType; }
    void setEasingType(EasingType type) { _easingType = type; }
    float getEasingOpt() const { return _easingOpt; }
    void setEasingOpt(float opt) { _easingOpt = opt; }

private:
    engine::Value _value;
    engine::RefPtr<engine::Ref> _object;
    float _time = 0;
    EasingType _easingType = EasingType::INSTANT;
    float _easingOpt = 0;
};

}  // namespace scenefile
