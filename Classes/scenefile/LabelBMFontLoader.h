/*
 * Declares the loader for labels in a bitmap font. It overrides one handler per kind of value that
 * such a label takes, and leaves the remaining kinds, such as sizes and positions, to NodeLoader.
 */
#pragma once

#include "scenefile/NodeLoader.h"

namespace scenefile {

// "SELabelBMFont": a text label drawn with a bitmap font file.
class LabelBMFontLoader : public NodeLoader {
public:
    static LabelBMFontLoader* loader();

protected:
    // Makes the label without text or font; both come later through the handlers below.
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                engine::Color4F color, ScnReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                              unsigned char byte, ScnReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   engine::BlendFunc blendFunc, ScnReader* reader) override;
    // The font arrives as a file path, where LabelTTFLoader takes a font name and a size.
    void onHandlePropTypeFntFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 const char* fntFile, ScnReader* reader) override;
    void onHandlePropTypeText(engine::Node* node, engine::Node* parent, const char* propertyName,
                              const char* text, ScnReader* reader) override;
};

}  // namespace scenefile
