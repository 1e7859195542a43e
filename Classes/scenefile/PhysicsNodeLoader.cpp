#include "scenefile/PhysicsNodeLoader.h"

#include <cstring>

#include "engine/base/Macros.h"
#include "scenefile/PhysicsNode.h"

namespace scenefile {

PhysicsNodeLoader* PhysicsNodeLoader::loader() { return engine::finishCreate(new PhysicsNodeLoader(), true); }

engine::Node* PhysicsNodeLoader::createNode(engine::Node*, ScnReader*) { return PhysicsNode::create(); }

void PhysicsNodeLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                              const char* propertyName, engine::Vec2 point,
                                              ScnReader* reader) {
    auto* physicsNode = dynamic_cast<PhysicsNode*>(node);
    if (physicsNode && std::strcmp(propertyName, "gravity") == 0)
        physicsNode->setGravity(point);
    else
        NodeLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

}  // namespace scenefile
