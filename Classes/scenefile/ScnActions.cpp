#include "scenefile/ScnActions.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "framework/UTSoundManager.h"

namespace scenefile {

ScnSetSpriteFrame* ScnSetSpriteFrame::create(engine::SpriteFrame* spriteFrame) {
    return engine::createWith<ScnSetSpriteFrame>(
        [&](ScnSetSpriteFrame* a) { return a->initWithSpriteFrame(spriteFrame); });
}

bool ScnSetSpriteFrame::initWithSpriteFrame(engine::SpriteFrame* spriteFrame) {
    _spriteFrame = spriteFrame;
    return true;
}

void ScnSetSpriteFrame::update(float) {
    if (!_spriteFrame) return;
    auto* sprite = dynamic_cast<engine::Sprite*>(_target);
    ENGINE_FAIL_IF(!sprite, , "Cannot show a sprite frame on a node that is not a sprite");
    sprite->setSpriteFrame(_spriteFrame);
}

ScnSetSpriteFrame* ScnSetSpriteFrame::clone() const { return create(_spriteFrame); }

ScnSetSpriteFrame* ScnSetSpriteFrame::reverse() const { return clone(); }

ScnSoundEffect* ScnSoundEffect::actionWithSoundFile(const std::string& file, float pitch, float pan,
                                                    float gain) {
    return engine::createWith<ScnSoundEffect>(
        [&](ScnSoundEffect* a) { return a->initWithSoundFile(file, pitch, pan, gain); });
}

bool ScnSoundEffect::initWithSoundFile(const std::string& file, float pitch, float pan, float gain) {
    _soundFile = file;
    _pitch = pitch;
    _pan = pan;
    _gain = gain;
    return true;
}

void ScnSoundEffect::update(float) {
    if (!UTSoundManager::Instance()->isSoundEnabled()) return;
    engine::AudioEngine::getInstance()->playEffect(_soundFile, false, _pitch, _pan, _gain);
}

ScnSoundEffect* ScnSoundEffect::clone() const { return actionWithSoundFile(_soundFile, _pitch, _pan, _gain); }

ScnSoundEffect* ScnSoundEffect::reverse() const { return clone(); }

template <class Angle>
ScnRotation<Angle>* ScnRotation<Angle>::create(float duration, float angle) {
    return engine::createWith<ScnRotation>(
        [&](ScnRotation* a) { return a->initWithDuration(duration, angle); });
}

template <class Angle>
bool ScnRotation<Angle>::initWithDuration(float duration, float angle) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    _dstAngle = angle;
    return true;
}

template <class Angle>
void ScnRotation<Angle>::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _startAngle = target ? Angle::get(target) : 0.0f;
    _diffAngle = _dstAngle - _startAngle;
}

template <class Angle>
void ScnRotation<Angle>::update(float t) {
    if (_target) Angle::set(_target, _startAngle + _diffAngle * t);
}

template <class Angle>
ScnRotation<Angle>* ScnRotation<Angle>::clone() const {
    return create(_duration, _dstAngle);
}

template <class Angle>
ScnRotation<Angle>* ScnRotation<Angle>::reverse() const {
    ENGINE_ASSERT_OR_RETURN(false, nullptr, Angle::kReverseMessage);
    return nullptr;
}

float RotationAngle::get(const engine::Node* node) { return node->getRotation(); }
void RotationAngle::set(engine::Node* node, float angle) { node->setRotation(angle); }
float RotationXAngle::get(const engine::Node* node) { return node->getRotationSkewX(); }
void RotationXAngle::set(engine::Node* node, float angle) { node->setRotationSkewX(angle); }
float RotationYAngle::get(const engine::Node* node) { return node->getRotationSkewY(); }
void RotationYAngle::set(engine::Node* node, float angle) { node->setRotationSkewY(angle); }

template class ScnRotation<RotationAngle>;
template class ScnRotation<RotationXAngle>;
template class ScnRotation<RotationYAngle>;

ScnEaseInstant* ScnEaseInstant::create(engine::ActionInterval* action) {
    ENGINE_FAIL_IF(!action, nullptr, "ScnEaseInstant: no action to ease");
    return engine::createWith<ScnEaseInstant>([&](ScnEaseInstant* a) { return a->initWithAction(action); });
}

ScnEaseInstant* ScnEaseInstant::clone() const { return create(_inner->clone()); }

ScnEaseInstant* ScnEaseInstant::reverse() const {
    engine::ActionInterval* reversed = _inner->reverse();
    return reversed ? create(reversed) : nullptr;
}

}  // namespace scenefile
