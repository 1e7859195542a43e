/*
 * Shows the bonus videos and asks the platform to play those that are owned. setupViews reads the
 * main scene file with this scene as its handler; when _scrollView is bound, bindScrollView reads
 * a second file for its content. The index of a kVideoRows entry ties together the item, its cover
 * in lockedCovers and its button. Ownership comes from the store inventory, read when a cover is
 * bound and again at a tap.
 */
#include "menus/PKMovieLibraryScene.h"

#include <cstring>

#include "bridge/Bridge.h"
#include "engine/base/Log.h"
#include "framework/WBGoogleAnalyticsFactory.h"
#include "game/PKSceneFile.h"
#include "store/StoreInventory.h"

using namespace engine;

// One bonus video: the item that opens it and what the platform is asked to play.
struct PKVideoRow {
    // Looked up in the store inventory; a balance above 0 counts as owned.
    const char* item;
    // The member name under which the scene file hands over the cover node; it must match exactly.
    const char* cover;
    const char* file;
};

namespace {

// The order matters: row 0 serves btnVideo1Callback and getLockedCover(1), so swapping rows would
// make the buttons play each other's videos.
const PKVideoRow kVideoRows[PKMovieLibraryScene::kVideos] = {
    {"level_one_movie", "btnMovieOneLocked", "video_1"},
    {"level_two_movie", "btnMovieTwoLocked", "video_2"},
    {"level_three_movie", "btnMovieThreeLocked", "video_3"},
};

const PKButtonHandler kButtons[] = {
    {"btnBackCallback", scn_control_selector(PKMovieLibraryScene::btnBackCallback)},
    {"btnVideo1Callback", scn_control_selector(PKMovieLibraryScene::btnVideo1Callback)},
    {"btnVideo2Callback", scn_control_selector(PKMovieLibraryScene::btnVideo2Callback)},
    {"btnVideo3Callback", scn_control_selector(PKMovieLibraryScene::btnVideo3Callback)},
};

// Indexed by the event number, so the order is part of the meaning: event 3 logs "video
// completed", while -1 or 4 logs nothing.
const char* const kPlayerEvents[] = {"video playing", "video paused", "video stopped", "video completed"};

bool owned(const PKVideoRow& row) {
    return store::StoreInventory::getInstance()->getItemBalance(row.item) > 0;
}

}  // namespace

Scene* PKMovieLibraryScene::createScene() {
    Scene* scene = Scene::create();
    if (PKMovieLibraryScene* library = create()) scene->addChild(library);
    return scene;
}

bool PKMovieLibraryScene::setupViews() {
    RVBaseScene::setupViews();
    WBGoogleAnalyticsFactory::NativeTrackEvent("screen", "library", "User opened movie library screen", "0");
    RefPtr<scenefile::ScnReader> reader;
    readSceneFileInto(this, "PKMovieLibrary.scnb", kSceneFileZOrder, reader);
    return true;
}

void PKMovieLibraryScene::playVideo(const PKVideoRow& row) {
    // Read at every tap: only what is owned now plays, whatever the cover shows.
    if (!owned(row)) return;
    bridge::sendMessage("openFullscreenVideo", {{"video_file", row.file}});
}

void PKMovieLibraryScene::btnVideo1Callback(Ref*, unsigned int) { playVideo(kVideoRows[0]); }
void PKMovieLibraryScene::btnVideo2Callback(Ref*, unsigned int) { playVideo(kVideoRows[1]); }
void PKMovieLibraryScene::btnVideo3Callback(Ref*, unsigned int) { playVideo(kVideoRows[2]); }

void PKMovieLibraryScene::btnBackCallback(Ref*, unsigned int) {
    soundManager->playEffect("audio/circle_button.mp3");
    popLastScene();
}

void PKMovieLibraryScene::onBackButtonReleased(Ref*) {
    soundManager->playEffect("audio/circle_button.mp3");
    popLastScene();
}

void PKMovieLibraryScene::_videoPlayerListener(Ref*, int event) {
    if (event >= 0 && event < int(sizeof kPlayerEvents / sizeof kPlayerEvents[0]))
        log("%s", kPlayerEvents[event]);
}

// Counts from 1: video 2 gives lockedCovers[1], while 0 and 4 give null, as does a cover that has
// not been bound.
Node* PKMovieLibraryScene::getLockedCover(int video) const {
    return video >= 1 && video <= kVideos ? lockedCovers[video - 1].get() : nullptr;
}

void PKMovieLibraryScene::bindScrollView(Node* node) {
    // A null node or one of another type makes the cast null; the method then leaves before the
    // content file is read.
    _scrollView = dynamic_cast<ScrollView*>(node);
    ENGINE_FAIL_IF(!_scrollView, , "PKMovieLibraryScene: _scrollView is no scroll view");
    RefPtr<scenefile::ScnReader> reader;
    _scrollView->setContainer(readSceneFile(this, "MoviesScrollContainer.scnb", reader));
    _scrollView->setContentOffset(Vec2(0, -350), false);
    _scrollView->setDirection(ScrollView::Direction::VERTICAL);
}

scenefile::SEL_MenuHandler PKMovieLibraryScene::onResolveScnMenuItemSelector(Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_CallFuncN PKMovieLibraryScene::onResolveScnCallFuncSelector(Ref*, const char*) {
    return nullptr;
}

scenefile::SEL_ControlHandler PKMovieLibraryScene::onResolveScnControlSelector(Ref* target,
                                                                               const char* name) {
    return resolveButton(kButtons, this, target, name);
}

bool PKMovieLibraryScene::onAssignScnMemberVariable(Ref*, const char* name, Node* node) {
    log("pMemberVariableName: %s", name);
    if (std::strcmp(name, "_scrollView") == 0) {
        bindScrollView(node);
        return true;
    }
    for (int i = 0; i < kVideos; ++i) {
        // A null node is skipped, since setVisible below would dereference it.
        if (std::strcmp(name, kVideoRows[i].cover) != 0 || !node) continue;
        lockedCovers[i] = node;
        // A balance of 1 makes hide true and the cover invisible; a balance of 0 leaves it
        // showing.
        const bool hide = owned(kVideoRows[i]);
        if (hide && i == 0) log("Must hide locked video");
        node->setVisible(!hide);
    }
    // Names that match nothing are accepted too, so true does not mean that a node was stored.
    return true;
}

void PKMovieLibraryScene::onNodeLoaded(Node*, scenefile::NodeLoader*) {}
