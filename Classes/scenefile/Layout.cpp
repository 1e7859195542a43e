#include "scenefile/Layout.h"

void Layout::addChild(engine::Node* child, int localZOrder) {
    engine::Node::addChild(child, localZOrder);
    layout();
}
