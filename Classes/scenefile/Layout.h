#pragma once

#include "engine/scene/Node.h"

// A node that knows whether its children need laying out again; it lays them out whenever a
// child comes in with an explicit z-order.
class Layout : public engine::Node {
public:
    virtual void needLayout() { _needsLayout = true; }
    virtual void layout() { _needsLayout = false; }
    bool needsLayout() const { return _needsLayout; }

    using engine::Node::addChild;
    void addChild(engine::Node* child, int localZOrder) override;

private:
    bool _needsLayout = true;
};
