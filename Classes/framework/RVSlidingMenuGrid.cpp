/*
 * Lays menu items out page by page in a child menu and brings a page into view by moving the whole
 * layer, so items and labels travel together. A touch first highlights the item below it; once the
 * finger leaves that item the highlight is dropped, and later moves drag the layer. Lifting the
 * finger then turns the page, slides back to the current one or activates the item still held. The
 * current page is stored counting from 0, while the public page numbers count from 1.
 */
#include "framework/RVSlidingMenuGrid.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/actions/PropertyActions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/ui/Menu.h"

using engine::MenuItem;
using engine::Vec2;

namespace {
const float kSnapDuration = 0.3f;
const int kSnapActionTag = 0x5D1D;
const int kLabelZOrder = 10;
const int kItemZOrder = 1;
}  // namespace

RVSlidingMenuGrid* RVSlidingMenuGrid::createWithArray(const engine::Vector<MenuItem*>& items, int columns,
                                                      int rows, const Vec2& position, const Vec2& spacing,
                                                      bool verticalPaging) {
    return engine::createWith<RVSlidingMenuGrid>([&](RVSlidingMenuGrid* grid) {
        return grid->initWithArray(items, columns, rows, position, spacing, verticalPaging);
    });
}

bool RVSlidingMenuGrid::initWithArray(const engine::Vector<MenuItem*>& items, int columns, int rows,
                                      const Vec2& position, const Vec2& spacing, bool verticalPaging) {
    ENGINE_FAIL_IF(columns < 1 || rows < 1, false,
                   "RVSlidingMenuGrid: a grid needs at least one column and one row (%d x %d)", columns,
                   rows);
    // Tests the product without computing it, so nothing overflows: 65536 x 32768 is refused
    // because INT_MAX / 32768 is 65535. The check above must come first, as it rules out a
    // division by zero.
    ENGINE_FAIL_IF(columns > INT_MAX / rows, false, "RVSlidingMenuGrid: %d x %d items a page are too many",
                   columns, rows);
    if (!engine::Layer::init()) return false;
    _pageSize = engine::Director::getInstance()->getWinSize();
    _selectedItem.reset();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return touchBegan(t); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { touchMoved(t); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { touchEnded(t); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { touchCancelled(t); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);

    _menu = engine::Menu::create();
    // The grid tracks the touches itself; the menu only holds the items.
    _menu->setEnabled(false);
    _menu->setPosition(Vec2::ZERO);
    addChild(_menu, 0);
    // Items keep their own tags and share one z order. buildGrid numbers them by their order among
    // the menu's children, so that order decides the cell and page of each.
    for (MenuItem* item : items) _menu->addChild(item, kItemZOrder, item->getTag());

    _spacing = spacing;
    _position = position;
    _rows = rows;
    _currentPage = 0;
    _dragging = false;
    _swipeDeadZone = 10.0f;
    _verticalPaging = verticalPaging;
    _speedFactor = 1.0f;
    _touchActive = false;
    buildGrid(columns, rows);
    return true;
}

void RVSlidingMenuGrid::buildGrid(int columns, int rows) {
    // Centres the block on the position, whose y is measured down from the top. With 3 columns 100
    // apart and x = 160, the first column is at 160 - 150 + 50 = 60 and the last at 260.
    const float x0 = _position.x - columns * _spacing.x * 0.5f + _spacing.x * 0.5f;
    const float y0 = _pageSize.height - _position.y + rows * _spacing.y * 0.5f - _spacing.y * 0.5f;
    const int perPage = columns * rows;
    int index = 0;
    for (engine::Node* child : _menu->getChildren()) {
        // Cells fill row by row, then page by page: with 3 columns and 2 rows, index 7 is column
        // 1, row (7 / 3) % 2 = 0, page 7 / 6 = 1.
        const int column = index % columns;
        const int row = (index / columns) % rows;
        const int page = index / perPage;
        Vec2 at(x0 + column * _spacing.x, y0 - row * _spacing.y);
        if (_verticalPaging) {
            at.y -= page * _pageSize.height;
        } else {
            at.x += page * _pageSize.width;
        }
        child->setPosition(at);
        ++index;
    }
    // A partly filled last page counts as a page: 7 items at 6 a page make 2, 12 also make 2, and
    // no items make 0.
    _pageCount = index / perPage + (index % perPage ? 1 : 0);
}

// The layer moves against the layout of buildGrid: page 2 lies two widths to the right, so the
// layer goes two widths to the left.
Vec2 RVSlidingMenuGrid::positionForPage(int page) const {
    if (_verticalPaging) return Vec2(0, page * _pageSize.height);
    return Vec2(-page * _pageSize.width, 0);
}

void RVSlidingMenuGrid::moveToCurrentPage() {
    // A snap still running would pull the layer towards its old target, so it is stopped by its
    // tag before the new one starts.
    stopActionByTag(kSnapActionTag);
    engine::Action* snap =
        engine::MoveTo::create(kSnapDuration * _speedFactor, positionForPage(_currentPage));
    snap->setTag(kSnapActionTag);
    runAction(snap);
}

// The lower bound is applied last, so an empty grid with 0 pages still yields page 1 and the index
// derived from it is never negative.
int RVSlidingMenuGrid::clampPage(int page) const { return std::max(1, std::min(page, _pageCount)); }

void RVSlidingMenuGrid::gotoPage(int page) {
    _currentPage = clampPage(page) - 1;
    moveToCurrentPage();
}

void RVSlidingMenuGrid::setPageLabel(int page, engine::Node* label, bool above) {
    if (!label) return;
    const int index = clampPage(page) - 1;
    addChild(label, kLabelZOrder);
    // Half the block plus half the label puts the label's edge on the block's edge: 2 rows 80
    // apart and a label 20 high give 80 + 10 = 90 from the centre.
    const float half = _rows * _spacing.y * 0.5f + label->getContentSize().height / 2;
    float x = _position.x;
    float y = _pageSize.height - _position.y + (above ? half : -half);
    if (_verticalPaging) {
        y -= index * _pageSize.height;
    } else {
        x += index * _pageSize.width;
    }
    label->setPosition(x, y);
}

void RVSlidingMenuGrid::onExit() {
    engine::Layer::onExit();
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
}

MenuItem* RVSlidingMenuGrid::itemForTouch(engine::Touch* touch) const {
    // Item rectangles are in the menu's space, which pages move with the grid.
    const Vec2 point = _menu->convertToNodeSpace(touch->getLocation());
    // The first visible match in child order wins. A disabled item is returned too: it can be held
    // like any other, but is neither highlighted nor activated.
    for (engine::Node* child : _menu->getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->rect().containsPoint(point)) return item;
    }
    return nullptr;
}

void RVSlidingMenuGrid::unhighlightSelected() {
    MenuItem* item = _selectedItem.get();
    if (item && item->isEnabled()) item->unselected();
}

bool RVSlidingMenuGrid::touchBegan(engine::Touch* touch) {
    _touchStart = touch->getLocationInView();
    // While a touch is already being tracked, a further one only moves the start point and leaves
    // the selection as it is.
    if (_touchActive) return true;
    if (!_dragging) {
        MenuItem* item = itemForTouch(touch);
        _selectedItem = item;
        if (item && item->isEnabled()) item->selected();
    }
    _touchActive = true;
    return true;
}

void RVSlidingMenuGrid::touchMoved(engine::Touch* touch) {
    MenuItem* under = itemForTouch(touch);
    const bool selected = _selectedItem.get() != nullptr;
    // Leaving the held item ends the tap but does not start the drag yet; that begins with the
    // next move, when nothing is selected any more.
    if (!under && selected) {
        unhighlightSelected();
        _selectedItem.reset();
        _touchActive = false;
        return;
    }
    if (under && selected) return;
    _touchCurrent = touch->getLocationInView();
    // Both offsets are measured in view coordinates and signed the way the layer has to move: a
    // finger going from x = 200 to 150 gives -50 and pulls the pages left.
    _dragOffset = _verticalPaging ? _touchStart.y - _touchCurrent.y : _touchCurrent.x - _touchStart.x;
    // The first drag move records its offset without moving the layer, so a short flick can turn
    // the page on release even though nothing followed the finger.
    if (!_dragging) {
        _dragging = true;
        return;
    }
    stopActionByTag(kSnapActionTag);
    Vec2 at = positionForPage(_currentPage);
    if (_verticalPaging) {
        at.y += _dragOffset;
    } else {
        at.x += _dragOffset;
    }
    setPosition(at);
}

void RVSlidingMenuGrid::touchEnded(engine::Touch*) {
    _touchActive = false;
    if (_dragging) {
        _dragging = false;
        // The offset must exceed the dead zone: at the default, 10 slides back and 11 turns the
        // page. On the first or last page an outward swipe changes no index and just slides back.
        if (_pageCount > 1 && std::fabs(_dragOffset) > _swipeDeadZone) {
            // Pulling the content up (or to the left) shows the next page.
            const bool towardsNext = _verticalPaging ? _dragOffset > 0 : _dragOffset <= 0;
            if (towardsNext && _currentPage < _pageCount - 1) {
                ++_currentPage;
            } else if (!towardsNext && _currentPage >= 1) {
                --_currentPage;
            }
            moveToCurrentPage();
            return;
        }
        moveToCurrentPage();
    }
    MenuItem* item = _selectedItem.get();
    // Cleared before activate(), so whatever the item's callback does, it finds the grid with no
    // item held.
    _selectedItem.reset();
    if (item && item->isEnabled()) {
        item->unselected();
        item->activate();
    }
}

void RVSlidingMenuGrid::touchCancelled(engine::Touch*) {
    unhighlightSelected();
    _selectedItem.reset();
    _touchActive = false;
    // A drag the system took away goes back to its page, so the next touch can select.
    if (_dragging) {
        _dragging = false;
        moveToCurrentPage();
    }
}
