#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Root of a screen's tree; its content size is the window size.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
