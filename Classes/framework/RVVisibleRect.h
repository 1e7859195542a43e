#pragma once

#include "engine/base/Types.h"

// The visible part of the design area, read from the director once and kept for the life of
// the process.
class RVVisibleRect {
public:
    static engine::Rect getVisibleRect();
    static engine::Vec2 leftBottom();
    static engine::Vec2 rightBottom();
    static engine::Vec2 leftTop();
    static engine::Vec2 rightTop();
    static engine::Vec2 left();
    static engine::Vec2 right();
    static engine::Vec2 top();
    static engine::Vec2 bottom();
    static engine::Vec2 center();

private:
    static engine::Rect& lazyInit();
};
