/*
 * Provides window-sized nodes that receive touches and keys, and coloured and gradient variants
 * built on them. Enabling an input creates a listener whose callbacks forward to the layer's
 * virtual handlers; the stored listener pointer doubles as the enabled state. The init functions
 * run from the most derived class down to Layer::init, and each level then puts its own colour or
 * size on top. Listeners hold a plain pointer to the layer, so they must be removed before it is
 * gone.
 */
#include "engine/scene/Layer.h"

#include <cmath>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"

namespace engine {

// ---- Layer ----

Layer* Layer::create() {
    return createWith<Layer>([](Layer* l) { return l->init(); });
}

// The anchor is the middle, but the position ignores it: scaling and rotation turn about the
// centre while the position places the lower left corner.
bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

namespace {

// Registers a listener made by `make` on the layer, or drops the one it has.
template <class L, class Make>
void switchListener(Layer* layer, RefPtr<L>& slot, bool enabled, Make make) {
    // Asking for the current state does nothing, so repeated enabling does not register a second
    // listener.
    if (enabled == (slot != nullptr)) return;
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        // The dispatcher needs the listener, so the slot is emptied only after the removal.
        dispatcher->removeEventListener(slot);
        slot = nullptr;
        return;
    }
    slot = make();
    dispatcher->addEventListenerWithSceneGraphPriority(slot, layer);
}

}  // namespace

// Drops both listeners, since their callbacks capture `this`. Virtual calls in a destructor stop
// at this class, so an override of these setters in a subclass is not run here.
Layer::~Layer() {
    setTouchEnabled(false);
    setKeypadEnabled(false);
}

void Layer::setTouchEnabled(bool enabled) {
    switchListener(this, _touchListener, enabled, [this] {
        auto* l = EventListenerTouchOneByOne::create();
        // Applies a choice that may have been made before the listener existed.
        l->setSwallowTouches(_swallowsTouches);
        // The callbacks call virtual handlers, so a subclass only overrides these and needs no
        // listener of its own.
        l->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        l->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        l->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        l->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        return l;
    });
}

void Layer::setSwallowsTouches(bool swallows) {
    _swallowsTouches = swallows;
    // A live listener is updated at once; without one the stored flag waits for setTouchEnabled.
    if (_touchListener) _touchListener->setSwallowTouches(swallows);
}

void Layer::setKeypadEnabled(bool enabled) {
    switchListener(this, _keyboardListener, enabled, [this] {
        auto* l = EventListenerKeyboard::create();
        l->onKeyPressed = [this](EventKeyboard::KeyCode k, Event* e) { onKeyPressed(k, e); };
        l->onKeyReleased = [this](EventKeyboard::KeyCode k, Event* e) { onKeyReleased(k, e); };
        return l;
    });
}

// Returns false, so a layer claims no touch unless a subclass overrides this.
bool Layer::onTouchBegan(Touch*, Event*) { return false; }

void Layer::onTouchMoved(Touch*, Event*) {}

void Layer::onTouchEnded(Touch*, Event*) {}

void Layer::onTouchCancelled(Touch*, Event*) {}

void Layer::onKeyPressed(EventKeyboard::KeyCode, Event*) {}

void Layer::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

// ---- LayerColor ----

LayerColor* LayerColor::create() {
    return createWith<LayerColor>([](LayerColor* l) { return l->init(); });
}

LayerColor* LayerColor::create(const Color4B& color) {
    return createWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

// Transparent black at window size, by way of the two initWithColor forms below.
bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Written as a negated test because comparisons with NaN are false: NaN is refused together
    // with negative and infinite sizes.
    ENGINE_FAIL_IF(!(width >= 0 && height >= 0 && std::isfinite(width) && std::isfinite(height)), false,
                   "LayerColor::initWithColor: refusing size %f x %f", width, height);
    // Sets the window size, which the requested size replaces below.
    if (!Layer::init()) return false;
    // Sets the real and displayed values together, so the colour is right before any cascade
    // update runs.
    _realColor = _displayedColor = Color3B(color.r, color.g, color.b);
    _realOpacity = _displayedOpacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }

void LayerColor::changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

// ---- LayerGradient ----

LayerGradient* LayerGradient::create() {
    return createWith<LayerGradient>([](LayerGradient* l) { return l->init(); });
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return createWith<LayerGradient>([&](LayerGradient* l) { return l->initWithColor(start, end); });
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
    return createWith<LayerGradient>([&](LayerGradient* l) { return l->initWithColor(start, end, vector); });
}

bool LayerGradient::init() { return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255)); }

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end) {
    // The default direction is straight along negative y.
    return initWithColor(start, end, Vec2(0, -1));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector) {
    // The base colour is made opaque and the alphas are kept apart. A start alpha of 128 leaves
    // the node's opacity at 255 and goes to `_startOpacity`, so fading the node does not overwrite
    // the gradient's own alphas.
    if (!LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255))) return false;
    _endColor = Color3B(end.r, end.g, end.b);
    _startOpacity = start.a;
    _endOpacity = end.a;
    _alongVector = vector;
    return true;
}

}  // namespace engine
