/*
 * Opens the pause overlay on a game scene and checks what its buttons and the back key do: the
 * sound, the call made on the game scene, whether the overlay stays, and the messages sent over
 * the bridge. The game scene is pushed over the fixture's scene, so leaving the stage can be seen
 * as a return to that scene. Sounds and messages are emptied by reading them, so tests read them
 * once before an action to leave only its own effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Input.h"
#include "game/GameSceneProbe.h"
#include "game/OverlayFixture.h"
#include "game/PKPauseScreen.h"

using namespace engine;

namespace {

// The pause overlay on a game scene pushed over level selection.
class PauseScreenTest : public OverlayFixture {
protected:
    // The base fixture must run first: it makes the scene that the game scene is pushed over.
    void SetUp() override {
        OverlayFixture::SetUp();
        Scene* gameScene = Scene::create();
        game = GameSceneProbe::create();
        gameScene->addChild(game);
        director()->pushScene(gameScene);
        frame();
    }
    PKPauseScreen* pause() {
        PKPauseScreen* overlay = PKPauseScreen::create();
        // EXPECT rather than ASSERT, as gtest's fatal checks cannot be used in a function that
        // returns a value.
        EXPECT_NE(overlay, nullptr);
        game->addChild(overlay, 5);
        frame();
        return overlay;
    }
    RefPtr<GameSceneProbe> game;  // outlives its scene, for the checks
};

TEST_F(PauseScreenTest, EachButtonPlaysItsSoundActsThenReports) {
    struct Case {
        float buttonY;  // of the file's button, at x 320
        const char* sound;
        std::vector<std::string> calls;
        bool staysOpen;
        std::vector<std::string> sent;
    } cases[] = {
        {900,
         "audio/pastilla_button.mp3",
         {"popupDismissed"},
         false,
         {"trackEvent pause_button/click/Resume pressed from pause menu"}},
        {780,
         "audio/pastilla_button.mp3",
         {"playAgain"},
         false,
         {"trackEvent pause_button/click/Replay pressed from pause menu"}},
        {540,
         "audio/pastilla_button.mp3",
         {},
         true,
         {"doFacebookLogin", "trackEvent pause_button/click/Facebook Request pressed from pause menu"}},
        {420, "audio/circle_button.mp3", {"popupDismissed"}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        // The game scene is shared by the cases, so calls from the previous one are dropped.
        game->calls.clear();
        PKPauseScreen* overlay = pause();
        EXPECT_EQ(messages(), std::vector<std::string>{"trackEvent screen/pause/User in pause screen"});
        effects();
        // Keeps the overlay alive after it closes, since its parent is read below.
        RefPtr<PKPauseScreen> keep = overlay;
        tap(Vec2(320, c.buttonY));
        EXPECT_EQ(effects(), std::vector<std::string>{c.sound});
        EXPECT_EQ(game->calls, c.calls);
        EXPECT_EQ(overlay->getParent() != nullptr, c.staysOpen);
        EXPECT_EQ(messages(), c.sent);
        if (c.staysOpen) overlay->removeFromParent();
    }
}

TEST_F(PauseScreenTest, HomeLeavesTheStageWithTheOverlayStillShown) {
    PKPauseScreen* overlay = pause();
    messages();
    RefPtr<PKPauseScreen> keep = overlay;
    // Only a press, with no frame: the scene changes on the next frame, and until then the overlay
    // is still a child of the game.
    press(Vec2(320, 660));  // "btnHomeCallback"
    EXPECT_EQ(overlay->getParent(), game);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"trackEvent pause_button/click/Home pressed from pause menu"});
    frame();
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_TRUE(game->calls.empty());
}

TEST_F(PauseScreenTest, TheBackKeyClosesTheOverlayAndTheGameSceneResumesWithTwoClicks) {
    WeakRef<PKPauseScreen> overlay = pause();
    effects();
    Input::keyReleased(EventKeyboard::KeyCode::KEY_BACK);
    frame();
    // The weak reference turns null only if nothing else holds the closed overlay. The game scene
    // records back, not popupDismissed as with the resume button.
    EXPECT_EQ(overlay.get(), nullptr);
    EXPECT_EQ(effects(), (std::vector<std::string>{"audio/circle_button.mp3", "audio/circle_button.mp3"}));
    EXPECT_EQ(game->calls, std::vector<std::string>{"back"});
}

TEST_F(PauseScreenTest, NoTouchReachesTheBoardAndEveryOpeningIsReported) {
    int board = 0;
    // The counter sits at z order 1 and the overlay at 5, so a touch would reach it only by
    // getting past the overlay.
    addTouchCounter(game, &board);
    pause();
    tap(Vec2(320, 900));  // resume
    pause();
    Input::touchBegan(4, Vec2(320, 300));
    Input::touchEnded(4);
    EXPECT_EQ(board, 0);
    int opened = 0;
    for (const auto& m : messages())
        if (m == "trackEvent screen/pause/User in pause screen") ++opened;
    EXPECT_EQ(opened, 2);
}

}  // namespace
