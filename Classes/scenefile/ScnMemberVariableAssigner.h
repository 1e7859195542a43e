#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {
class Node;
}

namespace scenefile {

// Receives the named nodes and the custom properties of a scene file.
class ScnMemberVariableAssigner {
public:
    virtual ~ScnMemberVariableAssigner() = default;
    // True when the target took the node. A read that fails later hands each member it bound a
    // null node again, latest first: the nodes of a failed read are freed.
    virtual bool onAssignScnMemberVariable(engine::Ref* target, const char* memberVariableName,
                                           engine::Node* node) = 0;
    virtual bool onAssignScnCustomProperty(engine::Ref* /*target*/, const char* /*memberVariableName*/,
                                           const engine::Value& /*value*/) {
        return false;
    }
};

}  // namespace scenefile
