#pragma once

#include "scenefile/NodeLoader.h"

namespace scenefile {

// Layers, and through it the root node of every screen read as a whole scene: screens
// override only createNode.
class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               ScnReader* reader) override;
};

class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                engine::Color4F color, ScnReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                              unsigned char byte, ScnReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   engine::BlendFunc blendFunc, ScnReader* reader) override;
};

class LayerGradientLoader : public LayerLoader {
public:
    static LayerGradientLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                engine::Color4F color, ScnReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                              unsigned char byte, ScnReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                               engine::Vec2 point, ScnReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   engine::BlendFunc blendFunc, ScnReader* reader) override;
};

}  // namespace scenefile
