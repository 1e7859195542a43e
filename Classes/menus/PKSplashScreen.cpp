#include "menus/PKSplashScreen.h"

#include "engine/base/Log.h"

engine::Scene* PKSplashScreen::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (PKSplashScreen* splash = PKSplashScreen::create()) scene->addChild(splash);
    return scene;
}

void PKSplashScreen::addResourcesToQueue() { queue.push_back("Default.png"); }

void PKSplashScreen::launchNextScene(float) {
    // The main menu is not part of the game yet; the splash stays on screen.
    engine::log("PKSplashScreen: no main menu to go to");
}
