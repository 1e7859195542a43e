#pragma once

#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteFrame.h"

namespace scenefile {

// The actions timelines are built from besides the engine's own.

// Shows a sprite frame on the target sprite; without a frame nothing changes.
class ScnSetSpriteFrame : public engine::ActionInstant {
public:
    static ScnSetSpriteFrame* create(engine::SpriteFrame* spriteFrame);
    bool initWithSpriteFrame(engine::SpriteFrame* spriteFrame);
    engine::SpriteFrame* getSpriteFrame() const { return _spriteFrame; }

    void update(float t) override;
    ScnSetSpriteFrame* clone() const override;
    ScnSetSpriteFrame* reverse() const override;

private:
    engine::RefPtr<engine::SpriteFrame> _spriteFrame;
};

// Plays a sound effect once, while the game's sound effects are switched on.
class ScnSoundEffect : public engine::ActionInstant {
public:
    static ScnSoundEffect* actionWithSoundFile(const std::string& file, float pitch, float pan, float gain);
    bool initWithSoundFile(const std::string& file, float pitch, float pan, float gain);

    void update(float t) override;
    ScnSoundEffect* clone() const override;
    ScnSoundEffect* reverse() const override;

private:
    std::string _soundFile;
    float _pitch = 1, _pan = 0, _gain = 1;
};

// Turns one angle of the target linearly from where it is to the destination, the long way
// when the difference is beyond 180 degrees. `Angle` says which angle and how to read and set it.
template <class Angle>
class ScnRotation : public engine::ActionInterval {
public:
    static ScnRotation* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    ScnRotation* clone() const override;
    // Not supported: asserts and gives null.
    ScnRotation* reverse() const override;

private:
    float _startAngle = 0, _dstAngle = 0, _diffAngle = 0;
};

struct RotationAngle {
    static float get(const engine::Node* node);
    static void set(engine::Node* node, float angle);
    static constexpr const char* kReverseMessage = "reverse() is not supported in ScnRotateTo";
};
struct RotationXAngle {
    static float get(const engine::Node* node);
    static void set(engine::Node* node, float angle);
    static constexpr const char* kReverseMessage = "reverse() is not supported in ScnRotateXTo";
};
struct RotationYAngle {
    static float get(const engine::Node* node);
    static void set(engine::Node* node, float angle);
    static constexpr const char* kReverseMessage = "reverse() is not supported in ScnRotateYTo";
};

using ScnRotateTo = ScnRotation<RotationAngle>;
using ScnRotateXTo = ScnRotation<RotationXAngle>;
using ScnRotateYTo = ScnRotation<RotationYAngle>;

// Takes its inner action to its end state on the first update and keeps it there.
class ScnEaseInstant : public engine::ActionEase {
public:
    static ScnEaseInstant* create(engine::ActionInterval* action);
    ScnEaseInstant* clone() const override;
    // Null when the inner action has no reverse.
    ScnEaseInstant* reverse() const override;

protected:
    float ease(float t) const override { return t < 0 ? 0.0f : 1.0f; }
};

}  // namespace scenefile
