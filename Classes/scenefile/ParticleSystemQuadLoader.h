#pragma once

#include "engine/base/Types.h"
#include "scenefile/NodeLoader.h"

namespace scenefile {

class ParticleSystemQuadLoader : public NodeLoader {
public:
    static ParticleSystemQuadLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    // An image file, else a frame of a loaded sheet (whose rectangle the emitter then takes).
    engine::Texture2D* parsePropTypeTexture(engine::Node* node, engine::Node* parent,
                                            ScnReader* reader) override;

    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        int value, ScnReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                               engine::Vec2 point, ScnReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                               float value, ScnReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 int value, ScnReader* reader) override;
    void onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent, const char* propertyName,
                                  float* floatVar, ScnReader* reader) override;
    void onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent, const char* propertyName,
                                    engine::Color4F* colors, ScnReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   engine::BlendFunc blendFunc, ScnReader* reader) override;
    void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 engine::Texture2D* texture, ScnReader* reader) override;

private:
    // In pixels; zero unless the last texture came from a frame.
    engine::Rect _textureRect;
};

}  // namespace scenefile
