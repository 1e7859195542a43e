#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Touch;

// A window of `viewSize` onto a larger container, which a finger drags along the scroll
// direction. The content offset is the container's position; it runs from
// `minContainerOffset` (the container's far edge at the window's) to `maxContainerOffset` (0, 0).
class ScrollView : public Node {
public:
    enum class Direction { HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };
    // Time a bounced container takes to come back inside.
    static constexpr float BOUNCE_DURATION = 0.15f;

    static ScrollView* create();
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    // Takes the container's place among the children; null gives an empty container. The
    // offset limits stay as they were until `updateInset`.
    void setContainer(Node* container);
    Node* getContainer() const { return _container; }
    // The offset limits follow the view and the container's scaled size.
    void updateInset();

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    bool isClippingToBounds() const { return _clippingToBounds; }

    // Without bouncing the offset stays within the limits.
    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    const Vec2& minContainerOffset() const { return _minOffset; }
    const Vec2& maxContainerOffset() const { return _maxOffset; }
    bool isDragging() const { return _dragging; }

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded();
    Vec2 clamped(const Vec2& offset) const;

    Size _viewSize;
    RefPtr<Node> _container;
    Direction _direction = Direction::BOTH;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    bool _dragging = false;
    Vec2 _minOffset;
    Vec2 _maxOffset;
};

}  // namespace engine
