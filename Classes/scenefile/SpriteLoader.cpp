/*
 * Creates sprites for a scene file and applies their frame, flip, colour, opacity and blend
 * function as each property is read. Every handler compares the property name and passes what it
 * does not know to NodeLoader. Frame, flip and blend function need a real Sprite, so those
 * handlers also test the node's type; colour and opacity are set through the Node interface and
 * work on whatever node is given.
 */
#include "scenefile/SpriteLoader.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"

namespace scenefile {

SpriteLoader* SpriteLoader::loader() { return engine::finishCreate(new SpriteLoader(), true); }

engine::Node* SpriteLoader::createNode(engine::Node*, ScnReader*) { return engine::Sprite::create(); }

void SpriteLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, engine::SpriteFrame* spriteFrame,
                                               ScnReader* reader) {
    // The pointer is null for two reasons, another property name or a node that is not a sprite,
    // and both take the same way out to the base class.
    auto* sprite = std::strcmp(propertyName, "spriteFrame") == 0 ? nodeAs<engine::Sprite>(node) : nullptr;
    if (!sprite) {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
        return;
    }
    // A missing frame is only logged, and the sprite keeps the look it had; the rest of the node
    // still loads.
    if (spriteFrame)
        sprite->setSpriteFrame(spriteFrame);
    else
        engine::log("ERROR: SpriteFrame NULL");
}

void SpriteLoader::onHandlePropTypeFlip(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        bool* flip, ScnReader* reader) {
    auto* sprite = nodeAs<engine::Sprite>(node);
    if (sprite && std::strcmp(propertyName, "flip") == 0) {
        // The array must hold at least two values, horizontal first and vertical second.
        sprite->setFlippedX(flip[0]);
        sprite->setFlippedY(flip[1]);
    } else {
        NodeLoader::onHandlePropTypeFlip(node, parent, propertyName, flip, reader);
    }
}

void SpriteLoader::onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          engine::Color4F color, ScnReader* reader) {
    // Alpha stays out: only "opacity" changes a sprite's opacity.
    if (std::strcmp(propertyName, "color") == 0)
        node->setColor(rgbBytes(color));
    else
        NodeLoader::onHandlePropTypeColor4(node, parent, propertyName, color, reader);
}

void SpriteLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        unsigned char byte, ScnReader* reader) {
    // The byte is passed on as it stands, with no scaling to a fraction.
    if (std::strcmp(propertyName, "opacity") == 0)
        node->setOpacity(byte);
    else
        NodeLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
}

void SpriteLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, engine::BlendFunc blendFunc,
                                             ScnReader* reader) {
    auto* sprite = nodeAs<engine::Sprite>(node);
    // The cast result is tested first; a blend function meant for some other kind of node goes to
    // the base class.
    if (sprite && std::strcmp(propertyName, "blendFunc") == 0)
        sprite->setBlendFunc(blendFunc);
    else
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

}  // namespace scenefile
