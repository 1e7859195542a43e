#include "scenefile/LayoutBoxLoader.h"

#include <cstring>

#include "engine/base/Macros.h"
#include "scenefile/LayoutBox.h"

namespace scenefile {

LayoutBoxLoader* LayoutBoxLoader::loader() { return engine::finishCreate(new LayoutBoxLoader(), true); }

engine::Node* LayoutBoxLoader::createNode(engine::Node*, ScnReader*) { return LayoutBox::create(); }

void LayoutBoxLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                     const char* propertyName, int value, ScnReader* reader) {
    auto* box = dynamic_cast<LayoutBox*>(node);
    if (box && std::strcmp(propertyName, "direction") == 0)
        box->setDirection(static_cast<SELayoutBoxDirection>(value));
    else
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
}

void LayoutBoxLoader::onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent,
                                                 const char* propertyName, float floatScale,
                                                 ScnReader* reader) {
    auto* box = dynamic_cast<LayoutBox*>(node);
    if (box && std::strcmp(propertyName, "spacing") == 0)
        box->setSpacing(floatScale);
    else
        NodeLoader::onHandlePropTypeFloatScale(node, parent, propertyName, floatScale, reader);
}

}  // namespace scenefile
