#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

// One square cell of a board: dark shows the normal image, lit the over image.
class RVGStep : public engine::LayerColor {
public:
    // Handed out whatever init answered.
    static RVGStep* create(const std::string& normalImage, const std::string& overImage, int side,
                           const engine::Color4B& color);
    // The plain white cell of the earlier single board.
    static RVGStep* create(int side);

    using engine::LayerColor::init;
    bool init(const std::string& normalImage, const std::string& overImage, int side,
              const engine::Color4B& color);

    // Lighting with sound plays the step sound of number; darkening is always silent.
    void setActive(bool lit, int number, bool withSound);
    bool getIsActive() const { return _isActive; }
    void setAlpha(float alpha);

    int getStepNumber() const { return _stepNumber; }
    void setStepNumber(int number) { _stepNumber = number; }

    engine::Sprite* getSprite() const { return _sprite; }

    // Show the new picture at once, whatever the lit flag says.
    void setStepNormalImage(const std::string& name);
    void setStepOverImage(const std::string& name);

private:
    void showImage(const std::string& name);
    void fitImage();

    bool _isActive = false;
    int _stepNumber = 0;
    float _side = 0;
    std::string _normalImage;
    std::string _overImage;
    engine::Sprite* _sprite = nullptr;
};
