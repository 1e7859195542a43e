#pragma once

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace scenefile {

// Properties both label loaders apply alike; each is false when the name or node is not its own.
bool applyLabelOpacity(engine::Node* node, const char* propertyName, unsigned char opacity);
bool applyLabelBlendFunc(engine::Node* node, const char* propertyName, const engine::BlendFunc& blendFunc);
bool applyLabelString(engine::Node* node, const char* propertyName, const char* text);

}  // namespace scenefile
