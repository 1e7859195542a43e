/*
 * Connects the buttons of a scene file to the end-of-level screen. createScene passes the loader
 * and the file name to readWholeScene, and the control resolver finds the button methods by name
 * in kButtons. Menu and call-function names resolve to null, so only control buttons can trigger
 * anything here.
 */
#include "game/PKEndLevelScene.h"

#include "game/PKEndLevelSceneLoader.h"
#include "game/PKSceneFile.h"

using namespace engine;

namespace {

// The strings are lookup keys: a renamed callback in the scene file needs the same change here.
const PKButtonHandler kButtons[] = {
    {"btnNextCallback", scn_control_selector(PKEndLevelScene::btnNextCallback)},
    {"btnHomeCallback", scn_control_selector(PKEndLevelScene::btnHomeCallback)},
    {"btnReplayCallback", scn_control_selector(PKEndLevelScene::btnReplayCallback)},
    {"btnShareCallback", scn_control_selector(PKEndLevelScene::btnShareCallback)},
};

}  // namespace

Scene* PKEndLevelScene::createScene() {
    return readWholeScene("PKEndLevelScene", PKEndLevelSceneLoader::loader(), "PKEndLevelScene.scnb");
}

void PKEndLevelScene::initParams() {
    RVBaseScene::initParams();
    PKPhaseScene::initParams();
}

// Goes straight to RVBaseScene and bypasses PKPhaseScene::setupViews, which the intro and
// stage-clear layers do build on.
bool PKEndLevelScene::setupViews() { return RVBaseScene::setupViews(); }

void PKEndLevelScene::btnNextCallback(Ref*, unsigned int) { popSceneToIndex(1); }

void PKEndLevelScene::btnHomeCallback(Ref*, unsigned int) { popSceneToIndex(1); }

void PKEndLevelScene::btnReplayCallback(Ref*, unsigned int) { popLastScene(); }

void PKEndLevelScene::btnShareCallback(Ref*, unsigned int) {}

scenefile::SEL_MenuHandler PKEndLevelScene::onResolveScnMenuItemSelector(Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_CallFuncN PKEndLevelScene::onResolveScnCallFuncSelector(Ref*, const char*) { return nullptr; }

scenefile::SEL_ControlHandler PKEndLevelScene::onResolveScnControlSelector(Ref* target, const char* name) {
    return resolveButton(kButtons, this, target, name);
}

// Keeps no node, yet answers true for every name.
bool PKEndLevelScene::onAssignScnMemberVariable(Ref*, const char*, Node*) { return true; }

void PKEndLevelScene::onNodeLoaded(Node*, scenefile::NodeLoader*) {}
