/*
 * Ties a node to its animation player: init() looks up the named data and builds the player on it,
 * and update() passes each frame's time on.
 */
#include "engine/armature/Armature.h"

#include "engine/base/Log.h"
#include "engine/base/Macros.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
    return createWith<Armature>([&](Armature* a) { return a->init(name); });
}

bool Armature::init(const std::string& name) {
    const ArmatureData* data = ArmatureDataManager::getInstance()->getArmatureData(name);
    ENGINE_FAIL_IF(!data, false, "Armature::create: no armature named '%s'", name.c_str());
    if (!Node::init()) return false;
    _name = name;
    _animation = std::make_unique<ArmatureAnimation>(this, data);
    // Comes after the player is made, because update() uses it unchecked.
    scheduleUpdate();
    return true;
}

void Armature::update(float dt) { _animation->update(dt); }

}  // namespace engine
