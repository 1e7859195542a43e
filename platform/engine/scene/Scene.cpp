/*
 * Sets up a scene as a window-sized node and passes frame time to a physics world if one was
 * handed over.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Director.h"
#include "engine/base/Macros.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    return finishCreate(scene, scene->init());
}

Scene::Scene() = default;

// Defined here, not in the header, because deleting through the unique_ptr needs the complete
// PhysicsWorld type, which the header only declares.
Scene::~Scene() = default;

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Scene::setPhysicsWorld(std::unique_ptr<PhysicsWorld> world) { _physicsWorld = std::move(world); }

void Scene::update(float delta) {
    if (_physicsWorld) _physicsWorld->update(delta);
}

}  // namespace engine
