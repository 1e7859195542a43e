/*
 * Creates a label and applies the scene-file properties of a bitmap-font text to it: font file,
 * string, colour, opacity and blending. Opacity, blending and string go through the helpers shared
 * with LabelTTFLoader, whose false result means that the property must be passed to NodeLoader.
 * The loader keeps nothing between calls, so each property takes effect as it is read.
 */
#include "scenefile/LabelBMFontLoader.h"

#include <cstring>

#include "engine/base/Macros.h"
#include "engine/scene/Label.h"
#include "scenefile/LabelProperties.h"

namespace scenefile {

LabelBMFontLoader* LabelBMFontLoader::loader() { return engine::finishCreate(new LabelBMFontLoader(), true); }

engine::Node* LabelBMFontLoader::createNode(engine::Node*, ScnReader*) { return engine::Label::create(); }

void LabelBMFontLoader::onHandlePropTypeColor4(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, engine::Color4F color,
                                               ScnReader* reader) {
    // The node is not cast, since colour and opacity are set through the node itself.
    if (std::strcmp(propertyName, "color") != 0)
        return NodeLoader::onHandlePropTypeColor4(node, parent, propertyName, color, reader);
    node->setColor(rgbBytes(color));
    // The colour's alpha becomes the node's opacity, the same value that "opacity" writes, so the
    // later of the two wins: a half-transparent colour followed by an opacity of 255 leaves the
    // label opaque.
    node->setOpacity(colorByte(color.a));
}

void LabelBMFontLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, unsigned char byte,
                                             ScnReader* reader) {
    // The helper does the work inside the condition; the base handler runs only if it did not
    // apply the value.
    if (!applyLabelOpacity(node, propertyName, byte))
        NodeLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
}

void LabelBMFontLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                  const char* propertyName, engine::BlendFunc blendFunc,
                                                  ScnReader* reader) {
    if (!applyLabelBlendFunc(node, propertyName, blendFunc))
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

void LabelBMFontLoader::onHandlePropTypeFntFile(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, const char* fntFile,
                                                ScnReader* reader) {
    // Null both for another property name and for a node that is no label, so one test below
    // covers the two cases.
    auto* label = std::strcmp(propertyName, "fntFile") == 0 ? nodeAs<engine::Label>(node) : nullptr;
    // A font that cannot be read is logged by the label, which keeps the font it had.
    if (label)
        label->setBMFontFilePath(fntFile, engine::Vec2::ZERO);
    else
        NodeLoader::onHandlePropTypeFntFile(node, parent, propertyName, fntFile, reader);
}

void LabelBMFontLoader::onHandlePropTypeText(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, const char* text, ScnReader* reader) {
    // A "string" on a node that is no label also comes back as false and reaches the base class.
    if (!applyLabelString(node, propertyName, text))
        NodeLoader::onHandlePropTypeText(node, parent, propertyName, text, reader);
}

}  // namespace scenefile
