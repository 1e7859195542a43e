#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"
#include "framework/RVActivityIndicator.h"

// A modal overlay with a spinner. Hidden it is transparent and lets every touch through;
// shown it darkens the screen and swallows touches.
class RVProgressLayer : public engine::LayerColor {
public:
    ENGINE_CREATE_FUNC(RVProgressLayer)
    bool init() override;

    void show();
    void hide();
    bool isShowing() const { return showing; }
    // Null when the spinner's resources are missing.
    RVActivityIndicator* getIndicator() const { return indicator; }

    static const uint8_t kShownOpacity = 175;

private:
    bool showing = false;
    RVActivityIndicator* indicator = nullptr;  // a child
};
