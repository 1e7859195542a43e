/*
 * Copies the director's visible area into one shared rectangle on first use and derives the
 * corner, edge and centre points from it by fractions of its size.
 */
#include "framework/RVVisibleRect.h"

#include "GameInstances.h"
#include "engine/base/Director.h"

using engine::Rect;
using engine::Vec2;

// The visible rectangle, read from the director once it is not empty.
struct RVVisibleRectCache {
    Rect rect;
};

Rect& RVVisibleRect::lazyInit() {
    Rect& r = engine::sharedInstance<GameInstances, RVVisibleRectCache>([] {
                  return new RVVisibleRectCache();
              })->rect;
    // One non-zero side is enough to count as filled. While both are zero the director is asked
    // again on the next call, so an early call does not freeze an empty area.
    if (r.size.width != 0 || r.size.height != 0) return r;
    auto* director = engine::Director::getInstance();
    r.origin = director->getVisibleOrigin();
    r.size = director->getVisibleSize();
    return r;
}

Rect RVVisibleRect::getVisibleRect() { return lazyInit(); }

namespace {
// (x + w * fx, y + h * fy) of the cached rectangle
Vec2 at(const Rect& r, float fx, float fy) {
    // With origin (0, 40) and size 640 x 880, the fractions (0.5, 0.5) give (320, 480) and (1, 1)
    // give (640, 920).
    return Vec2(r.origin.x + r.size.width * fx, r.origin.y + r.size.height * fy);
}
}  // namespace

Vec2 RVVisibleRect::leftBottom() { return at(getVisibleRect(), 0, 0); }
Vec2 RVVisibleRect::rightBottom() { return at(getVisibleRect(), 1, 0); }
Vec2 RVVisibleRect::leftTop() { return at(getVisibleRect(), 0, 1); }
Vec2 RVVisibleRect::rightTop() { return at(getVisibleRect(), 1, 1); }
Vec2 RVVisibleRect::left() { return at(getVisibleRect(), 0, 0.5f); }
Vec2 RVVisibleRect::right() { return at(getVisibleRect(), 1, 0.5f); }
Vec2 RVVisibleRect::top() { return at(getVisibleRect(), 0.5f, 1); }
Vec2 RVVisibleRect::bottom() { return at(getVisibleRect(), 0.5f, 0); }
Vec2 RVVisibleRect::center() { return at(getVisibleRect(), 0.5f, 0.5f); }
