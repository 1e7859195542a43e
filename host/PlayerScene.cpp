/*
 * Reads the running scene graph to tell which screen is up, which overlays cover it and which
 * button a tap would reach. Names come from runtime type information, so they follow an object's
 * real class, not the pointer it is held by. Both button searches share one walk in drawing order
 * and one tap test; they differ only in how a visited node is turned into a button. Nothing is
 * kept between calls and the returned pointers are not retained, so they hold only while the graph
 * keeps those nodes.
 */
#include "PlayerScene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/Control.h"
#include "engine/ui/MenuItem.h"
#include "framework/RVBaseScene.h"
#include "game/PKAnimationScreen.h"
#include "game/PKPopUpBase.h"

namespace {

// The descent goes on only through RVBaseScene children, so an overlay held by a plain node is not
// found. Pushing before recursing gives A, B, C for an overlay A that holds B and is followed by
// its sibling C.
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

// The bound name of a button.
const std::string* boundName(const engine::Node* node) {
    if (auto* control = dynamic_cast<const engine::Control*>(node)) return &control->getCallbackName();
    if (auto* item = dynamic_cast<const engine::MenuItem*>(node)) return &item->getCallbackName();
    return nullptr;
}

// The outermost of the menu items the sprite is shown in (a toggle holds the item it shows).
engine::Node* itemShowing(engine::Node* sprite) {
    engine::Node* item = nullptr;
    // The climb ends at the first parent that is not a menu item: for a sprite in an item in a
    // toggle in a menu, the toggle is returned. Without a menu item directly above the sprite the
    // result is null.
    for (engine::Node* n = sprite->getParent(); n && dynamic_cast<engine::MenuItem*>(n); n = n->getParent())
        item = n;
    return item;
}

bool pressable(const engine::Node* node) {
    if (auto* control = dynamic_cast<const engine::Control*>(node)) return control->isEnabled();
    auto* item = dynamic_cast<const engine::MenuItem*>(node);
    return item && item->isEnabled();
}

bool centreOnScreen(const engine::Node* node, engine::Vec2* centre) {
    engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    // The bounding box is in the parent's coordinates, so the parent converts both corners; a node
    // without a parent needs no conversion. Corners at (100, 200) and (300, 260) give the centre
    // (200, 230).
    engine::Vec2 low = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
    engine::Vec2 high =
        parent ? parent->convertToWorldSpace(box.origin + engine::Vec2(box.size.width, box.size.height))
               : box.origin + engine::Vec2(box.size.width, box.size.height);
    engine::Vec2 c((low.x + high.x) / 2, (low.y + high.y) / 2);
    auto* director = engine::Director::getInstance();
    engine::Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
    // `centre` is written only on success, so a rejected candidate leaves the point of an earlier
    // accepted one intact.
    if (!visible.containsPoint(c)) return false;
    *centre = c;
    return true;
}

// Every visible node under `node`, in drawing order, the parents before their children.
template <class Visit>
void walkShown(engine::Node* node, const Visit& visit) {
    // A hidden node cuts off its whole subtree, even children that are themselves marked visible.
    if (!node->isVisible()) return;
    visit(node);
    for (engine::Node* child : node->getChildren()) walkShown(child, visit);
}

// A tap at the button's centre would reach it.
bool takesTap(engine::Node* button, engine::Vec2* centre) {
    // The null test must come first, and centreOnScreen last because it writes `centre`: a
    // disabled or hidden button must not change it.
    return button && pressable(button) && shownWithParents(button) && centreOnScreen(button, centre);
}

// The last button in drawing order, over the others, that `buttonAt` names for a node and that
// a tap would reach.
template <class ButtonAt>
engine::Node* topmostTappable(engine::Node* root, engine::Vec2* centre, const ButtonAt& buttonAt) {
    engine::Node* found = nullptr;
    if (!root) return found;
    walkShown(root, [&](engine::Node* node) {
        engine::Node* button = buttonAt(node);
        // Each later match replaces the one before, so `found` and `*centre` always describe the
        // same button.
        if (takesTap(button, centre)) found = button;
    });
    return found;
}

}  // namespace

std::string PlayerScene::className(const engine::Node* node) {
    // Dereferencing makes typeid report the dynamic class; the node must not be null, or typeid
    // throws.
    const std::type_info& type = typeid(*node);
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    // The demangled name is allocated with malloc and belongs to the caller. On failure the
    // pointer is null, which free accepts, and the mangled name is returned.
    std::free(name);
    return result;
}

std::string PlayerScene::overlayName(const engine::Node* overlay) {
    if (auto* animation = dynamic_cast<const PKAnimationScreen*>(overlay)) return animation->getSceneFile();
    if (auto* popup = dynamic_cast<const PKPopUpBase*>(overlay)) return popup->getSceneFile();
    return className(overlay);
}

engine::Node* PlayerScene::screen(engine::Scene* scene) {
    // The exact type is compared, so a subclass of Scene is itself the screen; only a plain Scene
    // is looked through to its first child.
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
    return topmostTappable(root, centre, [&](engine::Node* node) -> engine::Node* {
        const std::string* name = boundName(node);
        return name && *name == callbackName ? node : nullptr;
    });
}

engine::Node* PlayerScene::findImageButton(engine::Node* root, const std::string& image,
                                           engine::Vec2* centre) {
    return topmostTappable(root, centre, [&](engine::Node* node) -> engine::Node* {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        // A substring of the whole path is enough: "play" matches "ui/play_on.png".
        bool shows = sprite && sprite->getTexture() &&
                     sprite->getTexture()->getPath().find(image) != std::string::npos;
        return shows ? itemShowing(sprite) : nullptr;
    });
}
