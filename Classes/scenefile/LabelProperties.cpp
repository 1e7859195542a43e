/*
 * Applies opacity, blending and text for both label loaders. The result tells the caller whether
 * the property was used up or still has to go to its base class.
 */
#include "scenefile/LabelProperties.h"

#include <cstring>

#include "engine/scene/Label.h"
#include "scenefile/NodeLoader.h"

namespace scenefile {

bool applyLabelOpacity(engine::Node* node, const char* propertyName, unsigned char opacity) {
    // No label is needed here: opacity is set on whatever node is given.
    if (std::strcmp(propertyName, "opacity") != 0) return false;
    node->setOpacity(opacity);
    return true;
}

bool applyLabelBlendFunc(engine::Node* node, const char* propertyName, const engine::BlendFunc& blendFunc) {
    if (std::strcmp(propertyName, "blendFunc") != 0) return false;
    auto* label = nodeAs<engine::Label>(node);
    // The name fits but the node does not, so the property is still the caller's to pass on.
    if (!label) return false;
    label->setBlendFunc(blendFunc);
    return true;
}

bool applyLabelString(engine::Node* node, const char* propertyName, const char* text) {
    if (std::strcmp(propertyName, "string") != 0) return false;
    auto* label = nodeAs<engine::Label>(node);
    if (!label) return false;
    label->setString(text);
    return true;
}

}  // namespace scenefile
