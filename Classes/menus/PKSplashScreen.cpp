/*
 * Shows the splash scene file, queues the start-up image and moves on to the main menu. The base
 * class supplies the underlying set-up and the queue; launchNextScene makes the change of scene.
 * The scene-file callbacks bind nothing.
 */
#include "menus/PKSplashScreen.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Transition.h"
#include "framework/WBGoogleAnalyticsFactory.h"
#include "game/PKSceneFile.h"
#include "menus/PKInitialMenu.h"

using namespace engine;

Scene* PKSplashScreen::createScene() {
    Scene* scene = Scene::create();
    if (PKSplashScreen* splash = PKSplashScreen::create()) scene->addChild(splash);
    return scene;
}

bool PKSplashScreen::init() { return RVSplashScreen::init(); }

bool PKSplashScreen::setupViews() {
    // If the base set-up fails, no screen event is sent and no scene file is read.
    if (!RVSplashScreen::setupViews()) return false;
    WBGoogleAnalyticsFactory::NativeTrackEvent("screen", "splash", "User opened splash screen", "0");
    RefPtr<scenefile::ScnReader> reader;
    readSceneFileInto(this, "PKSplashScreen.scnb", kSceneFileZOrder, reader);
    return true;
}

void PKSplashScreen::addResourcesToQueue() { queue.push_back("Default.png"); }

void PKSplashScreen::launchNextScene(float) {
    Scene* menu = PKInitialMenu::createScene();
    // Checked before the transition is created: without a menu the splash screen stays as the
    // running scene.
    ENGINE_FAIL_IF(!menu, , "PKSplashScreen: the main menu could not be built");
    // Replacing, not pushing, keeps the splash screen off the scene stack, so leaving the menu
    // cannot lead back to it.
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeDuration, menu));
}

scenefile::SEL_MenuHandler PKSplashScreen::onResolveScnMenuItemSelector(Ref*, const char*) { return nullptr; }

scenefile::SEL_CallFuncN PKSplashScreen::onResolveScnCallFuncSelector(Ref*, const char*) { return nullptr; }

scenefile::SEL_ControlHandler PKSplashScreen::onResolveScnControlSelector(Ref*, const char*) {
    return nullptr;
}

bool PKSplashScreen::onAssignScnMemberVariable(Ref*, const char*, Node*) { return true; }

void PKSplashScreen::onNodeLoaded(Node*, scenefile::NodeLoader*) {}
