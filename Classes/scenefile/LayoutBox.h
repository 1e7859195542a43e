#pragma once

#include "scenefile/Layout.h"

enum SELayoutBoxDirection { SELayoutBoxDirectionHorizontal = 0, SELayoutBoxDirectionVertical = 1 };

// Lines its children up in a row (left to right) or a column (bottom to top) with a fixed
// spacing, centres each across the line and takes the line's size, rounded up to even points.
class LayoutBox : public Layout {
public:
    static LayoutBox* create();

    void setDirection(SELayoutBoxDirection direction);
    SELayoutBoxDirection getDirection() const { return _direction; }
    void setSpacing(float spacing);
    float getSpacing() const { return _spacing; }

    void layout() override;
    void removeChild(engine::Node* child, bool cleanup = true) override;

    // 2 x ceil(v / 2): the smallest even whole number not below v.
    static float evenCeiling(float v);

private:
    SELayoutBoxDirection _direction = SELayoutBoxDirectionHorizontal;
    float _spacing = 0;
};
