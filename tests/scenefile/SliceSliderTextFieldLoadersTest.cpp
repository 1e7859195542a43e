/*
 * Reads nine-slice sprites, sliders and text fields from JSON descriptions and checks the finished
 * engine objects. The fixture puts a few named frames into the sprite frame cache, and small
 * helpers build the JSON for a property or a node. Several tests read two or more nodes of one
 * class in a row, because values that a loader gathers for one node must not reach the next.
 * Callbacks go to an owner that lists its calls, driven by simulated drags and text entry.
 */
#include <climits>

#include "LoaderFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/events/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Scale9Sprite.h"
#include "scenefile/ExtTextField.h"

using engine::Size;
using engine::Vec2;

namespace {

// Receives the control callbacks of a file read into it.
class Owner : public engine::Ref, public scenefile::ScnSelectorResolver {
public:
    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    // Only "onChanged" is known. Any other name gives null, which leaves the control without a
    // callback.
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref*, const char* name) override {
        return std::string(name) == "onChanged" ? scn_control_selector(Owner::onChanged) : nullptr;
    }
    void onChanged(engine::Ref* sender, unsigned int event) { calls.emplace_back(sender, event); }
    // Keeps plain pointers without a reference. They serve to compare identity while the controls
    // are still alive.
    std::vector<std::pair<engine::Ref*, unsigned int>> calls;
};

// Holds the frames and JSON helpers shared by the tests below.
class SliceSliderTextFieldLoadersTest : public ScnLoaderTest {
protected:
    void SetUp() override {
        ScnLoaderTest::SetUp();
        writePng("ui.png", 128, 128);
        auto* texture = engine::TextureCache::getInstance()->addImage(writablePath() + "ui.png");
        ASSERT_NE(texture, nullptr);
        auto* cache = engine::SpriteFrameCache::getInstance();
        // The four frames show the same 32 by 16 area but are separate objects, so a check against
        // the cache entry of a name still tells them apart.
        for (const char* name : {"track", "knob", "knobLit", "panel"})
            cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 32, 16)),
                                  name);
    }
    // The value is inserted as raw JSON, so a string must bring its own quotes: "\"panel\"" for a
    // frame name, but "4" for a number.
    static std::string prop(const char* type, const char* name, const std::string& value) {
        return std::string(R"({"type": ")") + type + R"(", "name": ")" + name + R"(", "value": )" + value +
               "}";
    }
    // Takes the properties as one string in which the caller has already placed the commas.
    static std::string node(const char* className, const std::string& properties) {
        return std::string(R"({"class": ")") + className + R"(", "properties": [)" + properties + "]}";
    }
    // The root's children, read from a file whose root is a plain node.
    engine::Node* readChildren(const std::string& children, engine::Ref* owner = nullptr) {
        return readRoot(R"({"class": "SENode", "children": [)" + children + "]}", owner);
    }
};

// The first sprite gets a full set of properties and the second only a size, so anything left over
// from the first would show in the second.
TEST_F(SliceSliderTextFieldLoadersTest, NineSliceSpritesApplyTheirSizesAndInsetsWhenDone) {
    engine::Node* root = readChildren(
        node("SESprite9Slice",
             prop("SpriteFrame", "spriteFrame", "\"panel\"") + "," +
                 prop("Size", "contentSize", "[200, 80, 0, 0]") + "," +
                 prop("Size", "preferedSize", "[50, 50, 0, 0]") + "," + prop("Float", "insetLeft", "4") +
                 "," + prop("Float", "insetTop", "5") + "," + prop("Float", "insetRight", "6") + "," +
                 prop("Float", "insetBottom", "7") + "," + prop("Color4", "color", "[1, 0.5, 0, 0.2]") + "," +
                 prop("Byte", "opacity", "99") + "," + prop("BlendFunc", "blendFunc", "[1, 1]")) +
        "," + node("SESprite9Slice", prop("Size", "contentSize", "[10, 10, 0, 0]")));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 2);
    auto* first = dynamic_cast<engine::Scale9Sprite*>(root->getChildren().at(0));
    auto* second = dynamic_cast<engine::Scale9Sprite*>(root->getChildren().at(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(first->getContentSize(), Size(200, 80));
    // The file gives 200 by 80 as contentSize and 50 by 50 as preferedSize. The content size wins
    // and becomes the preferred size as well.
    EXPECT_EQ(first->getPreferredSize(), Size(200, 80));
    EXPECT_EQ(first->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("panel"));
    EXPECT_FLOAT_EQ(first->getInsetLeft(), 4);
    EXPECT_FLOAT_EQ(first->getInsetTop(), 5);
    EXPECT_FLOAT_EQ(first->getInsetRight(), 6);
    EXPECT_FLOAT_EQ(first->getInsetBottom(), 7);
    // 0.5 times 255 is 127.5, cut down to 127. The colour's fourth component, 0.2, has no effect
    // on the opacity, which stays at the 99 of its own property.
    EXPECT_EQ(first->getColor(), engine::Color3B(255, 127, 0));
    EXPECT_EQ(first->getOpacity(), 99);
    // The second starts from nothing: no inset or frame of the first.
    EXPECT_EQ(second->getContentSize(), Size(10, 10));
    EXPECT_EQ(second->getSpriteFrame(), nullptr);
    EXPECT_FLOAT_EQ(second->getInsetLeft(), 0);
    EXPECT_FLOAT_EQ(second->getInsetBottom(), 0);
    EXPECT_FALSE(log.containsSubstring("Unexpected property"));
}

// Builds one slider with the required frames, one with a highlighted handle as well and one with
// no frames.
TEST_F(SliceSliderTextFieldLoadersTest, SlidersAreBuiltFromThreeOrFourSprites) {
    // The first two sliders share these properties. The frame for the disabled background is
    // accepted too, though the checks below find no extra sprite from it.
    const std::string frames = prop("SpriteFrame", "backgroundSpriteFrame|Normal", "\"track\"") + "," +
                               prop("SpriteFrame", "handleSpriteFrame|Normal", "\"knob\"") + "," +
                               prop("SpriteFrame", "backgroundSpriteFrame|Disabled", "\"track\"") + "," +
                               prop("Size", "preferredSize", "[150, 20, 0, 0]");
    engine::Node* root = readChildren(
        node("SESlider", frames) + "," +
        node("SESlider", frames + "," + prop("SpriteFrame", "handleSpriteFrame|Highlighted", "\"knobLit\"")) +
        "," + node("SESlider", prop("Check", "enabled", "false")));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 3);
    for (int i = 0; i < 2; ++i) {
        auto* slider = dynamic_cast<engine::ControlSlider*>(root->getChildren().at(static_cast<size_t>(i)));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->getContentSize(), Size(150, 20));
        // The anchor is a quarter of the way up, not the middle; the drag test below depends on
        // this when it picks its touch points.
        EXPECT_EQ(slider->getAnchorPoint(), Vec2(0, 0.25f));
        // The plain holder is the background, the holder of the nine-slice image the progress.
        engine::Sprite* background = slider->getBackgroundSprite();
        EXPECT_EQ(background->getContentSize(), Size(150, 20));
        EXPECT_EQ(background->getChildrenCount(), 0);
        engine::Sprite* progress = slider->getProgressSprite();
        ASSERT_EQ(progress->getChildrenCount(), 1);
        auto* image = dynamic_cast<engine::Scale9Sprite*>(progress->getChildren().at(0));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getAnchorPoint(), Vec2(0, 0.5f));
        // The image is stretched to the preferred size, not left at the 32 by 16 of its frame.
        EXPECT_EQ(image->getContentSize(), Size(150, 20));
        EXPECT_EQ(image->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("track"));
        EXPECT_EQ(slider->getThumbSprite()->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("knob"));
        // Only the second slider names a highlighted handle. Without one the selected thumb is
        // null, so code that uses it has to check.
        EXPECT_EQ(slider->getSelectedThumbSprite() != nullptr, i == 1);
    }
    // Without its frames a slider keeps the sprites it was made with.
    auto* bare = dynamic_cast<engine::ControlSlider*>(root->getChildren().at(2));
    // Missing frames do not fail the read: the slider exists, its enabled property is applied, and
    // a log line tells what was missing.
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->isEnabled());
    EXPECT_EQ(bare->getContentSize(), Size(0, 0));
    EXPECT_EQ(bare->getProgressSprite()->getChildrenCount(), 0);
    EXPECT_TRUE(log.contains("SESlider without its background or handle frame keeps its sprites"));
}

// Runs a real drag through the scene, so the whole way from touch to slider to the owner's
// callback is covered.
TEST_F(SliceSliderTextFieldLoadersTest, ADragThatChangesASlidersValueCallsItsBlockWith256) {
    auto* owner = new Owner();
    engine::Node* root =
        readChildren(node("SESlider", prop("SpriteFrame", "backgroundSpriteFrame|Normal", "\"track\"") + "," +
                                          prop("SpriteFrame", "handleSpriteFrame|Normal", "\"knob\"") + "," +
                                          prop("Size", "preferredSize", "[100, 20, 0, 0]") + "," +
                                          prop("BlockControl", "block", R"(["onChanged", 2])")),
                     owner);
    ASSERT_NE(root, nullptr);
    auto* slider = dynamic_cast<engine::ControlSlider*>(root->getChildren().at(0));
    ASSERT_NE(slider, nullptr);
    // At the origin, scene coordinates equal distances along the slider: x 50 on a width of 100 is
    // its middle.
    slider->setPosition(Vec2(0, 0));
    auto* scene = engine::Scene::create();
    scene->addChild(root);
    engine::Director::getInstance()->runWithScene(scene);
    // One frame has to run before the drag, so that the scene handed to the director is the
    // running one that receives input.
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    // The anchor at a quarter of the height: the slider spans y -5 to 15.
    engine::Input::drag({Vec2(50, 0), Vec2(75, 0), Vec2(75, 2)});
    // The touch at x 50 and the move to x 75 each change the value. The last move changes only y,
    // so the value stays and no third call comes.
    ASSERT_EQ(owner->calls.size(), 2u);
    EXPECT_EQ(owner->calls[0], std::make_pair(static_cast<engine::Ref*>(slider), 256u));
    // 75 of the 100 units of width gives 0.75.
    EXPECT_FLOAT_EQ(slider->getValue(), 0.75f);
    owner->release();
}

// Reads one field whose block the owner resolves and one whose block names an unknown handler.
TEST_F(SliceSliderTextFieldLoadersTest, TextFieldsSendReturnToTheirBlock) {
    auto* owner = new Owner();
    engine::Node* root =
        readChildren(node("SETextField", prop("Size", "preferredSize", "[300, 46, 0, 0]") + "," +
                                             prop("SpriteFrame", "backgroundSpriteFrame", "\"panel\"") + "," +
                                             prop("FloatScale", "padding", "[4, 0]") + "," +
                                             prop("BlockControl", "block", R"(["onChanged", 2])")) +
                         "," + node("SETextField", prop("BlockControl", "block", R"(["nothing", 2])")),
                     owner);
    ASSERT_NE(root, nullptr);
    auto* field = dynamic_cast<scenefile::ExtTextField*>(root->getChildren().at(0));
    auto* plain = dynamic_cast<scenefile::ExtTextField*>(root->getChildren().at(1));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(field->getPreferredSize(), Size(300, 46));
    // The file gives no font size: it is worked out from the field's size, as the infinite height
    // in the last test also shows.
    EXPECT_EQ(field->getFontSize(), 30);
    EXPECT_EQ(field->getBackgroundSpriteForState(engine::Control::State::NORMAL)->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("panel"));
    // The second field has only a block property, so these are the values a field has when the
    // file sets none.
    EXPECT_EQ(plain->getFontName(), "Helvetica");
    EXPECT_EQ(plain->getFontColor(), engine::Color3B(0, 0, 0));
    // The field is its own delegate, so replacing the delegate would take away its own notice of
    // editing events.
    EXPECT_EQ(plain->getDelegate(), plain);

    field->enterText("pomkin");
    plain->enterText("ignored");
    // Both fields received text, but the name "nothing" did not resolve, so only the first one
    // calls the owner.
    ASSERT_EQ(owner->calls.size(), 1u);
    EXPECT_EQ(owner->calls[0], std::make_pair(static_cast<engine::Ref*>(field), 16u));
    EXPECT_EQ(field->getText(), "pomkin");
    EXPECT_FALSE(log.containsSubstring("Unexpected property"));
    owner->release();
}

// A read that fails inside a slider's properties never reaches its end: the next slider, without
// frames of its own, must not be built from the frames the failed one had read.
TEST_F(SliceSliderTextFieldLoadersTest, ASliderOfAFailedReadLeavesNoFramesBehind) {
    // Serves only as a source of bytes: the loop reads its beginnings and never the whole.
    auto full =
        scnFromJson(R"({"root": )" +
                    node("SESlider", prop("SpriteFrame", "backgroundSpriteFrame|Normal", "\"track\"") + "," +
                                         prop("SpriteFrame", "handleSpriteFrame|Normal", "\"knob\"") + "," +
                                         prop("Size", "preferredSize", "[150, 20, 0, 0]")) +
                    "}");
    const std::string bare = node("SESlider", prop("Check", "enabled", "true"));
    // Tries every proper beginning, from one byte to all but the last, so the read breaks off at
    // each possible point, including right after a frame was stored. The full length is left out
    // because that read would succeed.
    for (size_t cut = 1; cut < full->size(); ++cut) {
        // A file cut short must give no root at all, not a half-built slider.
        ASSERT_EQ(readData(scnBytes(std::vector<unsigned char>(full->begin(), full->begin() + cut))),
                  nullptr);
        // Read in the same test, and so through the same library, as the failed read. Frames still
        // held there would give the progress sprite a child and the slider a size.
        auto* slider = dynamic_cast<engine::ControlSlider*>(readRoot(bare));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->getProgressSprite()->getChildrenCount(), 0) << "cut at " << cut;
        EXPECT_EQ(slider->getContentSize(), Size(0, 0)) << "cut at " << cut;
        // Frees the autoreleased objects of this round, so they do not pile up over all the cuts.
        // The slider may be gone after this and must not be used again.
        engine::AutoreleasePool::getInstance()->clear();
    }
}

// 1e39 reads as infinity: the font size is the largest int, not an undefined cast.
TEST_F(SliceSliderTextFieldLoadersTest, ATextFieldTooTallForAnIntHasTheLargestFontSize) {
    // The largest finite float is about 3.4e38, so this height overflows. The loader has to limit
    // the size before turning it into an int.
    auto* field = dynamic_cast<scenefile::ExtTextField*>(
        readRoot(node("SETextField", prop("Size", "preferredSize", "[300, 1e39, 0, 0]"))));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getFontSize(), INT_MAX);
}

}  // namespace
