#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "framework/FrameworkTest.h"
#include "framework/RVProgressLayer.h"
#include "framework/UTToastNotification.h"
#include "support/ImageFiles.h"

using namespace engine;

namespace {

class OverlayTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        frame();
    }
    // A node below the overlay that counts the touches it is offered.
    Node* touchCounter(int* count) {
        Node* below = Node::create();
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [count](Touch*, Event*) {
            ++*count;
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
        scene->addChild(below);
        return below;
    }
    static void tap() {
        Input::touchBegan(1, Vec2(100, 100));
        Input::touchEnded(1);
        frame();
    }
    Scene* scene = nullptr;
};

TEST_F(OverlayTest, OverlaySwallowsTouchesOnlyWhileShown) {
    int below = 0;
    touchCounter(&below);
    RVProgressLayer* overlay = RVProgressLayer::create();
    ASSERT_NE(overlay, nullptr);
    scene->addChild(overlay, 200);
    ASSERT_NE(overlay->getIndicator(), nullptr);
    EXPECT_FALSE(overlay->getIndicator()->getSprite()->isVisible());
    EXPECT_EQ(overlay->getOpacity(), 0);

    tap();
    EXPECT_EQ(below, 1);
    overlay->show();
    overlay->show();
    EXPECT_EQ(overlay->getOpacity(), 175);
    EXPECT_TRUE(overlay->getIndicator()->isAnimating());
    EXPECT_TRUE(overlay->getIndicator()->getSprite()->isVisible());
    tap();
    EXPECT_EQ(below, 1);
    overlay->hide();
    EXPECT_FALSE(overlay->isShowing());
    EXPECT_FALSE(overlay->getIndicator()->getSprite()->isVisible());
    overlay->hide();
    EXPECT_EQ(overlay->getOpacity(), 0);
    tap();
    EXPECT_EQ(below, 2);
}

TEST_F(OverlayTest, SpinnerCyclesThroughTheFramesItsSheetHas) {
    std::string sheet = "<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (int i = 1; i <= 5; ++i)
        sheet += "<key>activityindicator_" + std::to_string(i) +
                 ".gif</key><dict><key>frame</key><string>{{" + std::to_string(i * 10) +
                 ",0},{10,10}}</string><key>sourceSize</key><string>{10,10}</string></dict>";
    sheet += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
    FileUtils::getInstance()->setSearchPaths({writablePath()});
    testimages::writeText(writablePath() + "activityindicator.plist", sheet);
    testimages::writePng(writablePath() + "activityindicator.png", 60, 10);

    RVActivityIndicator* spinner = RVActivityIndicator::create();
    ASSERT_NE(spinner, nullptr);
    ASSERT_EQ(spinner->getFrames().size(), 5u);
    EXPECT_EQ(spinner->getSprite()->getPosition(), Vec2(320, 568));
    spinner->setPosition(Vec2(10, 20));  // moves the sprite, not the batch
    EXPECT_EQ(spinner->getSprite()->getPosition(), Vec2(10, 20));
    EXPECT_EQ(spinner->getPosition(), Vec2::ZERO);
    scene->addChild(spinner);
    spinner->startAnimating();
    std::vector<float> shown;
    for (int i = 0; i < 11; ++i) {
        frame(0.1f);
        shown.push_back(spinner->getSprite()->getTextureRect().origin.x);
    }
    EXPECT_EQ(shown, (std::vector<float>{10, 20, 30, 40, 50, 10, 20, 30, 40, 50, 10}));
    spinner->stopAnimating();
    EXPECT_FALSE(spinner->getSprite()->isVisible());
    EXPECT_EQ(spinner->getSprite()->getNumberOfRunningActions(), 0);
}

TEST_F(OverlayTest, ToastsStackOneLinePerFrameAndFadeEveryTwoSeconds) {
    Node* host = Node::create();
    scene->addChild(host);
    UTToastNotification* toast = UTToastNotification::getInstance();
    EXPECT_TRUE(toast->createWithString(host, "first"));
    EXPECT_TRUE(toast->createWithString(host, "second", 1));
    EXPECT_TRUE(toast->createWithString(host, "third", 7));
    std::vector<Label*> labels(toast->getLabels().begin(), toast->getLabels().end());
    ASSERT_EQ(labels.size(), 3u);
    for (Label* l : labels) {
        EXPECT_EQ(l->getParent(), host);
        EXPECT_EQ(l->getLocalZOrder(), 100);
        EXPECT_EQ(l->getPosition(), Vec2(320, 284));
        EXPECT_EQ(l->getDimensions(), Size(640, 50));
    }
    EXPECT_EQ(labels[0]->getTextColor(), Color4B(0, 0, 0, 255));
    EXPECT_EQ(labels[1]->getTextColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(labels[2]->getTextColor(), Color4B(0, 0, 0, 255));

    for (int i = 1; i <= 3; ++i) {
        frame(0.25f);
        EXPECT_FLOAT_EQ(labels[0]->getPositionY(), 284 + 50 * i);
        EXPECT_FLOAT_EQ(labels[1]->getPositionY(), 284 + 50 * i);
        EXPECT_FLOAT_EQ(labels[2]->getPositionY(), 284);
    }
    frame(0.25f);
    EXPECT_FLOAT_EQ(labels[0]->getPositionY(), 434);

    // 2.0 s after the timer started, then every 2.0 s: the oldest fades out over 1.0 s.
    std::vector<size_t> remaining;
    for (int i = 5; i <= 24; ++i) {
        frame(0.25f);
        if (i % 8 == 0) remaining.push_back(toast->getLabels().size());
    }
    EXPECT_EQ(remaining, (std::vector<size_t>{2, 1, 0}));
    EXPECT_FALSE(toast->isFading());
    frames(5, 0.25f);  // the fade counts from the frame after it was run
    for (Label* l : labels) {
        EXPECT_EQ(l->getOpacity(), 0);
        EXPECT_EQ(l->getParent(), host);
    }
}

TEST_F(OverlayTest, ToastWithoutItsFontAddsNothing) {
    Node* host = Node::create();
    EXPECT_TRUE(UTToastNotification::getInstance()->createWithString(host, "x", 0, "fonts/none.ttf", 28));
    EXPECT_EQ(host->getChildrenCount(), 0);
    EXPECT_TRUE(UTToastNotification::getInstance()->getLabels().empty());
}

}  // namespace
