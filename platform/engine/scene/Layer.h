/*
 * Declares a layer that turns input listeners into virtual handler calls, a layer with one colour,
 * and a layer with a gradient. Each builds on the one before: the colour layer reuses the node's
 * colour and opacity, and the gradient uses that same colour as its start. Fill settings such as
 * the blend function and the gradient's vector are plain stored values that can be changed at any
 * time after creation.
 */
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

// Handlers take touches by pointer, so the declaration is enough here.
class Touch;

// A full-window node that can take touches and keys through its own virtual handlers.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    // One-by-one touches to onTouchBegan/Moved/Ended/Cancelled.
    virtual void setTouchEnabled(bool enabled);
    // The listener itself is the state; there is no separate flag to keep in step.
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    virtual void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return _swallowsTouches; }
    // Just records the flag; unlike the touch and key switches it registers no listener.
    virtual void setAccelerometerEnabled(bool enabled) { _accelerometerEnabled = enabled; }
    bool isAccelerometerEnabled() const { return _accelerometerEnabled; }
    // Device keys to onKeyPressed/onKeyReleased.
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return _keyboardListener != nullptr; }
    // Another name for the keypad switch: both control the same listener, so turning one off turns
    // off the other.
    void setKeyboardEnabled(bool enabled) { setKeypadEnabled(enabled); }

    // Handlers run only while the matching input is enabled. The result tells the listener whether
    // the layer claims the touch.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(EventKeyboard::KeyCode code, Event* event);
    virtual void onKeyReleased(EventKeyboard::KeyCode code, Event* event);

protected:
    // Null while the input is off; set and cleared by setTouchEnabled and setKeypadEnabled.
    RefPtr<EventListenerTouchOneByOne> _touchListener;
    RefPtr<EventListenerKeyboard> _keyboardListener;
    // Kept here as well as in the listener, so that it survives switching touches off and on.
    bool _swallowsTouches = true;
    bool _accelerometerEnabled = false;
};

// A layer filled with one colour; the default size is the window size.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    // Takes the window size and passes on to the sized form, which does the work.
    virtual bool initWithColor(const Color4B& color);
    // False for a size that is negative or not a number.
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

protected:
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

// A layer filled with a gradient from the start colour to the end colour along a vector.
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);
    bool init() override;
    using LayerColor::initWithColor;
    // Overloads declared here would hide the inherited ones of the same name, hence the using
    // declaration above. This one passes on to the form with a vector.
    virtual bool initWithColor(const Color4B& start, const Color4B& end);
    virtual bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector);

    // The start colour is the node's own colour, so setColor changes it too and cascades to
    // children where that is enabled. The end colour belongs to the gradient alone.
    void setStartColor(const Color3B& color) { setColor(color); }
    const Color3B& getStartColor() const { return getColor(); }
    void setEndColor(const Color3B& color) { _endColor = color; }
    const Color3B& getEndColor() const { return _endColor; }
    // Separate from the node's opacity, which setOpacity changes.
    void setStartOpacity(uint8_t opacity) { _startOpacity = opacity; }
    uint8_t getStartOpacity() const { return _startOpacity; }
    void setEndOpacity(uint8_t opacity) { _endOpacity = opacity; }
    uint8_t getEndOpacity() const { return _endOpacity; }
    void setVector(const Vec2& vector) { _alongVector = vector; }
    const Vec2& getVector() const { return _alongVector; }
    void setCompressedInterpolation(bool compressed) { _compressedInterpolation = compressed; }
    bool isCompressedInterpolation() const { return _compressedInterpolation; }

protected:
    Color3B _endColor;
    // Alphas of the two ends, from 0 to 255; initWithColor takes them from the colours it is
    // given.
    uint8_t _startOpacity = 255, _endOpacity = 255;
    Vec2 _alongVector = Vec2(0, -1);
    bool _compressedInterpolation = true;
};

}  // namespace engine
