/*
 * Shows the instructions that fit the selected stage, as an overlay on the stage intro. setupViews
 * reads a base file; once that file's page container is bound, addPage picks a second file by
 * stage kind and hangs its root in the container. The phase must therefore be selected in
 * PKModelGameController before the views are set up. The back button hands control to the intro,
 * which starts the stage.
 */
#include "menus/PKStageInstructionsScreen.h"

#include <cstring>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "game/PKBeginPhaseScene.h"
#include "game/PKOverlayTouch.h"
#include "game/PKSceneFile.h"
#include "model/PKModelGameController.h"

using namespace engine;

namespace {

const PKButtonHandler kButtons[] = {
    {"btnNextCallback", scn_control_selector(PKStageInstructionsScreen::btnNextCallback)},
    {"btnPrevCallback", scn_control_selector(PKStageInstructionsScreen::btnPrevCallback)},
    {"btnBackCallback", scn_control_selector(PKStageInstructionsScreen::btnBackCallback)},
};

// The page of a stage kind; null for a kind the game does not know.
const char* pageOfKind(int kind) {
    // Indexed by stage kind: 0 and 2 share a page, 1 is the pick-up page and 3 the repeat page.
    // Kinds -1 and 4 fall outside the range and give null.
    static const char* const kPages[] = {"PKInstructions_complete.scnb", "PKInstructions_pickup.scnb",
                                         "PKInstructions_complete.scnb", "PKInstructions_repeat.scnb"};
    return kind >= 0 && kind < 4 ? kPages[kind] : nullptr;
}

}  // namespace

bool PKStageInstructionsScreen::init() {
    if (!RVBaseScene::init(Color4B(255, 255, 255, 0))) return false;
    // Keeps touches on the overlay from also reaching the intro underneath.
    attachSwallowingTouchListener(this);
    return true;
}

bool PKStageInstructionsScreen::setupViews() {
    RVBaseScene::setupViews();
    readSceneFileInto(this, "PKInstructionsScreenBase.scnb", kSceneFileZOrder, reader);
    return true;
}

void PKStageInstructionsScreen::addPage() {
    const char* page = pageOfKind(PKModelGameController::getInstance()->getSelectedPhase().getPhaseType());
    if (!page) {
        log("error loading level");
        // Without a known kind the whole running scene is left, not just this overlay.
        Director::getInstance()->popScene();
        return;
    }
    // A reader of its own: this runs while the base file is still being read through the reader
    // member, which must not be replaced meanwhile.
    RefPtr<scenefile::ScnReader> pageReader;
    Node* root = readSceneFile(this, page, pageReader);
    if (!root) return;
    // Puts the anchor at the lower left corner, so the page's position refers to that corner and
    // not to its middle.
    root->setAnchorPoint(Vec2(0, 0));
    pagesContainer->addChild(root);
}

void PKStageInstructionsScreen::btnNextCallback(Ref*, unsigned int) {
    soundManager->playEffect("audio/pastilla_button.mp3");
}

void PKStageInstructionsScreen::btnPrevCallback(Ref*, unsigned int) {
    soundManager->playEffect("audio/pastilla_button.mp3");
}

void PKStageInstructionsScreen::btnBackCallback(Ref*, unsigned int) {
    soundManager->playEffect("audio/circle_button.mp3");
    // Only a PKBeginPhaseScene as direct parent can start the stage; under another parent the
    // click is heard and nothing else happens. Since resumeGame removes this overlay, it has to
    // stay the last step.
    auto* intro = dynamic_cast<PKBeginPhaseScene*>(getParent());
    ENGINE_FAIL_IF(!intro, , "PKStageInstructionsScreen: not over a stage intro");
    // The intro removes itself and this overlay with it.
    intro->resumeGame();
}

scenefile::SEL_MenuHandler PKStageInstructionsScreen::onResolveScnMenuItemSelector(Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_CallFuncN PKStageInstructionsScreen::onResolveScnCallFuncSelector(Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_ControlHandler PKStageInstructionsScreen::onResolveScnControlSelector(Ref* target,
                                                                                     const char* name) {
    return resolveButton(kButtons, this, target, name);
}

bool PKStageInstructionsScreen::onAssignScnMemberVariable(Ref*, const char* name, Node* node) {
    if (std::strcmp(name, "_containerInstructionsPages") == 0) {
        // Stored first, because addPage attaches the page to this member.
        pagesContainer = node;
        // A failed read hands the container back as null, with its page.
        if (node) addPage();
    }
    return true;
}

void PKStageInstructionsScreen::onNodeLoaded(Node*, scenefile::NodeLoader*) {}
