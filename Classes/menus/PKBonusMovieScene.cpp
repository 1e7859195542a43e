/*
 * Shows a black frame across the visible width and starts a video in it after a delay. setupViews
 * builds the frame and its player, update adds up frame times and calls play once, and the back
 * key pops the scene.
 */
#include "menus/PKBonusMovieScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "framework/RVVisibleRect.h"

using namespace engine;

const char* const PKBonusMovieScene::kVideoFile = "videos/video_1.mp4";

Scene* PKBonusMovieScene::createScene() {
    Scene* scene = Scene::create();
    if (PKBonusMovieScene* movie = create()) scene->addChild(movie);
    return scene;
}

void PKBonusMovieScene::initParams() {
    RVBaseScene::initParams();
    elapsed = 0;
    played = false;
}

bool PKBonusMovieScene::setupViews() {
    RVBaseScene::setupViews();
    const float width = RVVisibleRect::getVisibleRect().size.width;
    LayerColor* frame = LayerColor::create(Color4B(0, 0, 0, 255), width, width * kHeightOfWidth);
    ENGINE_FAIL_IF(!frame, false, "PKBonusMovieScene: no video frame");
    // Makes the anchor point count for a layer, so the position below is the frame's middle.
    frame->setIgnoreAnchorPointForPosition(false);
    frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    frame->setPosition(RVVisibleRect::center());
    addChild(frame, kLayerZOrder);
    videoPlayer = VideoPlayer::create();
    const Size size = frame->getContentSize();
    videoPlayer->setContentSize(size);
    videoPlayer->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Measured from the frame's own corner: a frame of 1000 by 560 puts the player at (500, 280).
    videoPlayer->setPosition(Vec2(size.width / 2, size.height / 2));
    videoPlayer->setFileName(kVideoFile);
    videoPlayer->setKeepAspectRatioEnabled(true);
    videoPlayer->setFullScreenEnabled(true);
    frame->addChild(videoPlayer, kPlayerZOrder);
    log("path: %s", kVideoFile);
    return true;
}

void PKBonusMovieScene::update(float dt) {
    elapsed += dt;
    // The flag limits play to one call; at exactly kPlayAfter the scene still waits.
    if (played || elapsed <= kPlayAfter) return;
    log("PLAY!");
    played = true;
    videoPlayer->setFileName(kVideoFile);
    videoPlayer->play();
}

void PKBonusMovieScene::onBackButtonReleased(Ref*) { popLastScene(); }
