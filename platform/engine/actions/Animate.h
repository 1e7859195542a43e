#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Animation.h"

namespace engine {

class Sprite;

// Shows an animation's frames on a sprite, each at its share of the duration, for the
// animation's loops. With the animation's restore flag the sprite gets its first frame back
// when the action stops.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return _animation; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    Animate* reverse() const override;
    // The index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return _currentFrameIndex; }

private:
    bool initWithAnimation(Animation* animation);

    RefPtr<Animation> _animation;
    std::vector<float> _splitTimes;  // start of each frame, as a fraction of one loop
    int _nextFrame = 0;
    int _currentFrameIndex = -1;
    unsigned int _executedLoops = 0;
    RefPtr<SpriteFrame> _originalFrame;
};

}  // namespace engine
