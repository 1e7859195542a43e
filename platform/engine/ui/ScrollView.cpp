/*
 * Moves a container node under a fixed window in response to a single finger. Touch handlers turn
 * finger movement into a new content offset, which is the container's position, and
 * setContentOffset applies it either at once or as a short move. The limits come from updateInset
 * and are not recomputed when the container is resized or scaled, so call it after such a change.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/actions/PropertyActions.h"
#include "engine/base/Director.h"
#include "engine/base/Macros.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine {

namespace {
// Marks the animated move so that setContentOffset can find and stop it without touching other
// actions on the container.
constexpr int kBounceActionTag = 0x5C011;
}

ScrollView* ScrollView::create() { return create(Size(200, 200)); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    return finishCreate(view, view->initWithViewSize(viewSize, container));
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Node::init()) return false;
    _viewSize = viewSize;
    setContainer(container);
    updateInset();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) { return touchBegan(t); };
    listener->onTouchMoved = [this](Touch* t, Event*) { touchMoved(t); };
    listener->onTouchEnded = [this](Touch*, Event*) { touchEnded(); };
    listener->onTouchCancelled = [this](Touch*, Event*) { touchEnded(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    updateInset();
}

void ScrollView::setContainer(Node* container) {
    if (!container) container = Node::create();
    // Setting the current container again is a no-op, so its scroll position survives.
    if (container == _container) return;
    if (_container) removeChild(_container, true);
    _container = container;
    // With the anchor at the lower left corner and respected, the position is that corner in view
    // space, which the limits in updateInset assume.
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(Vec2(0, 0));
    addChild(container);
    container->setPosition(Vec2(0, 0));
}

void ScrollView::updateInset() {
    if (!_container) return;
    Size size = _container->getContentSize();
    _maxOffset = Vec2(0, 0);
    // A container 500 wide at scale 1 in a view 200 wide gives -300: moved that far left, its
    // right edge meets the window's.
    _minOffset = Vec2(_viewSize.width - size.width * _container->getScaleX(),
                      _viewSize.height - size.height * _container->getScaleY());
}

// The minimum is applied last, so it wins when the content is smaller than the view. A container
// 100 high in a view 200 high has limits 100 and 0, and every offset becomes 100, which holds it
// against the top edge.
Vec2 ScrollView::clamped(const Vec2& offset) const {
    return Vec2(std::max(_minOffset.x, std::min(_maxOffset.x, offset.x)),
                std::max(_minOffset.y, std::min(_maxOffset.y, offset.y)));
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    Vec2 target = _bounceable ? offset : clamped(offset);
    // An earlier move still running would keep overwriting the position set here, for instance
    // while a finger drags.
    _container->stopActionByTag(kBounceActionTag);
    if (!animated) {
        _container->setPosition(target);
        return;
    }
    Action* move = MoveTo::create(BOUNCE_DURATION, target);
    move->setTag(kBounceActionTag);
    _container->runAction(move);
}

Vec2 ScrollView::getContentOffset() const { return _container->getPosition(); }

bool ScrollView::touchBegan(Touch* touch) {
    // Refusing a touch during a drag keeps a second finger from taking part.
    if (!isVisible() || _dragging) return false;
    for (const Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    Vec2 local = convertToNodeSpace(touch->getLocation());
    if (local.x < 0 || local.y < 0 || local.x > _viewSize.width || local.y > _viewSize.height) return false;
    _dragging = true;
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    // Both points are converted before subtracting, so the content keeps up with the finger even
    // when the view itself is scaled.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (_direction == Direction::HORIZONTAL) delta.y = 0;
    if (_direction == Direction::VERTICAL) delta.x = 0;
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::touchEnded() {
    _dragging = false;
    // A container dragged past its limits comes back inside.
    Vec2 offset = getContentOffset();
    Vec2 inside = clamped(offset);
    if (inside.x != offset.x || inside.y != offset.y) setContentOffset(inside, true);
}

}  // namespace engine
