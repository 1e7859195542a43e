#pragma once

#include <memory>
#include <string>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/scene/Node.h"

namespace engine {

// A skeletal-animation node of a registered armature. Its player advances with the frames
// while the node is in a running scene.
class Armature : public Node {
public:
    // Null (and a log line) when no registered file holds an armature of that name.
    static Armature* create(const std::string& name);

    bool init(const std::string& name);
    const std::string& getArmatureName() const { return _name; }
    ArmatureAnimation* getAnimation() const { return _animation.get(); }

    void update(float dt) override;

private:
    std::string _name;
    std::unique_ptr<ArmatureAnimation> _animation;
};

}  // namespace engine
