#pragma once

#include "scenefile/NodeLoader.h"

namespace scenefile {

class LayoutBoxLoader : public NodeLoader {
public:
    static LayoutBoxLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        int value, ScnReader* reader) override;
    void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const char* propertyName,
                                    float floatScale, ScnReader* reader) override;
};

}  // namespace scenefile
