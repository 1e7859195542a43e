#include "framework/RVVisibleRect.h"

#include "engine/base/Director.h"
#include "engine/base/ResetHooks.h"

using engine::Rect;
using engine::Vec2;

Rect RVVisibleRect::s_visibleRect;

void RVVisibleRect::lazyInit() {
    if (s_visibleRect.size.width != 0 || s_visibleRect.size.height != 0) return;
    engine::addResetHook("RVVisibleRect", [] { s_visibleRect = Rect(); });
    auto* director = engine::Director::getInstance();
    s_visibleRect.origin = director->getVisibleOrigin();
    s_visibleRect.size = director->getVisibleSize();
}

Rect RVVisibleRect::getVisibleRect() {
    lazyInit();
    return s_visibleRect;
}

namespace {
// (x + w * fx, y + h * fy) of the cached rectangle
Vec2 at(const Rect& r, float fx, float fy) {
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
