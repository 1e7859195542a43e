/*
 * Turns a frame size in pixels and a requested design resolution into a design size and a scale
 * for each axis. Both setters refuse bad sizes, store their input and run applyPolicy, which
 * derives the results afresh from the stored frame, request and policy. The visible size and
 * origin are computed on demand from those results.
 */
#include "engine/base/GLView.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

GLView::GLView(const std::string& name, const Size& frame)
    : _name(name), _frameSize(frame), _requestedDesign(frame), _designSize(frame) {}

GLView* GLView::create(const std::string& name) {
    return createWithRect(name, Rect(0, 0, kDefaultFrameWidth, kDefaultFrameHeight));
}

GLView* GLView::createWithRect(const std::string& name, const Rect& rect, float frameZoomFactor) {
    auto* view = new GLView(name, rect.size * frameZoomFactor);
    view->autorelease();
    return view;
}

void GLView::setFrameSize(float width, float height) {
    // The negated test refuses NaN along with zero and negative sizes.
    ENGINE_FAIL_IF(!(width > 0 && height > 0), , "GLView::setFrameSize: ignoring frame %.1f x %.1f", width,
                   height);
    _frameSize = Size(width, height);
    applyPolicy();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    ENGINE_FAIL_IF(!(width > 0 && height > 0) || policy == ResolutionPolicy::UNKNOWN, ,
                   "GLView::setDesignResolutionSize: ignoring design %.1f x %.1f", width, height);
    _requestedDesign = Size(width, height);
    _policy = policy;
    applyPolicy();
}

void GLView::applyPolicy() {
    if (_policy == ResolutionPolicy::UNKNOWN)
        _requestedDesign = _frameSize;  // no design yet: points are pixels
    // Start again from the request: the FIXED policies overwrite one axis of the result, and a
    // later frame change must not build on that.
    _designSize = _requestedDesign;
    float sx = _frameSize.width / _requestedDesign.width;
    float sy = _frameSize.height / _requestedDesign.height;
    switch (_policy) {
        case ResolutionPolicy::NO_BORDER:
            // Frame 640 x 1136 with design 320 x 480 gives scales 2 and 2.37; the larger one fills
            // the frame and crops the width.
            sx = sy = std::max(sx, sy);
            break;
        case ResolutionPolicy::SHOW_ALL:
            sx = sy = std::min(sx, sy);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            sx = sy;
            _designSize.width = _frameSize.width / sx;
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            sy = sx;
            _designSize.height = _frameSize.height / sy;
            break;
        case ResolutionPolicy::EXACT_FIT:
        case ResolutionPolicy::UNKNOWN:
            break;
    }
    _scaleX = sx;
    _scaleY = sy;
}

Size GLView::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER)
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        // In that example about 270 x 480 points are visible, so the origin is about (25, 0), half
        // of the cropped width.
        return Vec2((_designSize.width - visible.width) / 2, (_designSize.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

}  // namespace engine
