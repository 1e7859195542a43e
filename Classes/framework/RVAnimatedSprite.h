#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// An image that can grow, fade out and take itself off the screen.
class RVAnimatedSprite : public engine::Sprite {
public:
    // Null when the image is missing.
    static RVAnimatedSprite* create(const std::string& file);

    // Scales to `scale` over 1.2 s while fading out over `scale` seconds, and leaves its parent
    // after those seconds.
    void runScaleAndDisapear(float scale);

private:
    void _removeFromParent(float dt);
};
