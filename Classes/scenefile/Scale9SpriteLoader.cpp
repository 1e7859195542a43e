#include "scenefile/Scale9SpriteLoader.h"

#include "engine/base/Macros.h"
#include "engine/ui/Scale9Sprite.h"

namespace scenefile {

Scale9SpriteLoader* Scale9SpriteLoader::loader() {
    return engine::finishCreate(new Scale9SpriteLoader(), true);
}

engine::Node* Scale9SpriteLoader::createNode(engine::Node*, ScnReader*) {
    // Each sprite starts from nothing: one that leaves out a size or an inset must not take the
    // previous sprite's.
    _spriteFrame = nullptr;
    _contentSize = _preferedSize = engine::Size();
    _insetLeft = _insetTop = _insetRight = _insetBottom = 0;
    auto* sprite = engine::Scale9Sprite::create();
    if (sprite) sprite->setAnchorPoint(engine::Vec2(0, 0));
    return sprite;
}

void Scale9SpriteLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                     const char* propertyName,
                                                     engine::SpriteFrame* spriteFrame, ScnReader* reader) {
    if (!isProperty(propertyName, "spriteFrame"))
        return NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
    if (spriteFrame) _spriteFrame = spriteFrame;
}

void Scale9SpriteLoader::onHandlePropTypeColor4(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, engine::Color4F color,
                                                ScnReader* reader) {
    if (isProperty(propertyName, "color"))
        node->setColor(rgbBytes(color));
    else
        NodeLoader::onHandlePropTypeColor4(node, parent, propertyName, color, reader);
}

void Scale9SpriteLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent,
                                              const char* propertyName, unsigned char byte,
                                              ScnReader* reader) {
    if (isProperty(propertyName, "opacity"))
        node->setOpacity(byte);
    else
        NodeLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
}

void Scale9SpriteLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                   const char* propertyName, engine::BlendFunc blendFunc,
                                                   ScnReader* reader) {
    if (!isProperty(propertyName, "blendFunc"))
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

void Scale9SpriteLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                              const char* propertyName, engine::Size size,
                                              ScnReader* reader) {
    if (isProperty(propertyName, "contentSize"))
        _contentSize = size;
    else if (isProperty(propertyName, "preferedSize"))
        _preferedSize = size;
    else
        NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void Scale9SpriteLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, float value, ScnReader* reader) {
    if (isProperty(propertyName, "insetLeft"))
        _insetLeft = value;
    else if (isProperty(propertyName, "insetTop"))
        _insetTop = value;
    else if (isProperty(propertyName, "insetRight"))
        _insetRight = value;
    else if (isProperty(propertyName, "insetBottom"))
        _insetBottom = value;
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void Scale9SpriteLoader::onDone(engine::Node* node, engine::Node* parent, ScnReader* reader) {
    NodeLoader::onDone(node, parent, reader);
    auto* sprite = dynamic_cast<engine::Scale9Sprite*>(node);
    if (sprite) {
        if (_spriteFrame) sprite->setSpriteFrame(_spriteFrame);
        sprite->setContentSize(_contentSize);
        sprite->setPreferredSize(_contentSize);
        sprite->setInsetLeft(_insetLeft);
        sprite->setInsetTop(_insetTop);
        sprite->setInsetRight(_insetRight);
        sprite->setInsetBottom(_insetBottom);
    }
    _spriteFrame = nullptr;
}

}  // namespace scenefile
