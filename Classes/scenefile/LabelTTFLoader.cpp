/*
 * Loads a label in a system font, with its text, box, colours, shadow and outline. Most properties
 * go to the label as they are read. Shadow and outline are each made of several properties, so
 * their parts are collected in the loader's fields: the shadow is re-applied whenever one part
 * changes, and the outline is applied once in onDone. loadNode clears the fields before the base
 * class starts on a node.
 */
#include "scenefile/LabelTTFLoader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Director.h"
#include "engine/base/Macros.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Label.h"
#include "scenefile/LabelProperties.h"

namespace scenefile {

// Keeps the alpha, unlike rgbBytes, for the label calls that take a colour and its transparency in
// one value.
engine::Color4B rgbaBytes(const engine::Color4F& color) {
    return {colorByte(color.r), colorByte(color.g), colorByte(color.b), colorByte(color.a)};
}

LabelTTFLoader* LabelTTFLoader::loader() { return engine::finishCreate(new LabelTTFLoader(), true); }

engine::Node* LabelTTFLoader::loadNode(engine::Node* parent, ScnReader* reader) {
    // The reset has to come before the base call below. Done later, it would wipe what was read
    // for this node; left out, a label without shadow properties could take over parts of the
    // previous label's style.
    _shadowOffset = engine::Size::ZERO;
    _shadowBlurRadius = 0;
    _shadowColor = engine::Color4B();
    _outlineColor = engine::Color4B();
    _outlineWidth = 0;
    return NodeLoader::loadNode(parent, reader);
}

engine::Node* LabelTTFLoader::createNode(engine::Node*, ScnReader*) { return engine::Label::create(); }

void LabelTTFLoader::applyShadow(engine::Node* node) const {
    // Takes any node, so callers need not check the type themselves. The blur is cut to a whole
    // number: 2.7 becomes 2.
    if (auto* label = nodeAs<engine::Label>(node))
        label->enableShadow(_shadowColor, _shadowOffset, engine::truncToInt(_shadowBlurRadius));
}

void LabelTTFLoader::onHandlePropTypeColor4(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, engine::Color4F color,
                                            ScnReader* reader) {
    auto* label = nodeAs<engine::Label>(node);
    if (!label) return NodeLoader::onHandlePropTypeColor4(node, parent, propertyName, color, reader);
    if (std::strcmp(propertyName, "color") == 0) {
        // "color" sets the text colour with its alpha in one value and leaves the node's own
        // colour and opacity alone.
        label->setTextColor(rgbaBytes(color));
    } else if (std::strcmp(propertyName, "fontColor") == 0) {
        // "fontColor" goes to the node instead of the text. It is split in two because setColor
        // gets no alpha, and the opacity set here is the one that "opacity" also writes, so the
        // later property wins.
        label->setColor(rgbBytes(color));
        label->setOpacity(colorByte(color.a));
    } else if (std::strcmp(propertyName, "outlineColor") == 0) {
        // Only stored: the width may not have been read yet, and onDone joins the two.
        _outlineColor = rgbaBytes(color);
    } else if (std::strcmp(propertyName, "shadowColor") == 0) {
        // Stored before the call, since applyShadow reads the fields. Parts not read yet still
        // have their reset values and are filled in by a later call, so the three properties may
        // come in any order.
        _shadowColor = rgbaBytes(color);
        applyShadow(label);
    } else {
        NodeLoader::onHandlePropTypeColor4(node, parent, propertyName, color, reader);
    }
}

void LabelTTFLoader::onHandlePropTypePosition(engine::Node* node, engine::Node* parent,
                                              const char* propertyName, engine::Vec2 position,
                                              ScnReader* reader) {
    if (std::strcmp(propertyName, "shadowOffset") != 0)
        return NodeLoader::onHandlePropTypePosition(node, parent, propertyName, position, reader);
    // The offset is divided by the content scale factor: with a factor of 2, an offset of (4, -2)
    // is stored as (2, -1). The blur radius and the outline width are not scaled.
    float scale = engine::Director::getInstance()->getContentScaleFactor();
    _shadowOffset = engine::Size(position.x / scale, position.y / scale);
    applyShadow(node);
}

void LabelTTFLoader::onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, float floatScale,
                                                ScnReader* reader) {
    auto* label = nodeAs<engine::Label>(node);
    if (label && std::strcmp(propertyName, "fontSize") == 0) {
        // Passed on with its fraction, unlike the blur radius and the outline width, which are cut
        // to whole numbers.
        label->setSystemFontSize(floatScale);
    } else if (std::strcmp(propertyName, "shadowBlurRadius") == 0) {
        _shadowBlurRadius = floatScale;
        applyShadow(node);
    } else if (std::strcmp(propertyName, "outlineWidth") == 0) {
        // Waits for onDone like the outline colour.
        _outlineWidth = floatScale;
    } else {
        NodeLoader::onHandlePropTypeFloatScale(node, parent, propertyName, floatScale, reader);
    }
}

void LabelTTFLoader::onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, const char* fontTTF,
                                             ScnReader* reader) {
    // Null for another name or for a node that is no label; either way the property goes to
    // NodeLoader.
    auto* label = std::strcmp(propertyName, "fontName") == 0 ? nodeAs<engine::Label>(node) : nullptr;
    if (label)
        label->setSystemFontName(fontTTF);
    else
        NodeLoader::onHandlePropTypeFontTTF(node, parent, propertyName, fontTTF, reader);
}

void LabelTTFLoader::onHandlePropTypeText(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          const char* text, ScnReader* reader) {
    if (!applyLabelString(node, propertyName, text))
        NodeLoader::onHandlePropTypeText(node, parent, propertyName, text, reader);
}

void LabelTTFLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          unsigned char byte, ScnReader* reader) {
    if (!applyLabelOpacity(node, propertyName, byte))
        NodeLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
}

void LabelTTFLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, engine::BlendFunc blendFunc,
                                               ScnReader* reader) {
    if (!applyLabelBlendFunc(node, propertyName, blendFunc))
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

void LabelTTFLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          engine::Size size, ScnReader* reader) {
    auto* label = nodeAs<engine::Label>(node);
    // Only "dimensions" is the text box; other sizes of the node stay with the base class.
    if (!label || std::strcmp(propertyName, "dimensions") != 0)
        return NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
    // Whole points: a negative size from a damaged file is no box at all, a huge one the largest.
    auto whole = [](float v) { return v > 0 ? std::trunc(std::min(v, 4294967295.0f)) : 0.0f; };
    // Width and height are cut separately: (120.7, -5) gives a box of 120 by 0. A value that is
    // not a number fails the comparison with zero and also becomes 0.
    label->setDimensions(whole(size.width), whole(size.height));
}

void LabelTTFLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                    const char* propertyName, int value, ScnReader* reader) {
    auto* label = nodeAs<engine::Label>(node);
    if (label && std::strcmp(propertyName, "horizontalAlignment") == 0)
        label->setHorizontalAlignment(static_cast<engine::TextHAlignment>(value));
    else if (label && std::strcmp(propertyName, "verticalAlignment") == 0)
        label->setVerticalAlignment(static_cast<engine::TextVAlignment>(value));
    else
        NodeLoader::onHandlePropTypeFloatScale(node, parent, propertyName, static_cast<float>(value), reader);
}

void LabelTTFLoader::onDone(engine::Node* node, engine::Node* parent, ScnReader* reader) {
    // Here both parts of the outline are known. A fully transparent colour forces the width to 0;
    // otherwise the width is cut, so 1.8 gives 1 and anything below 1 gives none.
    if (auto* label = nodeAs<engine::Label>(node))
        label->enableOutline(_outlineColor, _outlineColor.a > 0 ? engine::truncToInt(_outlineWidth) : 0);
    NodeLoader::onDone(node, parent, reader);
}

}  // namespace scenefile
