#include "engine/scene/Scene.h"

#include <cstdio>

#include "engine/base/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string Scene::getDescription() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "<Scene | tag = %d>", _tag);
    return buf;
}

}  // namespace engine
