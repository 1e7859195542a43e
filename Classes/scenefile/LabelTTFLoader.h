#pragma once

#include "scenefile/NodeLoader.h"

namespace scenefile {

// "SELabelTTF": a text label in a system font, with an optional shadow and outline. Each node
// starts from no shadow and no outline.
class LabelTTFLoader : public NodeLoader {
public:
    static LabelTTFLoader* loader();
    engine::Node* loadNode(engine::Node* parent, ScnReader* reader) override;

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                engine::Color4F color, ScnReader* reader) override;
    void onHandlePropTypePosition(engine::Node* node, engine::Node* parent, const char* propertyName,
                                  engine::Vec2 position, ScnReader* reader) override;
    void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const char* propertyName,
                                    float floatScale, ScnReader* reader) override;
    void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 const char* fontTTF, ScnReader* reader) override;
    void onHandlePropTypeText(engine::Node* node, engine::Node* parent, const char* propertyName,
                              const char* text, ScnReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                              unsigned char byte, ScnReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   engine::BlendFunc blendFunc, ScnReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              engine::Size size, ScnReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        int value, ScnReader* reader) override;
    void onDone(engine::Node* node, engine::Node* parent, ScnReader* reader) override;

private:
    // The shadow with what is known so far; re-applied after each of its three properties.
    void applyShadow(engine::Node* node) const;

    engine::Size _shadowOffset;
    float _shadowBlurRadius = 0;
    engine::Color4B _shadowColor;
    engine::Color4B _outlineColor;
    float _outlineWidth = 0;
};

// The four channels as bytes, each clamped to 0..255.
engine::Color4B rgbaBytes(const engine::Color4F& color);

}  // namespace scenefile
