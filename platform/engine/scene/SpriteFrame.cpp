/*
 * Stores atlas rectangles in pixels and converts them to points on each read. A changed content
 * scale factor therefore shows in the next getRect, getOffset or getOriginalSize call, with no
 * stored value to refresh.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Director.h"
#include "engine/base/Macros.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {
// A factor of 2 gives 0.5. A factor of zero or less gives 1, so points then equal pixels.
float pointsPerPixel() {
    float scale = Director::getInstance()->getContentScaleFactor();
    return scale > 0 ? 1.0f / scale : 1.0f;
}
}  // namespace

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rectInPixels) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture ? createWithTexture(texture, rectInPixels) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    // An untrimmed frame: no rotation, no offset, and an original size equal to the rectangle's.
    return createWithTexture(texture, rectInPixels, false, Vec2::ZERO, rectInPixels.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                            const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
    auto* frame = new SpriteFrame();
    return finishCreate(
        frame, frame->initWithTexture(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels));
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                  const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
    // A null texture is the only input refused; rectangle and sizes are taken unchecked.
    if (!texture) return false;
    _texture = texture;
    _rectInPixels = rectInPixels;
    _rotated = rotated;
    _offsetInPixels = offsetInPixels;
    _originalSizeInPixels = originalSizeInPixels;
    return true;
}

// The copy shares the texture and is made from the pixel values, so no scaling enters into it.
SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(_texture, _rectInPixels, _rotated, _offsetInPixels, _originalSizeInPixels);
}

// With a content scale factor of 2, the pixel rectangle (100, 40, 64, 32) is returned as (50, 20,
// 32, 16).
Rect SpriteFrame::getRect() const {
    float k = pointsPerPixel();
    return Rect(_rectInPixels.origin * k, _rectInPixels.size * k);
}

Vec2 SpriteFrame::getOffset() const { return _offsetInPixels * pointsPerPixel(); }

Size SpriteFrame::getOriginalSize() const { return _originalSizeInPixels * pointsPerPixel(); }

}  // namespace engine
