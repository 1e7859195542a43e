#pragma once

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

// Accepts every touch, so that nothing below a modal overlay receives one.
bool swallowOverlayTouch(engine::Touch* touch, engine::Event* event);
// A swallowing one-by-one listener with swallowOverlayTouch, at the overlay's scene-graph
// priority.
void attachSwallowingTouchListener(engine::Node* overlay);
