/*
 * Declares the loader for plain sprites. Its overrides cover the properties a sprite handles
 * itself, and the rest falls through to NodeLoader.
 */
#pragma once

#include "scenefile/NodeLoader.h"

namespace scenefile {

// Has no fields of its own: each value goes straight from the handler's argument to the node, so
// the order of the properties in the file does not matter to this class.
class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, ScnReader* reader) override;
    void onHandlePropTypeFlip(engine::Node* node, engine::Node* parent, const char* propertyName, bool* flip,
                              ScnReader* reader) override;
    void onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                engine::Color4F color, ScnReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                              unsigned char byte, ScnReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   engine::BlendFunc blendFunc, ScnReader* reader) override;
};

}  // namespace scenefile
