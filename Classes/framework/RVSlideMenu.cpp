/*
 * Lays pages side by side, or one below another, and shows one by moving the whole layer the
 * opposite way. A touch drags the layer from the current page's resting place, and its release
 * picks a page by distance. Releases past the threshold go through gotoPageNumber, which clamps
 * the index, starts the move and tells the listener. The moving and dragging flags keep a new
 * touch from starting in the middle of either.
 */
#include "framework/RVSlideMenu.h"

#include "engine/actions/PropertyActions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "framework/RVVisibleRect.h"

using namespace engine;

RVSlideMenu* RVSlideMenu::create(const Vector<Node*>& pages, SlideType type) {
    log("slide menu create");
    return createWith<RVSlideMenu>([&](RVSlideMenu* menu) { return menu->init(pages, type); });
}

bool RVSlideMenu::init(const Vector<Node*>& pages, SlideType type) {
    const Size visible = RVVisibleRect::getVisibleRect().size;
    if (!LayerColor::initWithColor(Color4B(255, 255, 255, 0), visible.width, visible.height)) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0, 0));
    setPosition(Vec2(0, 0));
    // Index of the last page, so it is one less than the count and -1 for an empty list.
    lastPage = static_cast<int>(pages.size()) - 1;
    currentPage = 0;
    slideType = type;
    vertical = type == SLIDE_VERTICAL;
    dragging = false;
    moving = false;
    for (int i = 0; i <= lastPage; ++i) {
        Node* page = pages.at(i);
        page->setTag(i);
        addChild(page, kPageZOrder);
        log("child added");
    }
    buildSlideMenu();
    if (type != SLIDE_STATIC) {
        auto* touches = EventListenerTouchOneByOne::create();
        touches->setSwallowTouches(true);
        touches->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
        touches->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
        touches->onTouchEnded = [this](Touch*, Event*) { onTouchEnded(); };
        touches->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    }
    return true;
}

Vec2 RVSlideMenu::getPositionOfPage(int index) const {
    const Size visible = RVVisibleRect::getVisibleRect().size;
    // Where the layer must stand to show a page, the mirror of setItemPosition. At width 640 page
    // 2 lies at x 1280 from the visible origin, and the layer moves to -1280.
    return vertical ? Vec2(0, index * visible.height) : Vec2(-index * visible.width, 0);
}

void RVSlideMenu::setItemPosition(Node* node, int index) {
    const Rect visible = RVVisibleRect::getVisibleRect();
    node->setPosition(vertical ? Vec2(visible.origin.x, visible.origin.y - index * visible.size.height)
                               : Vec2(visible.origin.x + index * visible.size.width, visible.origin.y));
}

void RVSlideMenu::buildSlideMenu() {
    int index = 0;
    // Places by child order, which matches the tags here because init adds the pages in sequence
    // at one z-order.
    for (Node* child : getChildren()) setItemPosition(child, index++);
}

void RVSlideMenu::addItemToNewPage(Node* node) {
    // Raised first, since the tag and the position both use the new index. The page on show does
    // not change.
    ++lastPage;
    node->setTag(lastPage);
    addChild(node, kPageZOrder);
    setItemPosition(node, lastPage);
}

void RVSlideMenu::moveToPage(int page, bool animated) {
    if (!animated) {
        // Callers count from 1 and the menu from 0: page 3 becomes index 2.
        gotoPageNumber(page - 1);
        return;
    }
    currentPage = page - 1;
    moveToCurrentPage();
}

void RVSlideMenu::gotoPageNumber(int index) {
    // With three pages, index 3 becomes 2 and -1 becomes 0. Dragging past either end therefore
    // returns to the same page, and the listener is still told.
    currentPage = index < 0 ? 0 : (index > lastPage ? lastPage : index);
    moveToCurrentPage();
    ENGINE_FAIL_IF(!listener, , "Listener is null");
    log("Notifying listener");
    listener->onPageChanged(currentPage);
}

void RVSlideMenu::moveToCurrentPage() {
    moving = true;
    // The timer repeats under this key, so it is registered once and later moves reuse it.
    if (!isScheduled("stopMoving"))
        schedule([this](float elapsed) { stopMoving(elapsed); }, kStopMovingInterval, "stopMoving");
    if (slideType == SLIDE_STATIC) {
        setPosition(getPositionOfCurrentPage());
        return;
    }
    runAction(MoveTo::create(kMoveDuration, getPositionOfCurrentPage()));
}

void RVSlideMenu::stopMoving(float) { moving = false; }

bool RVSlideMenu::onTouchBegan(Touch* touch) {
    // Refuses a second finger during a drag and any touch while a move is marked as running.
    if (moving || dragging) return false;
    dragging = true;
    // Distance from the layer's resting place to the finger, kept so the layer does not jump to
    // the touch. On page 1 at width 640 the layer rests at -640; a touch at 500 gives 1140, and
    // moving to 400 puts the layer at -740.
    touchOffset = static_cast<float>(axisOf(touch->getLocation()) - axisOf(getPositionOfCurrentPage()));
    return true;
}

void RVSlideMenu::onTouchMoved(Touch* touch) {
    if (!dragging) return;
    const Vec2 at = touch->getLocation();
    if (vertical)
        setPosition(getPositionX(), at.y - touchOffset);
    else
        setPosition(at.x - touchOffset, getPositionY());
}

void RVSlideMenu::onTouchEnded() {
    const Size visible = RVVisibleRect::getVisibleRect().size;
    const double position = axisOf(getPosition());
    const double page = axisOf(getPositionOfCurrentPage());
    const double threshold =
        vertical ? kVerticalThreshold * visible.height : kHorizontalThreshold * visible.width;
    // Dragging up shows the page below; dragging right shows the page to the left.
    const int forward = vertical ? 1 : -1;
    // At width 640 the horizontal threshold is 160. From page 1, resting at -640, a release at
    // -740 snaps back, while one at -840 is past -800 and goes to page 2.
    if (position >= page + threshold)
        gotoPageNumber(currentPage + forward);
    else if (position <= page - threshold)
        gotoPageNumber(currentPage - forward);
    else
        moveToCurrentPage();
    dragging = false;
}

void RVSlideMenu::onTouchCancelled() {
    // Not a release: the drag chose nothing. It may come while the screen is covered (the finger
    // was lifted in a scene pushed above), so no page changes and the listener is not told.
    moveToCurrentPage();
    dragging = false;
}
