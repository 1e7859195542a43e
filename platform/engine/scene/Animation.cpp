#include "engine/scene/Animation.h"

#include "engine/base/ResetHooks.h"
#include "engine/scene/TextureCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo) {
    auto* f = new AnimationFrame();
    f->setSpriteFrame(frame);
    f->_delayUnits = delayUnits;
    f->_userInfo = userInfo;
    f->autorelease();
    return f;
}

AnimationFrame::~AnimationFrame() { safeRelease(_spriteFrame); }

AnimationFrame* AnimationFrame::clone() const { return create(_spriteFrame, _delayUnits, _userInfo); }

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->_delayPerUnit = delayPerUnit;
    a->_loops = loops;
    return a;
}

Animation* Animation::create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops) {
    Animation* a = create();
    for (AnimationFrame* f : frames) a->addFrame(f);
    a->_delayPerUnit = delayPerUnit;
    a->_loops = loops;
    return a;
}

void Animation::addFrame(AnimationFrame* frame) {
    if (!frame) return;
    _frames.pushBack(frame);
    _totalDelayUnits += frame->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) addFrame(AnimationFrame::create(frame, 1));
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return;
    addSpriteFrameWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSizeInPixels()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rectInPixels));
}

Animation* Animation::clone() const {
    Vector<AnimationFrame*> frames;
    for (AnimationFrame* f : _frames) frames.pushBack(f->clone());
    Animation* a = create(frames, _delayPerUnit, _loops);
    a->_restoreOriginalFrame = _restoreOriginalFrame;
    return a;
}

namespace {
AnimationCache* s_animations = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    return sharedInstance(s_animations, "AnimationCache", [] { return new AnimationCache(); });
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    _animations.insert(name, animation);
}

Animation* AnimationCache::getAnimation(const std::string& name) const { return _animations.at(name); }

void AnimationCache::removeAnimation(const std::string& name) { _animations.erase(name); }

}  // namespace engine
