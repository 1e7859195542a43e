/*
 * Builds a node around a sprite frame and decides which size it takes. The factories accept the
 * node only if initWithSpriteFrame succeeds, and a preferred size, once set, outranks the frame's
 * own.
 */
#include "engine/ui/Scale9Sprite.h"

#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    _frame = frame;
    // One positive side is enough to keep the preferred size: after 100 x 0, a new frame leaves
    // the content size at 100 x 0.
    if (frame && _preferredSize.width <= 0 && _preferredSize.height <= 0)
        setContentSize(frame->getOriginalSize());
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    _preferredSize = size;
    setContentSize(size);
}

}  // namespace engine
