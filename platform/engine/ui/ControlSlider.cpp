#include "engine/ui/ControlSlider.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/events/Touch.h"

namespace engine {

ControlSlider* ControlSlider::create(Sprite* background, Sprite* progress, Sprite* thumb,
                                     Sprite* selectedThumb) {
    auto* slider = new ControlSlider();
    return finishCreate(slider, slider->initWithSprites(background, progress, thumb, selectedThumb));
}

void ControlSlider::replace(RefPtr<Sprite>& slot, Sprite* sprite, int z) {
    if (slot && slot->getParent() == this) removeChild(slot, true);
    slot = sprite;
    if (sprite) addChild(sprite, z);
}

bool ControlSlider::initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb,
                                    Sprite* selectedThumb) {
    ENGINE_FAIL_IF(!background || !progress || !thumb, false,
                   "ControlSlider::initWithSprites: a background, a progress and a thumb are needed");
    if (!_controlInited) {
        if (!Control::init()) return false;
        _controlInited = true;
    }
    setIgnoreAnchorPointForPosition(false);
    replace(_backgroundSprite, background, 0);
    replace(_progressSprite, progress, 1);
    replace(_thumbSprite, thumb, 2);
    replace(_selectedThumbSprite, selectedThumb, 2);
    setContentSize(background->getContentSize());
    needsLayout();
    return true;
}

void ControlSlider::setValue(float value) {
    value = std::clamp(value, _minimumValue, _maximumValue);
    if (value == _value) return;
    _value = value;
    needsLayout();
    sendActionsForControlEvents(VALUE_CHANGED);
}

void ControlSlider::setMinimumValue(float value) {
    _minimumValue = value;
    _maximumValue = std::max(_maximumValue, value);
    setValue(_value);
}

void ControlSlider::setMaximumValue(float value) {
    _maximumValue = value;
    _minimumValue = std::min(_minimumValue, value);
    setValue(_value);
}

// The background lies along the whole width, the progress from its left edge to the thumb.
void ControlSlider::needsLayout() {
    if (!_thumbSprite) return;
    const Size& size = getContentSize();
    float range = _maximumValue - _minimumValue;
    float fraction = range > 0 ? (_value - _minimumValue) / range : 0;
    Vec2 thumbAt(size.width * fraction, size.height / 2);
    _backgroundSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    _backgroundSprite->setPosition(Vec2(size.width / 2, size.height / 2));
    _progressSprite->setAnchorPoint(Vec2(0, 0.5f));
    _progressSprite->setPosition(Vec2(0, size.height / 2));
    _thumbSprite->setPosition(thumbAt);
    _thumbSprite->setVisible(!(_tracking && _selectedThumbSprite));
    if (_selectedThumbSprite) {
        _selectedThumbSprite->setPosition(thumbAt);
        _selectedThumbSprite->setVisible(_tracking);
    }
}

float ControlSlider::valueForTouch(Touch* touch) const {
    float width = getContentSize().width;
    float x = convertToNodeSpace(touch->getLocation()).x;
    float fraction = width > 0 ? std::clamp(x / width, 0.0f, 1.0f) : 0;
    return _minimumValue + fraction * (_maximumValue - _minimumValue);
}

bool ControlSlider::onTouchBegan(Touch* touch) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    RefGuard keepSelf(this);
    _tracking = true;
    setSelected(true);
    setValue(valueForTouch(touch));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch) {
    if (_tracking) setValue(valueForTouch(touch));
}

void ControlSlider::onTouchEnded(Touch*) { onTouchCancelled(nullptr); }

void ControlSlider::onTouchCancelled(Touch*) {
    _tracking = false;
    setSelected(false);
}

}  // namespace engine
