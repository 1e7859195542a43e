/*
 * Plays an Animation as an interval action: setup turns the frames' delay units into start
 * fractions of one loop, and update() maps t onto the current loop and shows the frames that have
 * come due. _nextFrame carries the position between updates, so within a loop frames go forward
 * and are not set twice. startWithTarget() must run before update(), as it resets that position
 * for a fresh run.
 */
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    auto* a = new Animate();
    return finishCreate(a, a->initWithAnimation(animation));
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    float loopDuration = animation->getDuration();
    // The action lasts all loops together: a 2 second loop played 3 times gives 6 seconds.
    if (!initWithDuration(loopDuration * float(animation->getLoops()))) return false;
    _animation = animation;
    _splitTimes.clear();
    float units = 0, total = animation->getTotalDelayUnits();
    for (AnimationFrame* frame : animation->getFrames()) {
        // Delay units 1, 2, 1 give starts 0, 0.25 and 0.75. A zero total puts all starts at 0, so
        // the first update runs through to the last frame.
        _splitTimes.push_back(total > 0 ? units / total : 0);
        units += frame->getDelayUnits();
    }
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    // Cleared first, so that a rerun without the restore flag does not bring back a frame kept
    // from an earlier run.
    _originalFrame = nullptr;
    if (sprite && _animation->getRestoreOriginalFrame()) _originalFrame = sprite->getSpriteFrame();
    _nextFrame = 0;
    _currentFrameIndex = -1;
    _executedLoops = 0;
}

void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(_target))
        if (_originalFrame) sprite->setSpriteFrame(_originalFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite) return;
    unsigned int loops = _animation->getLoops();
    // With 2 loops, t = 0.6 becomes 1.2: loop 1 at 0.2, and the frames start over. At t = 1 the
    // wrap is skipped, since it would give 0 and hold back the frames still due at the end.
    if (t < 1.0f && loops > 0) {
        t *= float(loops);
        unsigned int loop = unsigned(std::floor(t));
        if (loop > _executedLoops) {
            _nextFrame = 0;
            _executedLoops = loop;
        }
        t = std::fmod(t, 1.0f);
    }
    const auto& frames = _animation->getFrames();
    int count = int(frames.size());
    // After a long step several frames may be due; each is set in turn and the latest one stays.
    for (int i = _nextFrame; i < count; ++i) {
        if (_splitTimes[size_t(i)] > t) break;
        sprite->setSpriteFrame(frames.at(size_t(i))->getSpriteFrame());
        _currentFrameIndex = i;
        _nextFrame = i + 1;
    }
}

Animate* Animate::clone() const { return create(_animation->clone()); }

Animate* Animate::reverse() const {
    Vector<AnimationFrame*> frames;
    const auto& own = _animation->getFrames();
    for (auto it = own.data().rbegin(); it != own.data().rend(); ++it) frames.pushBack((*it)->clone());
    Animation* reversed = Animation::create(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    // Animation::create() does not take the restore flag, so it is carried over separately.
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace engine
