#include "PlayerScene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/MenuItem.h"
#include "framework/RVBaseScene.h"

namespace {

void addOverlays(engine::Node* node, std::vector<engine::Node*>& found) {
    for (engine::Node* child : node->getChildren()) {
        if (!dynamic_cast<RVBaseScene*>(child)) continue;
        found.push_back(child);
        addOverlays(child, found);
    }
}

bool shownWithParents(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The bound name, when the node is a button that would take a tap now.
const std::string* pressableName(const engine::Node* node) {
    if (auto* control = dynamic_cast<const engine::Control*>(node))
        return control->isEnabled() ? &control->getCallbackName() : nullptr;
    if (auto* item = dynamic_cast<const engine::MenuItem*>(node))
        return item->isEnabled() ? &item->getCallbackName() : nullptr;
    return nullptr;
}

bool centreOnScreen(const engine::Node* node, engine::Vec2* centre) {
    engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    engine::Vec2 low = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
    engine::Vec2 high =
        parent ? parent->convertToWorldSpace(box.origin + engine::Vec2(box.size.width, box.size.height))
               : box.origin + engine::Vec2(box.size.width, box.size.height);
    engine::Vec2 c((low.x + high.x) / 2, (low.y + high.y) / 2);
    auto* director = engine::Director::getInstance();
    engine::Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
    if (!visible.containsPoint(c)) return false;
    *centre = c;
    return true;
}

void findLast(engine::Node* node, const std::string& name, engine::Node** found, engine::Vec2* centre) {
    if (!node->isVisible()) return;
    const std::string* bound = pressableName(node);
    if (bound && *bound == name && shownWithParents(node) && centreOnScreen(node, centre)) *found = node;
    for (engine::Node* child : node->getChildren()) findLast(child, name, found, centre);
}

}  // namespace

std::string PlayerScene::className(const engine::Node* node) {
    const std::type_info& type = typeid(*node);
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}

engine::Node* PlayerScene::screen(engine::Scene* scene) {
    if (scene && typeid(*scene) == typeid(engine::Scene) && scene->getChildrenCount() > 0)
        return scene->getChildren().front();
    return scene;
}

std::string PlayerScene::screenName(engine::Scene* scene) {
    engine::Node* node = screen(scene);
    return node ? className(node) : "none";
}

std::vector<engine::Node*> PlayerScene::overlays(engine::Node* screen) {
    std::vector<engine::Node*> found;
    if (screen) addOverlays(screen, found);
    return found;
}

engine::Node* PlayerScene::findButton(engine::Node* root, const std::string& callbackName,
                                      engine::Vec2* centre) {
    engine::Node* found = nullptr;
    engine::Vec2 point;
    if (root) findLast(root, callbackName, &found, &point);
    if (found) *centre = point;
    return found;
}
