/*
 * Declares the loader that turns scroll view entries of a scene file into engine::ScrollView
 * nodes. The overrides step in for a handful of properties and leave the rest to NodeLoader.
 */
#pragma once

#include "scenefile/NodeLoader.h"

namespace scenefile {

// Adds no fields to NodeLoader, so nothing read for one scroll view can carry over to the next.
class ScrollViewLoader : public NodeLoader {
public:
    static ScrollViewLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              engine::Size size, ScnReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               ScnReader* reader) override;
    // Takes the root node of another scene file as the view's container.
    void onHandlePropTypeScnFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 engine::Node* scnFileNode, ScnReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                               float value, ScnReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        int value, ScnReader* reader) override;
};

}  // namespace scenefile
