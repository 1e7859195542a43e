/*
 * Turns each draw call into one record appended to a list, so that later drawings follow earlier
 * ones.
 */
#include "engine/scene/DrawNode.h"

#include "engine/base/Macros.h"

namespace engine {

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    return finishCreate(node, node->init());
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    _primitives.push_back({Kind::DOT, {position}, radius, color, color});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    _primitives.push_back({Kind::SEGMENT, {from, to}, radius, color, color});
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    // The radius slot carries the border width here, and only polygons take a border colour apart
    // from the fill.
    _primitives.push_back({Kind::POLYGON, vertices, borderWidth, fill, border});
}

}  // namespace engine
