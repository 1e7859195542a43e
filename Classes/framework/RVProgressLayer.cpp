/*
 * Covers a screen while it is busy. One flag drives the darkening, the spinner and the handling of
 * touches.
 */
#include "framework/RVProgressLayer.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"

using namespace engine;

bool RVProgressLayer::init() {
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 0))) return false;
    showing = false;
    indicator = RVActivityIndicator::create();
    if (indicator) {
        indicator->setHidesWhenStopped(true);
        addChild(indicator);
    } else {
        // The overlay still blocks touches without its spinner.
        log("RVProgressLayer: the spinner could not be made");
    }
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, listener](Touch*, Event*) {
        // Decided anew as each touch begins, so one listener serves both states without being
        // added and removed.
        listener->setSwallowTouches(showing);
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void RVProgressLayer::show() {
    // Calls are not counted: after two shows a single hide uncovers the screen.
    if (showing) return;
    showing = true;
    setOpacity(kShownOpacity);
    if (indicator) indicator->startAnimating();
}

void RVProgressLayer::hide() {
    if (!showing) return;
    showing = false;
    setOpacity(0);
    if (indicator) indicator->stopAnimating();
}
