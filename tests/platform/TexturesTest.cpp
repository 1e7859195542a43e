/*
 * Exercises the way from image files to textures, sprite frames, sprites and animations. Each test
 * writes small images into the writable folder of the fixture, which is also set as the search
 * path, and then asks a cache or a node factory for them by name. Asynchronous answers and actions
 * move on as a test steps the director's main loop by hand, so their timing is counted in frames
 * or in seconds handed to the loop. Refused input is checked by the null result and in several
 * tests also by the log.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "support/EngineTest.h"
#include "support/ImageFiles.h"

using namespace engine;

namespace {

class TexturesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Names such as "a.png" now resolve against the folder that png() writes to, so a test can
        // load what it has just written.
        FileUtils::getInstance()->setSearchPaths({writablePath()});
    }
    std::string png(const std::string& name, int w, int h) {
        return testimages::writePng(writablePath() + name, w, h);
    }
    // Steps the loop by a fixed sixtieth of a second instead of measured time, so a test decides
    // how many frames pass.
    static void frame() { Director::getInstance()->mainLoop(1.0f / 60); }
    // A running scene, so that actions and timers of nodes in it run.
    Scene* runScene() {
        Director::getInstance()->setOpenGLView(GLView::create("test"));
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // One frame is spent before the scene is handed out, so the steps a test counts begin
        // after it.
        frame();
        return scene;
    }
    TextureCache* cache() { return TextureCache::getInstance(); }
};

TEST_F(TexturesTest, ImageSizeComesFromThePngOrJpegHeader) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        bool ok;
        int w, h;
    };
    std::vector<unsigned char> truncated = testimages::pngBytes(5, 6);
    // A PNG has an 8 byte signature, then the length and type of its first chunk, 4 bytes each,
    // then width and height, 4 bytes each. Cutting at 20 keeps 8 + 8 + 4 bytes: the width is
    // there, the height is gone.
    truncated.resize(20);
    std::vector<unsigned char> jpegFill = testimages::jpegBytes(33, 44);
    // Index 2 lies just behind the two bytes that start a JPEG. The format allows extra FF bytes
    // before a marker, so 33 by 44 must still be found.
    jpegFill.insert(jpegFill.begin() + 2, 0xFF);  // a fill byte before the first marker
    const Case cases[] = {
        {"png", testimages::pngBytes(12, 7), true, 12, 7},
        {"jpeg", testimages::jpegBytes(320, 200), true, 320, 200},
        {"jpeg with fill byte", jpegFill, true, 33, 44},
        {"truncated png", truncated, false, 0, 0},
        {"text", {'h', 'e', 'l', 'l', 'o'}, false, 0, 0},
        {"empty", {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        // The refused cases expect 0 as well, so a failed read must not leave half a result, such
        // as the width 5 of the truncated PNG.
        int w = 0, h = 0;
        // In the empty case data() may be null, with a size of 0.
        EXPECT_EQ(Texture2D::readImageSize(c.bytes.data(), c.bytes.size(), &w, &h), c.ok) << c.what;
        EXPECT_EQ(w, c.w) << c.what;
        EXPECT_EQ(h, c.h) << c.what;
    }
}

TEST_F(TexturesTest, AddImageCachesByPathAndRefusesMissingOrBrokenFiles) {
    png("a.png", 30, 20);
    testimages::writeText(writablePath() + "not-an-image.png", "plain text");
    Texture2D* t = cache()->addImage("a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 30);
    EXPECT_EQ(t->getPixelsHigh(), 20);
    EXPECT_EQ(t->getContentSize(), Size(30, 20));
    // The same pointer, not just an equal image: the second call is answered from the cache.
    EXPECT_EQ(cache()->addImage("a.png"), t);
    EXPECT_EQ(cache()->getTextureForKey("a.png"), t);

    EXPECT_EQ(cache()->addImage("missing.png"), nullptr);
    EXPECT_TRUE(log.contains("TextureCache::addImage: image not found: missing.png"));
    EXPECT_EQ(cache()->addImage("not-an-image.png"), nullptr);
    // Only a.png counts; neither the missing file nor the text file left an entry.
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TexturesTest, AsyncLoadAnswersOnceOnTheMainThreadInALaterFrame) {
    png("b.png", 8, 9);
    // Lists rather than single pointers: a second answer would show as a second element, and a
    // null answer differs from no answer.
    std::vector<Texture2D*> answers;
    std::vector<Texture2D*> missing;
    cache()->addImageAsync("b.png", [&](Texture2D* t) { answers.push_back(t); });
    cache()->addImageAsync("nope.png", [&](Texture2D* t) { missing.push_back(t); });
    // Neither image is cached, so no callback may run inside the call, not even for the file that
    // does not exist.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(missing.empty());
    // The loader thread is real; give it a bounded number of frames.
    for (int i = 0; i < 2000 && answers.empty(); ++i) {
        frame();
        // Gives the loader thread time between frames. A load that never answers uses up the 2000
        // rounds and fails the size check below instead of hanging.
        if (answers.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // More frames let the request for the missing file answer too, and would bring out a repeated
    // answer to the first.
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[0]->getPixelsHigh(), 9);
    EXPECT_EQ(cache()->addImage("b.png"), answers[0]);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], nullptr);

    // Already cached: answered inside the call.
    bool inside = false;
    // The comparison is evaluated before the assignment: inside turns true only if the callback
    // has run by the next line and was given the texture of the first load.
    cache()->addImageAsync("b.png", [&](Texture2D* t) { inside = t == answers[0]; });
    EXPECT_TRUE(inside);
}

TEST_F(TexturesTest, LatencyHookFixesTheFrameOfArrival) {
    png("c.png", 4, 4);
    cache()->setAsyncLatencyFrames(5);
    int arrivedAt = 0, frames = 0;
    cache()->addImageAsync("c.png", [&](Texture2D* t) {
        EXPECT_NE(t, nullptr);
        arrivedAt = frames;
    });
    // The callback reads this loop variable, so arrivedAt is the number of the frame in progress,
    // counted from 1. Going on to 8 lets a late answer be recorded, say as 6, while no answer at
    // all leaves 0.
    for (frames = 1; frames <= 8; ++frames) frame();
    EXPECT_EQ(arrivedAt, 5);
}

TEST_F(TexturesTest, AnythingButARegularFileIsNoImage) {
    std::filesystem::create_directories(writablePath() + "folder.png");
    cache()->setAsyncLatencyFrames(1);
    // Reading to the end would fail on the folder and never finish on /dev/zero, so both have to
    // be refused for what they are.
    for (const std::string& name : {writablePath() + "folder.png", std::string("/dev/zero")}) {
        SCOPED_TRACE(name);
        log.clear();
        EXPECT_EQ(cache()->addImage(name), nullptr);
        EXPECT_TRUE(
            log.contains("FileUtils::readRegularFile: could not read " + name + ": not a regular file"));
        std::vector<Texture2D*> answers;
        cache()->addImageAsync(name, [&](Texture2D* t) { answers.push_back(t); });
        frame();
        // Exactly one answer, and a null one. With a latency of 1 it comes in the single frame
        // stepped above.
        EXPECT_EQ(answers, std::vector<Texture2D*>{nullptr});
    }
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

// Counts where the copies of a completion are destroyed.
struct ThreadProbe {
    // Taken where the probe is built, so a probe has to be created on the main thread.
    std::thread::id main = std::this_thread::get_id();
    // Atomic because a token destroyed on the loader thread would count here while the test thread
    // runs.
    std::atomic<int> offMain{0};
};

// Held by a completion through a shared pointer, so the destructor runs on whichever thread drops
// the last copy.
struct ProbeToken {
    explicit ProbeToken(ThreadProbe* p) : probe(p) {}
    ~ProbeToken() {
        if (std::this_thread::get_id() != probe->main) ++probe->offMain;
    }
    // Not owned: the probe has to outlive its tokens.
    ThreadProbe* probe;
};

TEST_F(TexturesTest, CompletionsAreOnlyDestroyedOnTheMainThread) {
    // A large file keeps the loader busy freeing its bytes after it has answered.
    std::vector<unsigned char> bytes = testimages::pngBytes(4, 4);
    // 16 MiB. The added zero bytes lie behind the complete 4 by 4 image, which still loads.
    bytes.resize(16 << 20);
    ThreadProbe probe;
    int answered = 0;
    testimages::writeFile(writablePath() + "big.png", bytes);
    cache()->setAsyncLatencyFrames(1);
    const int loads = 8;
    for (int i = 0; i < loads; ++i) {
        // Otherwise the second round would find the texture cached and be answered inside the
        // call, without the loader thread.
        cache()->removeAllTextures();
        auto token = std::make_shared<ProbeToken>(&probe);
        cache()->addImageAsync("big.png", [token, &answered](Texture2D* t) { answered += t ? 1 : 0; });
        // Drops the test's own reference, so the copies of the completion alone decide where the
        // token dies.
        token.reset();
        frame();
        // Long enough for the loader to finish whatever it still does with the request.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Shows that the loads took place; without them the zero below would prove nothing.
    EXPECT_EQ(answered, loads);
    EXPECT_EQ(probe.offMain.load(), 0);
}

// one.png is rotated and trimmed, 10 by 12 out of an original 14 by 16, while two.png is upright
// and untrimmed at 8 by 8. The differing numbers keep frame size, source size and offset from
// being mistaken for each other.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>one.png</key><dict>
      <key>frame</key><string>{{2,4},{10,12}}</string>
      <key>offset</key><string>{1,-1}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{14,16}</string>
    </dict>
    <key>two.png</key><dict>
      <key>frame</key><string>{{20,0},{8,8}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{8,8}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict></plist>)";

TEST_F(TexturesTest, AtlasListGivesNamedFramesOfItsTexture) {
    // The list names its texture as plain sheet.png, so it has to be looked for beside the list in
    // atlas/.
    png("atlas/sheet.png", 64, 32);
    testimages::writeText(writablePath() + "atlas/sheet.plist", kSheet);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("atlas/sheet.plist");
    SpriteFrame* one = frames->getSpriteFrameByName("one.png");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getRectInPixels(), Rect(2, 4, 10, 12));
    EXPECT_TRUE(one->isRotated());
    EXPECT_EQ(one->getOffsetInPixels(), Vec2(1, -1));
    EXPECT_EQ(one->getOriginalSizeInPixels(), Size(14, 16));
    EXPECT_EQ(one->getTexture()->getPixelsWide(), 64);
    EXPECT_NE(frames->getSpriteFrameByName("two.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("three.png"), nullptr);

    // A list whose texture is missing adds nothing.
    testimages::writeText(writablePath() + "lonely.plist", kSheet);
    // Without this, one.png from the first list would still be found below.
    frames->removeSpriteFrames();
    frames->addSpriteFramesWithFile("lonely.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("one.png"), nullptr);
    EXPECT_TRUE(log.containsSubstring("SpriteFrameCache::addWithFile: texture of lonely.plist not found"));
}

TEST_F(TexturesTest, SpritesTakeTheSizeOfWhatTheyShow) {
    png("atlas/sheet.png", 64, 32);
    png("big.png", 100, 50);
    testimages::writeText(writablePath() + "atlas/sheet.plist", kSheet);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas/sheet.plist");

    Sprite* fromFile = Sprite::create("atlas/sheet.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(64, 32));
    EXPECT_EQ(fromFile->getAnchorPoint(), Vec2(0.5f, 0.5f));
    fromFile->setTexture(cache()->addImage("big.png"));
    EXPECT_EQ(fromFile->getContentSize(), Size(100, 50));

    Sprite* fromFrame = Sprite::createWithSpriteFrameName("one.png");
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getContentSize(), Size(14, 16));  // untrimmed
    // The rectangle on the texture stays the trimmed 10 by 12, unlike the content size.
    EXPECT_EQ(fromFrame->getTextureRect(), Rect(2, 4, 10, 12));

    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.gif"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(TexturesTest, BatchTakesOnlySpritesOfItsTexture) {
    png("a.png", 4, 4);
    // The same size as a.png, so only the texture tells the two sprites apart.
    png("b.png", 4, 4);
    SpriteBatchNode* batch = SpriteBatchNode::create("a.png");
    ASSERT_NE(batch, nullptr);
    Sprite* same = Sprite::create("a.png");
    batch->addChild(same);
    batch->addChild(Sprite::create("b.png"));
    batch->addChild(Node::create());
    ASSERT_EQ(batch->getChildrenCount(), 1);
    EXPECT_EQ(same->getBatchNode(), batch);
    batch->removeChild(same);
    EXPECT_EQ(same->getBatchNode(), nullptr);
    EXPECT_EQ(SpriteBatchNode::create("missing.png"), nullptr);
}

TEST_F(TexturesTest, AnimateShowsEachFrameAtItsTimeAndCanRestoreTheFirst) {
    png("atlas/sheet.png", 64, 32);
    testimages::writeText(writablePath() + "atlas/sheet.plist", kSheet);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("atlas/sheet.plist");
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create("atlas/sheet.png");
    scene->addChild(sprite);
    SpriteFrame* original = sprite->getSpriteFrame();
    // Kept alive by the test, because the sprite goes on to other frames and the last check still
    // needs this one.
    original->retain();

    Vector<SpriteFrame*> list;
    list.pushBack(frames->getSpriteFrameByName("one.png"));
    list.pushBack(frames->getSpriteFrameByName("two.png"));
    Animation* animation = Animation::createWithSpriteFrames(list, 0.5f);
    animation->setRestoreOriginalFrame(true);
    EXPECT_FLOAT_EQ(animation->getDuration(), 1.0f);
    sprite->runAction(Animate::create(animation));

    // The steps reach 0, 0.25, 0.5 and 1.0 seconds, since the first one only starts the action. At
    // 0.5 seconds a frame, 0.25 still belongs to the first frame, and 0.5 is already the second's.
    Director::getInstance()->mainLoop(0.25f);  // first step: t = 0
    EXPECT_TRUE(sprite->isFrameDisplayed(list.at(0)));
    Director::getInstance()->mainLoop(0.25f);
    EXPECT_TRUE(sprite->isFrameDisplayed(list.at(0)));
    Director::getInstance()->mainLoop(0.25f);  // t = 0.5
    EXPECT_TRUE(sprite->isFrameDisplayed(list.at(1)));
    Director::getInstance()->mainLoop(0.5f);  // done: the first frame comes back
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(sprite->isFrameDisplayed(original));
    original->release();
}

}  // namespace
