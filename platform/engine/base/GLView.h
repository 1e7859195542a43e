#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

enum class ResolutionPolicy {
    EXACT_FIT,     // both axes stretched to the frame
    NO_BORDER,     // one scale, frame filled, design area cropped
    SHOW_ALL,      // one scale, whole design area shown
    FIXED_HEIGHT,  // design height kept, width follows the frame's aspect
    FIXED_WIDTH,   // design width kept, height follows the frame's aspect
    UNKNOWN,
};

// The window the game draws into. Nothing is drawn; it only turns a frame size in pixels and a
// design resolution into the window size, visible size and origin in design points.
class GLView : public Ref {
public:
    static constexpr float kDefaultFrameWidth = 640;
    static constexpr float kDefaultFrameHeight = 1136;

    static GLView* create(const std::string& name);
    static GLView* createWithRect(const std::string& name, const Rect& rect, float frameZoomFactor = 1.0f);

    const std::string& getViewName() const { return _name; }
    void setViewName(const std::string& name) { _name = name; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // After the policy: the window size in design points.
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

private:
    GLView(const std::string& name, const Size& frame);
    void applyPolicy();

    std::string _name;
    Size _frameSize;
    Size _requestedDesign;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::UNKNOWN;
    float _scaleX = 1, _scaleY = 1;
};

}  // namespace engine
