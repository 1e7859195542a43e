#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/scene/SpriteFrame.h"
#include "scenefile/NodeLoader.h"

namespace scenefile {

// Collects a nine-slice sprite's frame, sizes and insets and applies them once the node is done.
class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, ScnReader* reader) override;
    void onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                engine::Color4F color, ScnReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                              unsigned char byte, ScnReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   engine::BlendFunc blendFunc, ScnReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              engine::Size size, ScnReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                               float value, ScnReader* reader) override;
    void onDone(engine::Node* node, engine::Node* parent, ScnReader* reader) override;

private:
    engine::RefPtr<engine::SpriteFrame> _spriteFrame;
    engine::Size _contentSize;
    engine::Size _preferedSize;
    float _insetLeft = 0, _insetTop = 0, _insetRight = 0, _insetBottom = 0;
};

}  // namespace scenefile
