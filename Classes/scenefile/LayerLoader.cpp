#include "scenefile/LayerLoader.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/scene/Layer.h"

namespace scenefile {

namespace {
template <class T>
T* autoreleased(T* loader) {
    loader->autorelease();
    return loader;
}

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
}  // namespace

LayerLoader* LayerLoader::loader() { return autoreleased(new LayerLoader()); }

engine::Node* LayerLoader::createNode(engine::Node*, ScnReader*) { return engine::Layer::create(); }

void LayerLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        bool check, ScnReader* reader) {
    auto* layer = static_cast<engine::Layer*>(node);
    if (is(propertyName, "isTouchEnabled"))
        layer->setTouchEnabled(check);
    else if (is(propertyName, "isAccelerometerEnabled"))
        layer->setAccelerometerEnabled(check);
    else if (is(propertyName, "isMouseEnabled") || is(propertyName, "isKeyboardEnabled"))
        engine::log("The property '%s' is not supported!", propertyName);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}

LayerColorLoader* LayerColorLoader::loader() { return autoreleased(new LayerColorLoader()); }

engine::Node* LayerColorLoader::createNode(engine::Node*, ScnReader*) { return engine::LayerColor::create(); }

void LayerColorLoader::onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                              engine::Color4F color, ScnReader* reader) {
    if (is(propertyName, "color")) {
        node->setColor({colorByte(color.r), colorByte(color.g), colorByte(color.b)});
        node->setOpacity(colorByte(color.a));
    } else {
        LayerLoader::onHandlePropTypeColor4(node, parent, propertyName, color, reader);
    }
}

void LayerColorLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                                            unsigned char byte, ScnReader* reader) {
    if (is(propertyName, "opacity"))
        node->setOpacity(byte);
    else
        LayerLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
}

void LayerColorLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                 engine::BlendFunc blendFunc, ScnReader* reader) {
    if (is(propertyName, "blendFunc"))
        static_cast<engine::LayerColor*>(node)->setBlendFunc(blendFunc);
    else
        LayerLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

LayerGradientLoader* LayerGradientLoader::loader() { return autoreleased(new LayerGradientLoader()); }

engine::Node* LayerGradientLoader::createNode(engine::Node*, ScnReader*) { return engine::LayerGradient::create(); }

void LayerGradientLoader::onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                 engine::Color4F color, ScnReader* reader) {
    auto* gradient = static_cast<engine::LayerGradient*>(node);
    engine::Color3B rgb{colorByte(color.r), colorByte(color.g), colorByte(color.b)};
    if (is(propertyName, "startColor")) {
        gradient->setEndColor(rgb);
        gradient->setEndOpacity(colorByte(color.a));
    } else if (is(propertyName, "endColor")) {
        gradient->setStartColor(rgb);
        gradient->setStartOpacity(colorByte(color.a));
    } else {
        LayerLoader::onHandlePropTypeColor4(node, parent, propertyName, color, reader);
    }
}

void LayerGradientLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                                               unsigned char byte, ScnReader* reader) {
    auto* gradient = static_cast<engine::LayerGradient*>(node);
    if (is(propertyName, "startOpacity"))
        gradient->setStartOpacity(byte);
    else if (is(propertyName, "endOpacity"))
        gradient->setEndOpacity(byte);
    else
        LayerLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
}

void LayerGradientLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                engine::Vec2 point, ScnReader* reader) {
    if (is(propertyName, "vector"))
        static_cast<engine::LayerGradient*>(node)->setVector(point);
    else
        LayerLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

void LayerGradientLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                    const char* propertyName, engine::BlendFunc blendFunc,
                                                    ScnReader* reader) {
    if (is(propertyName, "blendFunc"))
        static_cast<engine::LayerGradient*>(node)->setBlendFunc(blendFunc);
    else
        LayerLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

}  // namespace scenefile
