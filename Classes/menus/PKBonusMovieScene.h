/*
 * Declares a video screen that holds its player, a timer and a play-once flag, with layout and
 * delay as constants.
 */
#pragma once

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/ui/VideoPlayer.h"
#include "framework/RVBaseScene.h"

// A screen that plays the first bonus video with the embedded player, 3 s after it is built.
class PKBonusMovieScene : public RVBaseScene {
public:
    static constexpr int kLayerZOrder = 0;
    static constexpr int kPlayerZOrder = 1;
    // Frame height as a share of its width: 1000 wide gives 560 high.
    static constexpr float kHeightOfWidth = 0.56f;
    static constexpr float kPlayAfter = 3.0f;
    static const char* const kVideoFile;

    ENGINE_CREATE_FUNC(PKBonusMovieScene)
    static engine::Scene* createScene();

    void initParams() override;
    bool setupViews() override;
    void update(float dt) override;
    void onBackButtonReleased(engine::Ref* sender) override;

    engine::VideoPlayer* getVideoPlayer() const { return videoPlayer; }
    bool hasPlayed() const { return played; }

private:
    engine::RefPtr<engine::VideoPlayer> videoPlayer;
    // Seconds summed by update; the sum keeps growing after playback was started.
    float elapsed = 0;
    bool played = false;
};
