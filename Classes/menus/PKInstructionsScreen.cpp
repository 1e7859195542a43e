/*
 * Builds the instructions screen from one scene file plus two page files. setupViews reads the
 * main file, and that read hands the page container to onAssignScnMemberVariable, which reads the
 * pages and puts them in a slide menu inside it. The buttons then switch between the two pages or
 * close the screen, telling the parent scene first.
 */
#include "menus/PKInstructionsScreen.h"

#include <cstring>

#include "engine/base/Log.h"
#include "framework/WBGoogleAnalyticsFactory.h"
#include "game/PKOverlayTouch.h"
#include "game/PKSceneFile.h"

using namespace engine;

namespace {

const PKButtonHandler kButtons[] = {
    {"btnNextCallback", scn_control_selector(PKInstructionsScreen::btnNextCallback)},
    {"btnPrevCallback", scn_control_selector(PKInstructionsScreen::btnPrevCallback)},
    {"btnBackCallback", scn_control_selector(PKInstructionsScreen::btnBackCallback)},
};

// Order sets the page number, counted from 1: the first file is page 1, which the previous button
// shows.
const char* const kPageFiles[] = {"PKInstructionsPage1.scnb", "PKInstructionsPage2.scnb"};

}  // namespace

bool PKInstructionsScreen::init() {
    // An alpha of 0 leaves the background colour transparent, so the scene underneath stays
    // visible.
    if (!RVBaseScene::init(Color4B(255, 255, 255, 0))) return false;
    attachSwallowingTouchListener(this);
    return true;
}

bool PKInstructionsScreen::setupViews() {
    RVBaseScene::setupViews();
    WBGoogleAnalyticsFactory::NativeTrackEvent("screen", "settings", "User opened instructions screen", "0");
    readSceneFileInto(this, "PKInstructionsScreen.scnb", kSceneFileZOrder, reader);
    return true;
}

void PKInstructionsScreen::addPages() {
    Vector<Node*> read;
    for (const char* file : kPageFiles) {
        // The pages are read while the main file is still being read, so they get a reader apart
        // from the member one.
        RefPtr<scenefile::ScnReader> pageReader;
        Node* page = readSceneFile(this, file, pageReader);
        // A missing page is an empty one, so that the buttons still go to fixed pages.
        if (!page) page = Node::create();
        page->setAnchorPoint(Vec2(0, 0));
        read.pushBack(page);
    }
    pages = RVSlideMenu::create(read, SLIDE_STATIC);
    if (pages) pagesContainer->addChild(pages);
}

void PKInstructionsScreen::showPage(int page) {
    soundManager->playEffect("audio/pastilla_button.mp3");
    if (pages) pages->moveToPage(page, false);
}

void PKInstructionsScreen::btnNextCallback(Ref*, unsigned int) { showPage(2); }

void PKInstructionsScreen::btnPrevCallback(Ref*, unsigned int) { showPage(1); }

void PKInstructionsScreen::btnBackCallback(Ref*, unsigned int) {
    soundManager->playEffect("audio/circle_button.mp3");
    // Both the parent's popupDismissed and removeFromParent may drop the last reference to this
    // screen; the guard keeps it alive until the method returns.
    RefGuard guard(this);
    if (auto* parent = dynamic_cast<RVBaseScene*>(getParent())) parent->popupDismissed();
    removeFromParent();
}

scenefile::SEL_MenuHandler PKInstructionsScreen::onResolveScnMenuItemSelector(Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_CallFuncN PKInstructionsScreen::onResolveScnCallFuncSelector(Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_ControlHandler PKInstructionsScreen::onResolveScnControlSelector(Ref* target,
                                                                                const char* name) {
    return resolveButton(kButtons, this, target, name);
}

bool PKInstructionsScreen::onAssignScnMemberVariable(Ref*, const char* name, Node* node) {
    if (std::strcmp(name, "_containerInstructionsPages") == 0) {
        pagesContainer = node;
        // A failed read hands the container back as null: its pages went with it.
        pages = nullptr;
        // The container must be stored first, because addPages adds the slide menu to it.
        if (node) addPages();
    }
    return true;
}

void PKInstructionsScreen::onNodeLoaded(Node*, scenefile::NodeLoader*) {}
