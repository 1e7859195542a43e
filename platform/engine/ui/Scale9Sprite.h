#pragma once

#include <string>

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// A sprite frame stretched to any size by its nine slices: the insets keep the corners and
// edges unstretched. Nothing is drawn; the node keeps the frame, insets and sizes.
class Scale9Sprite : public Node {
public:
    ENGINE_CREATE_FUNC(Scale9Sprite)
    // Null for a null frame.
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the sprite-frame cache has no such frame.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Takes the frame's original size as its content size unless a preferred size is set.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return _frame; }
    // The size it is stretched to; becomes the content size.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }

    // Widths of the unstretched borders, in points.
    void setInsetLeft(float inset) { _insetLeft = inset; }
    void setInsetTop(float inset) { _insetTop = inset; }
    void setInsetRight(float inset) { _insetRight = inset; }
    void setInsetBottom(float inset) { _insetBottom = inset; }
    float getInsetLeft() const { return _insetLeft; }
    float getInsetTop() const { return _insetTop; }
    float getInsetRight() const { return _insetRight; }
    float getInsetBottom() const { return _insetBottom; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

private:
    RefPtr<SpriteFrame> _frame;
    Size _preferredSize;
    float _insetLeft = 0, _insetTop = 0, _insetRight = 0, _insetBottom = 0;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
