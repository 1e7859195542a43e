/*
 * Creates plain, single-colour and gradient layers and applies their scene-file properties. The
 * plain loader handles the input switches. The other two add colours, opacity and blending, and
 * pass what they do not know to LayerLoader, so the switches work for them too. None of the
 * handlers stores anything in a loader: values go straight to the node, and where two properties
 * write the same value the last one read counts.
 */
#include "scenefile/LayerLoader.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"

namespace scenefile {

LayerLoader* LayerLoader::loader() { return engine::finishCreate(new LayerLoader(), true); }

engine::Node* LayerLoader::createNode(engine::Node*, ScnReader*) { return engine::Layer::create(); }

namespace {

// A menu is no layer in this engine; its enabled switch is what decides whether it takes touches.
void setTouchEnabled(engine::Node* node, bool enabled) {
    // The layer is tried first and the menu second; a node that is neither is left unchanged
    // without a message.
    if (auto* layer = dynamic_cast<engine::Layer*>(node))
        layer->setTouchEnabled(enabled);
    else if (auto* menu = dynamic_cast<engine::Menu*>(node))
        menu->setEnabled(enabled);
}

}  // namespace

void LayerLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        bool check, ScnReader* reader) {
    // The switches are matched by name alone, so they are used up here even when the node cannot
    // take them.
    if (std::strcmp(propertyName, "isTouchEnabled") == 0) {
        setTouchEnabled(node, check);
    } else if (std::strcmp(propertyName, "isAccelerometerEnabled") == 0) {
        // Menus have no counterpart for this switch, so on a node that is no layer it has no
        // effect.
        if (auto* layer = dynamic_cast<engine::Layer*>(node)) layer->setAccelerometerEnabled(check);
    } else if (std::strcmp(propertyName, "isMouseEnabled") == 0 ||
               std::strcmp(propertyName, "isKeyboardEnabled") == 0) {
        // Logged and dropped whether the switch is on or off. Passing it on is not needed, as the
        // name is already known.
        engine::log("The property '%s' is not supported!", propertyName);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
    }
}

LayerColorLoader* LayerColorLoader::loader() { return engine::finishCreate(new LayerColorLoader(), true); }

engine::Node* LayerColorLoader::createNode(engine::Node*, ScnReader*) { return engine::LayerColor::create(); }

void LayerColorLoader::onHandlePropTypeColor4(engine::Node* node, engine::Node* parent,
                                              const char* propertyName, engine::Color4F color,
                                              ScnReader* reader) {
    if (std::strcmp(propertyName, "color") == 0) {
        // The colour's alpha goes to the opacity, so "color" read after "opacity" replaces it: an
        // opacity of 128 followed by an opaque colour ends up opaque.
        node->setColor(rgbBytes(color));
        node->setOpacity(colorByte(color.a));
    } else {
        // The base version is named explicitly; an unqualified call would come back to this
        // override and never end.
        LayerLoader::onHandlePropTypeColor4(node, parent, propertyName, color, reader);
    }
}

void LayerColorLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, unsigned char byte, ScnReader* reader) {
    if (std::strcmp(propertyName, "opacity") == 0)
        node->setOpacity(byte);
    else
        LayerLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
}

void LayerColorLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                 const char* propertyName, engine::BlendFunc blendFunc,
                                                 ScnReader* reader) {
    // Blending needs the concrete type, while colour and opacity above are set through the node.
    auto* layer = dynamic_cast<engine::LayerColor*>(node);
    if (layer && std::strcmp(propertyName, "blendFunc") == 0)
        layer->setBlendFunc(blendFunc);
    else
        LayerLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

LayerGradientLoader* LayerGradientLoader::loader() {
    return engine::finishCreate(new LayerGradientLoader(), true);
}

engine::Node* LayerGradientLoader::createNode(engine::Node*, ScnReader*) {
    return engine::LayerGradient::create();
}

void LayerGradientLoader::onHandlePropTypeColor4(engine::Node* node, engine::Node* parent,
                                                 const char* propertyName, engine::Color4F color,
                                                 ScnReader* reader) {
    // Null for a node that is no gradient; then even the two gradient names go to the base class.
    auto* gradient = dynamic_cast<engine::LayerGradient*>(node);
    engine::Color3B rgb = rgbBytes(color);
    // Crossed on purpose: the game's scene files were laid out against this behaviour.
    if (gradient && std::strcmp(propertyName, "startColor") == 0) {
        // The colour and its alpha move together: an opaque red "startColor" makes the end of the
        // gradient red and opaque. Swapping only one of the two calls would split a colour from
        // its transparency.
        gradient->setEndColor(rgb);
        gradient->setEndOpacity(colorByte(color.a));
    } else if (gradient && std::strcmp(propertyName, "endColor") == 0) {
        gradient->setStartColor(rgb);
        gradient->setStartOpacity(colorByte(color.a));
    } else {
        // Goes to LayerLoader and not to LayerColorLoader, so a plain "color" does not get the
        // handling that single-colour layers have.
        LayerLoader::onHandlePropTypeColor4(node, parent, propertyName, color, reader);
    }
}

void LayerGradientLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, unsigned char byte,
                                               ScnReader* reader) {
    auto* gradient = dynamic_cast<engine::LayerGradient*>(node);
    // Each opacity goes to the end it names, while the colours above are swapped. "startColor" and
    // "endOpacity" therefore write the same value: "startColor" followed by an "endOpacity" of 128
    // leaves the end at 128, whatever the colour's alpha was.
    if (gradient && std::strcmp(propertyName, "startOpacity") == 0)
        gradient->setStartOpacity(byte);
    else if (gradient && std::strcmp(propertyName, "endOpacity") == 0)
        gradient->setEndOpacity(byte);
    else
        LayerLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
}

void LayerGradientLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, engine::Vec2 point,
                                                ScnReader* reader) {
    auto* gradient = dynamic_cast<engine::LayerGradient*>(node);
    // The vector is passed on as read, without being normalised or scaled here.
    if (gradient && std::strcmp(propertyName, "vector") == 0)
        gradient->setVector(point);
    else
        LayerLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

void LayerGradientLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                    const char* propertyName, engine::BlendFunc blendFunc,
                                                    ScnReader* reader) {
    // Cast to the gradient type again, as this handler does not go through LayerColorLoader's
    // version.
    auto* gradient = dynamic_cast<engine::LayerGradient*>(node);
    if (gradient && std::strcmp(propertyName, "blendFunc") == 0)
        gradient->setBlendFunc(blendFunc);
    else
        LayerLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

}  // namespace scenefile
