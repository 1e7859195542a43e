/*
 * Keeps touches from reaching what lies below an overlay, through a listener that claims each
 * touch as it begins and swallows it at the overlay's scene-graph priority.
 */
#include "game/PKOverlayTouch.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"

using namespace engine;

bool swallowOverlayTouch(Touch*, Event*) { return true; }

void attachSwallowingTouchListener(Node* overlay) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = swallowOverlayTouch;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, overlay);
}
