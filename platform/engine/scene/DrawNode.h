#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {

// Keeps the primitives drawn into it, in order, until cleared. Nothing is rendered.
class DrawNode : public Node {
public:
    enum class Kind { DOT, SEGMENT, POLYGON };
    struct Primitive {
        Kind kind;
        std::vector<Vec2> points;
        float radius;  // dot radius, segment radius or polygon border width
        Color4F fill;
        Color4F border;
    };

    static DrawNode* create();

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void clear() { _primitives.clear(); }
    const std::vector<Primitive>& getPrimitives() const { return _primitives; }

private:
    std::vector<Primitive> _primitives;
};

}  // namespace engine
