/*
 * Implements the tweens as fixed end points plus interpolation: create() stores the parameters,
 * startWithTarget() reads the node's current value, and update() writes the value for t. Because
 * the start is read that late, an action picks up whatever earlier actions left on the node. Each
 * update writes an absolute value computed from the stored ends, so errors do not add up, but
 * changes made to the same property in between are overwritten. Blink is the exception: it
 * switches visibility by the phase of t and puts the original state back in stop().
 */
#include "engine/actions/PropertyActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Lands exactly on `to` at the end, whatever the rounding on the way.
float lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }

// Opacity and colour channels: truncated toward zero and kept within a byte when an easing
// overshoots.
uint8_t byteLerp(uint8_t from, uint8_t to, float t) {
    float v = float(from) + (float(to) - float(from)) * t;
    // The limits come before the cast because converting an out-of-range float to a byte is
    // undefined. From 0 to 255, t = 0.5 gives 127.5 and so 127, while an overshoot to t = 1.1
    // gives 280.5 and so 255.
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 255) return 255;
    return static_cast<uint8_t>(v);
}

// The signed turn of at most 180 degrees from `from` to `to`.
float shortTurn(float from, float to) { return std::remainder(to - from, 360.0f); }

// The one-angle rotations drive the rotation; the two-angle ones the X and Y rotation skews.
Vec2 rotationOf(const Node* node, bool single) {
    // The single angle fills both components, so callers do the same arithmetic for either form.
    if (single) {
        const float r = node->getRotation();
        return Vec2(r, r);
    }
    return Vec2(node->getRotationSkewX(), node->getRotationSkewY());
}

void setRotationOf(Node* node, bool single, float x, float y) {
    // In the single form y is ignored; callers pass the same angle for both.
    if (single) {
        node->setRotation(x);
        return;
    }
    node->setRotationSkewX(x);
    node->setRotationSkewY(y);
}
}  // namespace

// MoveBy / MoveTo

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    return finishCreate(a, a->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }

// Relative to where the node is when the reverse starts, so running it straight after the original
// leads back to the first position, up to rounding.
MoveBy* MoveBy::reverse() const { return create(_duration, -_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _start = target->getPosition();
    // Fixed once here: two moves running on one node do not add up, the one that steps later in
    // the frame sets the position.
    _finish = _start + _delta;
}

void MoveBy::update(float t) {
    if (_target) _target->setPosition(Vec2(lerp(_start.x, _finish.x, t), lerp(_start.y, _finish.y, t)));
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    return finishCreate(a, a->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    _end = position;
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const { return create(_duration, _end); }

// The way back would need the start position, which is not known until the action has started on a
// node.
MoveTo* MoveTo::reverse() const { return reverseUnsupported("MoveTo"); }

void MoveTo::startWithTarget(Node* target) {
    // The base call records _start but also sets _finish from _delta, which a MoveTo never fills
    // in, so _finish has to be replaced after it. The inherited update() then does the rest.
    MoveBy::startWithTarget(target);
    _finish = _end;
}

// ScaleTo / ScaleBy

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleTo();
    return finishCreate(a, a->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _endX, _endY); }

ScaleTo* ScaleTo::reverse() const { return reverseUnsupported("ScaleTo"); }

// _finish is kept apart from _end so that ScaleBy can work out its own goal and still have its
// factors in _end for clone() and reverse().
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _finishX = _endX;
    _finishY = _endY;
}

void ScaleTo::update(float t) {
    if (!_target) return;
    _target->setScaleX(lerp(_startX, _finishX, t));
    _target->setScaleY(lerp(_startY, _finishY, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* a = new ScaleBy();
    return finishCreate(a, a->initWithDuration(duration, factorX, factorY));
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _endX, _endY); }

ScaleBy* ScaleBy::reverse() const {
    // A zero factor has no reciprocal: a scale brought to 0 cannot be multiplied back.
    if (_endX == 0 || _endY == 0) return reverseUnsupported("ScaleBy");
    return create(_duration, 1 / _endX, 1 / _endY);
}

// The base call must come first, since it reads the start scale used here and sets _finish to the
// bare factors. A node at scale 2 with factor 1.5 ends at 3; the reverse factor 1/1.5 takes it
// back to 2.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    _finishX = _startX * _endX;
    _finishY = _startY * _endY;
}

// RotateTo / RotateBy

RotateTo* RotateTo::create(float duration, float angle) {
    auto* a = new RotateTo();
    return finishCreate(a, a->initWithDuration(duration, angle, angle, false));
}

RotateTo* RotateTo::create(float duration, float angleX, float angleY) {
    auto* a = new RotateTo();
    return finishCreate(a, a->initWithDuration(duration, angleX, angleY, true));
}

bool RotateTo::initWithDuration(float duration, float angleX, float angleY, bool both) {
    _endX = angleX;
    _endY = angleY;
    _single = !both;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    // The form must be kept even when both angles are equal: the two-angle create() would drive
    // the skews instead of the rotation.
    return _single ? create(_duration, _endX) : create(_duration, _endX, _endY);
}

RotateTo* RotateTo::reverse() const { return reverseUnsupported("RotateTo"); }

// The start is rewritten as an equivalent angle near the end. From 350 to 10 the short turn is
// +20, so it runs from -10 to 10 rather than back through 340 degrees. An end of 720 from 0 needs
// no turn: the value goes to 720 at once and the node looks the same.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    const Vec2 from = rotationOf(target, _single);
    // Start from the turn of the circle that makes t = 1 land on the angle itself.
    _startX = _endX - shortTurn(from.x, _endX);
    _startY = _endY - shortTurn(from.y, _endY);
}

void RotateTo::update(float t) {
    if (_target) setRotationOf(_target, _single, lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

RotateBy* RotateBy::create(float duration, float angle) {
    auto* a = new RotateBy();
    return finishCreate(a, a->initWithDuration(duration, angle, angle, false));
}

RotateBy* RotateBy::create(float duration, float angleX, float angleY) {
    auto* a = new RotateBy();
    return finishCreate(a, a->initWithDuration(duration, angleX, angleY, true));
}

bool RotateBy::initWithDuration(float duration, float angleX, float angleY, bool both) {
    _deltaX = angleX;
    _deltaY = angleY;
    _single = !both;
    return ActionInterval::initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return _single ? create(_duration, _deltaX) : create(_duration, _deltaX, _deltaY);
}

RotateBy* RotateBy::reverse() const {
    return _single ? create(_duration, -_deltaX) : create(_duration, -_deltaX, -_deltaY);
}

// No short way is taken here: a delta of 720 makes two full turns, and the angle is not brought
// back into one circle.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    const Vec2 from = rotationOf(target, _single);
    _startX = from.x;
    _startY = from.y;
}

void RotateBy::update(float t) {
    if (_target)
        setRotationOf(_target, _single, lerp(_startX, _startX + _deltaX, t),
                      lerp(_startY, _startY + _deltaY, t));
}

// SkewTo

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    auto* a = new SkewTo();
    return finishCreate(a, a->initWithDuration(duration, skewX, skewY));
}

bool SkewTo::initWithDuration(float duration, float skewX, float skewY) {
    _endX = skewX;
    _endY = skewY;
    return ActionInterval::initWithDuration(duration);
}

SkewTo* SkewTo::clone() const { return create(_duration, _endX, _endY); }

SkewTo* SkewTo::reverse() const { return reverseUnsupported("SkewTo"); }

// Skews are interpolated as plain numbers, without the short turn of RotateTo: from 350 to 10 goes
// down through 340 degrees.
void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getSkewX();
    _startY = target->getSkewY();
}

void SkewTo::update(float t) {
    if (!_target) return;
    _target->setSkewX(lerp(_startX, _endX, t));
    _target->setSkewY(lerp(_startY, _endY, t));
}

// FadeTo / FadeIn / FadeOut

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    return finishCreate(a, a->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    _to = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return create(_duration, _to); }

FadeTo* FadeTo::reverse() const { return reverseUnsupported("FadeTo"); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read as a whole byte, so the fade starts from the opacity the node reports, not from the
    // default 255.
    if (target) _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(byteLerp(_from, _to, t));
}

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    // FadeTo's setup and update do all the work; the fixed goal of 255 is the whole difference.
    return finishCreate(a, a->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const { return create(_duration); }

// Goes to 0, not to the opacity the fade-in began with: a node faded in from 100 ends fully
// transparent after the reverse. The return type is FadeTo because FadeOut is not a FadeIn.
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    return finishCreate(a, a->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const { return create(_duration); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

// TintTo

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* a = new TintTo();
    return finishCreate(a, a->initWithDuration(duration, color));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    _to = color;
    return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const { return create(_duration, _to); }

TintTo* TintTo::reverse() const { return reverseUnsupported("TintTo"); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    // Each channel is truncated by itself, so on the way they may be up to one step below the
    // exact mix; at t = 1 all three match the goal.
    _target->setColor(
        Color3B(byteLerp(_from.r, _to.r, t), byteLerp(_from.g, _to.g, t), byteLerp(_from.b, _to.b, t)));
}

// Blink

Blink* Blink::create(float duration, int times) {
    auto* a = new Blink();
    return finishCreate(a, a->initWithDuration(duration, times));
}

bool Blink::initWithDuration(float duration, int times) {
    // Negative counts become 0, which update() treats as nothing to do; this also keeps it from
    // dividing by zero.
    _times = times > 0 ? times : 0;
    return ActionInterval::initWithDuration(duration);
}

Blink* Blink::clone() const { return create(_duration, _times); }

// Blinking has no direction, so the same action serves as its reverse.
Blink* Blink::reverse() const { return clone(); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _originalVisible = target->isVisible();
}

void Blink::stop() {
    // Needed because update() may leave the node hidden, whether the action is cut short or runs
    // to its end.
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

// With 2 blinks a slice is 0.5: t = 0.1 is hidden, 0.3 is past the middle at 0.25 and shown, and
// 0.6 wraps to 0.1 and is hidden again. At t = 1 the remainder is 0, so the node is hidden until
// stop().
void Blink::update(float t) {
    if (!_target || _times == 0) return;
    const float slice = 1.0f / static_cast<float>(_times);
    _target->setVisible(std::fmod(t, slice) > slice / 2);
}

}  // namespace engine
