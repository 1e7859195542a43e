#pragma once

#include "engine/ui/ControlButton.h"

namespace scenefile {

// The scene editor's button: the engine button with room kept around its title and an upper
// bound on its size.
class SceneEditorButtonControl : public engine::ControlButton {
public:
    ENGINE_CREATE_FUNC(SceneEditorButtonControl)

    // Taken at the next layout step.
    void setHorizonPadding(float padding) { _horizontalPadding = padding; }
    void setVerticalPadding(float padding) { _verticalPadding = padding; }
    float getHorizonPadding() const { return _horizontalPadding; }
    float getVerticalPadding() const { return _verticalPadding; }
    // A component of 0 or less sets no bound on that axis. Lays the button out at once.
    void setMaxSize(const engine::Size& size);
    const engine::Size& getMaxSize() const { return _maxSize; }

    // The engine button's layout, then the size clamped to the max size and widened by the
    // padding on an axis where the title does not fit inside it.
    void needsLayout() override;

private:
    engine::Size _maxSize;
    float _horizontalPadding = 0;
    float _verticalPadding = 0;
};

}  // namespace scenefile
