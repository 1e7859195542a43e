#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

namespace engine {

class Touch;

// A value between a minimum and a maximum that a finger sets by dragging the thumb along the
// slider's width. A change of value sends value-changed (256).
class ControlSlider : public Control {
public:
    // The selected thumb is optional: without it the thumb looks the same while dragged.
    static ControlSlider* create(Sprite* background, Sprite* progress, Sprite* thumb,
                                 Sprite* selectedThumb = nullptr);
    // May be called again: the new sprites take the old ones' places.
    virtual bool initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb,
                                 Sprite* selectedThumb = nullptr);

    void setValue(float value);
    float getValue() const { return _value; }
    void setMinimumValue(float value);
    float getMinimumValue() const { return _minimumValue; }
    void setMaximumValue(float value);
    float getMaximumValue() const { return _maximumValue; }

    Sprite* getBackgroundSprite() const { return _backgroundSprite; }
    Sprite* getProgressSprite() const { return _progressSprite; }
    Sprite* getThumbSprite() const { return _thumbSprite; }
    Sprite* getSelectedThumbSprite() const { return _selectedThumbSprite; }

    void needsLayout() override;

protected:
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    float valueForTouch(Touch* touch) const;
    void replace(RefPtr<Sprite>& slot, Sprite* sprite, int z);

    RefPtr<Sprite> _backgroundSprite;
    RefPtr<Sprite> _progressSprite;
    RefPtr<Sprite> _thumbSprite;
    RefPtr<Sprite> _selectedThumbSprite;
    float _value = 0;
    float _minimumValue = 0;
    float _maximumValue = 1;
    bool _tracking = false;
    bool _controlInited = false;
};

}  // namespace engine
