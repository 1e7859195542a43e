#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/scene/Texture2D.h"

namespace engine {

// A rectangle of a texture, with the trimming information of a texture atlas. Pixel values are
// kept; point values are pixels divided by the content scale factor.
class SpriteFrame : public Ref {
public:
    // The texture comes from the texture cache; null when the image is missing.
    static SpriteFrame* create(const std::string& filename, const Rect& rectInPixels);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                          const Vec2& offsetInPixels, const Size& originalSizeInPixels);

    bool initWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                         const Vec2& offsetInPixels, const Size& originalSizeInPixels);
    SpriteFrame* clone() const;

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture) { _texture = texture; }
    const Rect& getRectInPixels() const { return _rectInPixels; }
    Rect getRect() const;
    bool isRotated() const { return _rotated; }
    const Vec2& getOffsetInPixels() const { return _offsetInPixels; }
    Vec2 getOffset() const;
    const Size& getOriginalSizeInPixels() const { return _originalSizeInPixels; }
    Size getOriginalSize() const;

private:
    RefPtr<Texture2D> _texture;
    Rect _rectInPixels;
    bool _rotated = false;
    Vec2 _offsetInPixels;
    Size _originalSizeInPixels;
};

}  // namespace engine
