/*
 * Tests the movie library, where each video is covered until its item is owned, and the bonus
 * movie screen, which starts its video by itself after a delay. Both are pushed above the
 * fixture's scene and given 40 frames to settle, then touched or left to run while the log, the
 * bridge outbox and the nodes are checked. Leaving either one must bring the fixture's scene back.
 */
#include <gtest/gtest.h>

#include "menus/MenuFixture.h"
#include "menus/PKBonusMovieScene.h"
#include "menus/PKMovieLibraryScene.h"

using namespace engine;

namespace {

const Vec2 kBackButton(80, 1060);

class MovieLibraryTest : public MenuFixture {
protected:
    PKMovieLibraryScene* show() {
        Scene* libraryScene = PKMovieLibraryScene::createScene();
        pushAndSettle(libraryScene);
        // The library is taken to be the first child of the scene that createScene() returns; a
        // layer added ahead of it would make this cast give null.
        library = dynamic_cast<PKMovieLibraryScene*>(libraryScene->getChildren().at(0));
        // An ASSERT macro returns without a value, so it cannot be used in a function that returns
        // a pointer.
        EXPECT_NE(library, nullptr);
        return library;
    }
    // The middle of video n's button in the window, wherever the list is scrolled.
    Vec2 videoButton(int video) const {
        // Rows are 210 points apart in the container: video 1 at y 900, video 3 at 900 - 420 =
        // 480. Converting through the container adds the current scroll.
        Node* content = library->getScrollView()->getContainer();
        return content->convertToWorldSpace(Vec2(320, 900 - (video - 1) * 210.0f));
    }
    PKMovieLibraryScene* library = nullptr;
};

TEST_F(MovieLibraryTest, CoversAndTapsFollowTheMovieItems) {
    struct Case {
        std::vector<const char*> owned;
        std::vector<bool> covered;
        std::vector<std::string> sent;  // after tapping videos 1, 2 and 3
    } cases[] = {
        {{}, {true, true, true}, {}},
        {{"level_two_movie"}, {true, false, true}, {"video_2"}},
        {{"level_one_movie", "level_three_movie"}, {false, true, false}, {"video_1", "video_3"}},
    };
    for (const auto& c : cases) {
        for (const char* item : {"level_one_movie", "level_two_movie", "level_three_movie"})
            inventory()->takeItem(item, balance(item));
        for (const char* item : c.owned) inventory()->giveItem(item, 1);
        log.clear();
        messages();
        show();
        EXPECT_EQ(messages(),
                  std::vector<std::string>{"trackEvent screen/library/User opened movie library screen"});
        for (int video = 1; video <= 3; ++video)
            EXPECT_EQ(library->getLockedCover(video)->isVisible(), c.covered[video - 1]) << video;
        // The log line is tied to the first video alone, so the second row, which owns only the
        // second movie, must not produce it.
        EXPECT_EQ(log.contains("Must hide locked video"), !c.covered[0]);
        effects();
        for (int video = 1; video <= 3; ++video) {
            // Scrolls each row to the same height: -350 + 900 for video 1 and 70 + 480 for video 3
            // both give 550, which keeps the button in view for the tap.
            library->getScrollView()->setContentOffset(Vec2(0, -350 + (video - 1) * 210.0f));
            tap(videoButton(video));
        }
        std::vector<std::string> sent;
        // Read straight from the outbox to get at the file parameter. This does not empty it,
        // hence the clearing after the loop.
        for (const auto& m : bridge::outbox()) {
            EXPECT_EQ(m.name, "openFullscreenVideo");
            sent.push_back(m.param("video_file"));
        }
        bridge::clearOutbox();
        EXPECT_EQ(sent, c.sent);
        EXPECT_TRUE(effects().empty());
        director()->popScene();
        frame();
    }
}

TEST_F(MovieLibraryTest, TheListStartsScrolledAndScrollsOnlyVertically) {
    show();
    ScrollView* list = library->getScrollView();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -350));
    EXPECT_EQ(list->getDirection(), ScrollView::Direction::VERTICAL);
    ASSERT_NE(list->getContainer(), nullptr);
    EXPECT_EQ(list->getContainer()->getContentSize(), Size(640, 1500));
    EXPECT_TRUE(log.contains("pMemberVariableName: _scrollView"));
}

TEST_F(MovieLibraryTest, BackButtonAndBackKeyReturnToTheScreenBelowWithTheSameSound) {
    for (bool useKey : {false, true}) {
        show();
        effects();
        if (useKey)
            key(kBack);
        else
            tap(kBackButton);
        // One frame is enough, as going back runs no fade.
        frame();
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/circle_button.mp3"});
        EXPECT_EQ(director()->getRunningScene(), scene);
    }
}

TEST_F(MovieLibraryTest, AScrollViewMemberOfAnotherKindIsHeldAsNone) {
    show();
    EXPECT_TRUE(library->onAssignScnMemberVariable(library, "_scrollView", Node::create()));
    EXPECT_EQ(library->getScrollView(), nullptr);
    EXPECT_TRUE(log.contains("PKMovieLibraryScene: _scrollView is no scroll view"));
    // Called directly with no sender, while the scroll view member is null too, so the listener
    // can depend on neither.
    library->_videoPlayerListener(nullptr, 3);
    library->_videoPlayerListener(nullptr, 7);
    EXPECT_TRUE(log.contains("video completed"));
}

TEST_F(MovieLibraryTest, TheBonusMovieScreenPlaysTheFirstVideoOnceAfterThreeSeconds) {
    Scene* movieScene = PKBonusMovieScene::createScene();
    pushAndSettle(movieScene);
    auto* movie = dynamic_cast<PKBonusMovieScene*>(movieScene->getChildren().at(0));
    ASSERT_NE(movie, nullptr);
    VideoPlayer* player = movie->getVideoPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getFileName(), "videos/video_1.mp4");
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(player->getFileName()));
    EXPECT_TRUE(player->isKeepAspectRatioEnabled());
    EXPECT_TRUE(player->isFullScreenEnabled());
    // The player fills a parent 640 wide and 0.56 of that high, which is 358.4.
    EXPECT_EQ(player->getParent()->getContentSize(), Size(640, 640 * 0.56f));
    EXPECT_EQ(player->getContentSize(), player->getParent()->getContentSize());
    EXPECT_TRUE(log.contains("path: videos/video_1.mp4"));
    // Only the 40 settling frames, about 0.67 s, have passed.
    EXPECT_FALSE(movie->hasPlayed());
    // Together 190 frames, or about 3.17 s at 60 frames a second, just beyond the delay.
    frames(150);  // 40 frames of the fade and these: past 3 s
    EXPECT_TRUE(movie->hasPlayed());
    EXPECT_TRUE(player->isPlaying());
    frames(60);
    // A further second must not start the video again.
    EXPECT_EQ(player->getPlayCount(), 1);
    key(kBack);
    frame();
    EXPECT_EQ(director()->getRunningScene(), scene);
}

}  // namespace
