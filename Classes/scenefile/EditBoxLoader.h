/*
 * Declares the loader for editable text fields, which creates the node and overrides the handlers
 * whose properties mean something different for a text field than for other controls.
 */
#pragma once

#include "scenefile/ControlLoader.h"

namespace scenefile {

// Holds no state between nodes: every value read goes straight into the field, so nothing has to
// be reset before the next one.
class EditBoxLoader : public ControlLoader {
public:
    static EditBoxLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              engine::Size size, ScnReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, ScnReader* reader) override;
    void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const char* propertyName,
                                    float floatScale, ScnReader* reader) override;
    void onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      BlockControlData* blockControlData, ScnReader* reader) override;
};

}  // namespace scenefile
