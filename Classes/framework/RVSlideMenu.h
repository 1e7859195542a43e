#pragma once

#include "engine/base/Vector.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "framework/RVSlideMenuListener.h"

enum SlideType { SLIDE_HORIZONTAL = 0, SLIDE_VERTICAL = 1, SLIDE_STATIC = 2 };

// A paging strip of whole-screen pages, one shown at a time. The player drags it with one
// finger; on release it snaps back or, past the threshold, to the neighbouring page; a cancelled
// drag snaps back. The static kind takes no touches and is moved by code only, without animation.
class RVSlideMenu : public engine::LayerColor {
public:
    static constexpr float kMoveDuration = 0.25f;
    static constexpr float kStopMovingInterval = 0.26f;
    static constexpr double kHorizontalThreshold = 0.25;
    static constexpr double kVerticalThreshold = 0.33;
    static constexpr int kPageZOrder = 1;

    static RVSlideMenu* create(const engine::Vector<engine::Node*>& pages, SlideType type);

    bool init(const engine::Vector<engine::Node*>& pages, SlideType type);
    // Borrowed: the listener is the screen that holds the menu.
    void setSlideMenuListener(RVSlideMenuListener* listener) { this->listener = listener; }
    // Page numbered from 1. Animated: made current as it is, unclamped, and the listener is not
    // told; otherwise through gotoPageNumber.
    void moveToPage(int page, bool animated);
    void gotoPageNumber(int index);
    void moveToCurrentPage();
    engine::Vec2 getPositionOfCurrentPage() const { return getPositionOfPage(currentPage); }
    engine::Vec2 getPositionOfPage(int index) const;
    void setItemPosition(engine::Node* node, int index);
    void buildSlideMenu();
    void stopMoving(float elapsed);
    int getNumberOfPages() const { return lastPage + 1; }
    void addItemToNewPage(engine::Node* node);

    int getCurrentPage() const { return currentPage; }
    SlideType getSlideType() const { return slideType; }
    bool isMoving() const { return moving; }
    bool isDragging() const { return dragging; }

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded();
    void onTouchCancelled();
    double axisOf(const engine::Vec2& point) const { return vertical ? point.y : point.x; }

    RVSlideMenuListener* listener = nullptr;
    SlideType slideType = SLIDE_HORIZONTAL;
    int lastPage = -1;
    int currentPage = 0;
    bool dragging = false;
    bool vertical = false;
    bool moving = false;
    float touchOffset = 0;
};
