/*
 * Runs growth, fade and a timed removal side by side, none waiting for another.
 */
#include "framework/RVAnimatedSprite.h"

#include "engine/actions/PropertyActions.h"

namespace {
const float kScaleDuration = 1.2f;
}

RVAnimatedSprite* RVAnimatedSprite::create(const std::string& file) {
    return engine::createWith<RVAnimatedSprite>(
        [&file](RVAnimatedSprite* s) { return s->initWithFile(file); });
}

void RVAnimatedSprite::runScaleAndDisapear(float scale) {
    runAction(engine::ScaleTo::create(kScaleDuration, scale));
    // The same number is target scale and seconds: with 2, growth ends at 1.2 s, fade and removal
    // come at 2 s.
    runAction(engine::FadeOut::create(scale));
    scheduleOnce([this](float dt) { _removeFromParent(dt); }, scale, "RVAnimatedSprite::_removeFromParent");
}

void RVAnimatedSprite::_removeFromParent(float) { removeFromParent(); }
