#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// What a person sees of the running scene: the screen, the overlays over it and the buttons
// they could press.
class PlayerScene {
public:
    static std::string className(const engine::Node* node);
    // An overlay by what it shows: the scene file given to the animation overlay or the pop-up
    // base, which show any file; any other overlay by its class.
    static std::string overlayName(const engine::Node* overlay);
    // The scene's own class, or that of its only child: the screen a person would name.
    static std::string screenName(engine::Scene* scene);
    // The node that is the screen: the scene's only child, or the scene itself.
    static engine::Node* screen(engine::Scene* scene);
    // The overlays and pop-ups over the screen, each before those it holds.
    static std::vector<engine::Node*> overlays(engine::Node* screen);
    // The topmost button bound to the callback that a tap at its centre would reach: visible
    // with its parents, enabled, its centre inside the visible area. Null when there is none.
    static engine::Node* findButton(engine::Node* root, const std::string& callbackName,
                                    engine::Vec2* centre);
    // The same for a menu item built in code, which binds no name: found by the image it shows.
    static engine::Node* findImageButton(engine::Node* root, const std::string& image, engine::Vec2* centre);
};
