/*
 * Shows a looping spinner built from numbered frames of a sprite sheet. Setting up loads the
 * sheet, makes the one visible sprite and collects the frames; starting and stopping then run or
 * clear a repeating action on that sprite. The animating and hidesWhenStopped flags together
 * decide whether the sprite is hidden.
 */
#include "framework/RVActivityIndicator.h"

#include <cstdio>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animate.h"
#include "engine/base/Director.h"
#include "engine/scene/SpriteFrameCache.h"

using namespace engine;

const char* const RVActivityIndicator::kSheetFile = "activityindicator.plist";
const char* const RVActivityIndicator::kTextureFile = "activityindicator.png";

bool RVActivityIndicator::init() {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // The sheet must be in the cache before the sprite and the frames are looked up by name.
    cache->addSpriteFramesWithFile(kSheetFile);
    if (!initWithFile(kTextureFile, 1)) return false;
    sprite = Sprite::createWithSpriteFrameName("activityindicator_1.gif");
    if (!sprite) return false;
    Size visible = Director::getInstance()->getVisibleSize();
    sprite->setPosition(Vec2(visible.width / 2, visible.height / 2));
    sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sprite->setIgnoreAnchorPointForPosition(false);
    addChild(sprite);
    animating = false;
    hidesWhenStopped = true;
    frames.clear();
    frames.reserve(100);
    for (int i = 1; i <= 12; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "activityindicator_%d.gif", i);
        // A missing frame is skipped, so the animation may run with fewer than twelve.
        if (SpriteFrame* frame = cache->getSpriteFrameByName(name)) frames.pushBack(frame);
    }
    return true;
}

void RVActivityIndicator::startAnimating() {
    // A second start would put another endless action on the same sprite.
    if (animating) return;
    animating = true;
    sprite->setVisible(true);
    // An empty sheet would make a zero-length animation spin within one frame for ever.
    if (frames.empty()) return;
    // At 0.1 s a frame, twelve frames make a turn of 1.2 s.
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f);
    sprite->runAction(RepeatForever::create(Animate::create(animation)));
}

void RVActivityIndicator::stopAnimating() {
    if (!animating) return;
    animating = false;
    sprite->stopAllActions();
    updateVisibility();
}

void RVActivityIndicator::updateVisibility() {
    if (hidesWhenStopped && !animating) sprite->setVisible(false);
}

void RVActivityIndicator::setPosition(const Vec2& position) {
    // The sprite is null until init has made it, and a position set before then is dropped.
    if (sprite) sprite->setPosition(position);
}

void RVActivityIndicator::setPosition(float x, float y) { setPosition(Vec2(x, y)); }

void RVActivityIndicator::setParent(Node* parent) {
    SpriteBatchNode::setParent(parent);
    // Hides an idle spinner as soon as it is added to a parent; being detached changes nothing.
    if (parent) updateVisibility();
}
