/*
 * Declares the loader that builds one button from a scene file. Property handlers receive values
 * sorted by type, and the outline and shadow settings have fields in the loader so that several
 * handler calls can add up to one style. onDone comes after them, and updateForState applies the
 * collected style to the label of one control state. Callback properties are not overridden here,
 * so they keep the handling of ControlLoader.
 */
#pragma once

#include "engine/ui/Control.h"
#include "scenefile/ControlLoader.h"

namespace scenefile {

// "SEButton" and "SEControlButton": a padded button. The title labels of the normal,
// highlighted and disabled states are outlined and shadowed once the node is done; each node
// starts from zero styling.
class ControlButtonLoader : public ControlLoader {
public:
    static ControlButtonLoader* loader();
    // Overridden because the style fields belong to the loader and outlive a node; without a
    // reset, a second button would inherit the first one's outline.
    engine::Node* loadNode(engine::Node* parent, ScnReader* reader) override;

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    // Replaces the ControlLoader handler that knows "enabled" and "selected", so those names work
    // only while this override passes them up.
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               ScnReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const char* value, ScnReader* reader) override;
    void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 const char* fontTTF, ScnReader* reader) override;
    void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const char* propertyName,
                                    float floatScale, ScnReader* reader) override;
    void onHandlePropTypePosition(engine::Node* node, engine::Node* parent, const char* propertyName,
                                  engine::Vec2 position, ScnReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                               engine::Vec2 point, ScnReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              engine::Size size, ScnReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, ScnReader* reader) override;
    void onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                engine::Color4F color, ScnReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        int value, ScnReader* reader) override;
    void onDone(engine::Node* node, engine::Node* parent, ScnReader* reader) override;
    // Outlines and shadows the state's title label with the values held here.
    void updateForState(engine::Node* node, engine::Control::State state);

private:
    // Working values for the button being read, not settings of a finished one. The initialisers
    // cover the first node only.
    float _outlineWidth = 0;
    float _shadowBlurRadius = 0;
    engine::Vec2 _shadowOffset;
    // Kept as floats, unlike LabelTTFLoader, which stores its colours as bytes.
    engine::Color4F _outlineColor;
    engine::Color4F _shadowColor;
};

}  // namespace scenefile
