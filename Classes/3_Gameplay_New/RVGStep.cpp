/*
 * Draws one board cell as a coloured square with a picture child, and swaps that picture, its
 * scale and optionally a sound when the cell is lit or darkened. The boards use the lit flag to
 * tell visited cells from free ones, and the step number to identify a cell.
 */
#include "3_Gameplay_New/RVGStep.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "framework/RVStringManager.h"
#include "framework/UTSoundManager.h"

namespace {
// The picture is drawn this many points narrower than its cell.
const float kImageMargin = 15.0f;
const float kLitScale = 0.75f;
}  // namespace

RVGStep* RVGStep::create(const std::string& normalImage, const std::string& overImage, int side,
                         const engine::Color4B& color) {
    RVGStep* step = new RVGStep();
    step->init(normalImage, overImage, side, color);
    step->autorelease();
    return step;
}

RVGStep* RVGStep::create(int side) {
    return create("setp.png", "set_over.png", side, engine::Color4B(255, 255, 255, 255));
}

bool RVGStep::init(const std::string& normalImage, const std::string& overImage, int side,
                   const engine::Color4B& color) {
    if (!engine::LayerColor::initWithColor(color, static_cast<float>(side), static_cast<float>(side)))
        return false;
    _side = static_cast<float>(side);
    _normalImage = normalImage;
    _overImage = overImage;

    _sprite = engine::Sprite::create(_normalImage);
    // create still hands out the cell when this fails, which is why the other methods check
    // _sprite for null.
    ENGINE_FAIL_IF(!_sprite, false, "RVGStep: cell image '%s' not found", _normalImage.c_str());
    fitImage();
    int half = side / 2;
    _sprite->setPosition(static_cast<float>(half), static_cast<float>(half));
    // A slight random tilt so the board does not look like a grid of stamps.
    _sprite->setRotation(static_cast<float>((lrand48() % 15) * 2));
    addChild(_sprite);
    return true;
}

void RVGStep::fitImage() {
    if (!_sprite) return;
    float width = _sprite->getContentSize().width;
    if (width <= 0) return;
    // Only the width decides the scale: a picture 170 wide in a cell of 100 gets 85 / 170 = 0.5,
    // and its height shrinks alike.
    _sprite->setScale((_side - kImageMargin) / width);
}

void RVGStep::showImage(const std::string& name) {
    if (_sprite) _sprite->setTexture(name);
}

void RVGStep::setActive(bool lit, int number, bool withSound) {
    // Without a change of state nothing happens, so lighting a lit cell neither repeats the sound
    // nor resets the scale.
    if (lit == _isActive) return;
    _isActive = lit;
    if (lit) {
        showImage(_overImage);
        if (_sprite) _sprite->setScale(kLitScale);
        if (withSound) {
            std::string file =
                "audio/steps/" + RVStringManager::getInstance()->convertIntToChar(number) + ".mp3";
            UTSoundManager::Instance()->playEffect(file.c_str());
        }
    } else {
        showImage(_normalImage);
        if (_sprite) _sprite->setScale(1.0f);
    }
}

void RVGStep::setAlpha(float alpha) {
    if (!_sprite) return;
    // Expects alpha from 0 to 1 and cuts off the fraction: 0.1 becomes 25 of 255. Only the picture
    // fades, not the coloured square behind it.
    int opacity = static_cast<int>(alpha * 255.0f);
    _sprite->setOpacity(static_cast<uint8_t>(opacity & 0xFF));
}

void RVGStep::setStepNormalImage(const std::string& name) {
    _normalImage = name;
    showImage(name);
    // The new picture may have another width, so the scale is worked out again. It holds until
    // setActive next changes the state and sets a fixed scale.
    fitImage();
}

void RVGStep::setStepOverImage(const std::string& name) {
    _overImage = name;
    showImage(name);
    fitImage();
}
