#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/base/Vector.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class Menu;
class Touch;
}  // namespace engine

// Menu items laid out in pages of columns x rows, pages side by side (or one below the other);
// a swipe turns the page, a tap activates the item under the finger.
class RVSlidingMenuGrid : public engine::Layer {
public:
    // Null, with a log line, for fewer than one column or row or more items a page than an int counts.
    static RVSlidingMenuGrid* createWithArray(const engine::Vector<engine::MenuItem*>& items, int columns,
                                              int rows, const engine::Vec2& position,
                                              const engine::Vec2& spacing, bool verticalPaging);
    using engine::Layer::init;
    bool initWithArray(const engine::Vector<engine::MenuItem*>& items, int columns, int rows,
                       const engine::Vec2& position, const engine::Vec2& spacing, bool verticalPaging);

    // Pages count from 1; out-of-range pages are clamped.
    void gotoPage(int page);
    int getCurrentPage() const { return _currentPage + 1; }
    int getPageCount() const { return _pageCount; }
    void moveToCurrentPage();
    // Centres the label over (above) or under the item block of the page.
    void setPageLabel(int page, engine::Node* label, bool above);

    float GetSwipeDeadZone() const { return _swipeDeadZone; }
    void SetSwipeDeadZone(float deadZone) { _swipeDeadZone = deadZone; }
    bool IsVerticallyPaged() const { return _verticalPaging; }
    void SetVerticalPaging(bool vertical) { _verticalPaging = vertical; }

    void onExit() override;

private:
    void buildGrid(int columns, int rows);
    engine::Vec2 positionForPage(int page) const;
    int clampPage(int page) const;
    engine::MenuItem* itemForTouch(engine::Touch* touch) const;
    void unhighlightSelected();

    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    void touchCancelled(engine::Touch* touch);

    bool _touchActive = false;
    engine::WeakRef<engine::MenuItem> _selectedItem;  // the item may leave the menu meanwhile
    engine::Vec2 _spacing;
    engine::Vec2 _position;
    engine::Vec2 _touchStart;
    engine::Vec2 _touchCurrent;
    engine::Size _pageSize;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _dragging = false;
    bool _verticalPaging = false;
    float _dragOffset = 0;
    float _swipeDeadZone = 10.0f;
    float _speedFactor = 1.0f;
    int _rows = 0;
    engine::Menu* _menu = nullptr;  // a child
};
