#pragma once

#include "scenefile/NodeLoader.h"

namespace scenefile {

// Base of the loaders of controls: the enabled and selected switches and the callbacks. A
// "block" callback of a control fires on touch-up-inside.
class ControlLoader : public NodeLoader {
protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override = 0;
    bool isControlLoader() const override { return true; }
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               ScnReader* reader) override;
    void onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const char* propertyName,
                               BlockData* blockData, ScnReader* reader) override;
    void onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      BlockControlData* blockControlData, ScnReader* reader) override;
};

}  // namespace scenefile
