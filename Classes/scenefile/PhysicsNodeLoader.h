#pragma once

#include "scenefile/NodeLoader.h"

namespace scenefile {

class PhysicsNodeLoader : public NodeLoader {
public:
    static PhysicsNodeLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                               engine::Vec2 point, ScnReader* reader) override;
};

}  // namespace scenefile
