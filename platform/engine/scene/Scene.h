#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class PhysicsWorld;

// Root of a screen's tree; its content size is the window size. A scene may own a physics
// world, which its per-frame update steps.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
    ~Scene() override;
    bool init() override;

    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld.get(); }
    void update(float delta) override;

protected:
    void setPhysicsWorld(std::unique_ptr<PhysicsWorld> world);

    std::unique_ptr<PhysicsWorld> _physicsWorld;
};

}  // namespace engine
