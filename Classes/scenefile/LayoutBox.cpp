#include "scenefile/LayoutBox.h"

#include <cmath>

#include "engine/base/Macros.h"

LayoutBox* LayoutBox::create() {
    auto* box = new LayoutBox();
    return engine::finishCreate(box, box->init());
}

void LayoutBox::setDirection(SELayoutBoxDirection direction) {
    _direction = direction;
    needLayout();
}

void LayoutBox::setSpacing(float spacing) {
    _spacing = spacing;
    needLayout();
}

void LayoutBox::removeChild(engine::Node* child, bool cleanup) {
    engine::Node::removeChild(child, cleanup);
    needLayout();
}

float LayoutBox::evenCeiling(float v) { return 2.0f * std::ceil(v / 2.0f); }

void LayoutBox::layout() {
    Layout::layout();
    const bool row = _direction == SELayoutBoxDirectionHorizontal;
    // Across the line: the greatest extent of a child.
    float across = 0;
    for (engine::Node* child : getChildren()) {
        const engine::Size& size = child->getContentSize();
        float extent = row ? size.height : size.width;
        if (extent > across) across = extent;
    }
    // Along the line; std::round takes halves away from zero.
    float along = 0;
    for (engine::Node* child : getChildren()) {
        const engine::Size& size = child->getContentSize();
        const engine::Vec2& anchor = child->getAnchorPointInPoints();
        if (row) {
            child->setPosition(std::round(along) + anchor.x,
                               std::round((across - size.height) / 2) + anchor.y);
            along += size.width;
        } else {
            child->setPosition(std::round((across - size.width) / 2) + anchor.x,
                               std::round(along) + anchor.y);
            along += size.height;
        }
        along += _spacing;
    }
    along -= _spacing;
    if (along < 0) along = 0;
    setContentSize(row ? engine::Size(evenCeiling(along), evenCeiling(across))
                       : engine::Size(evenCeiling(across), evenCeiling(along)));
}
