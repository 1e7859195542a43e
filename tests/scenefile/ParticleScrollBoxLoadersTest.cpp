/*
 * Builds scene records as JSON text, reads them through the fixture, and checks what the emitter,
 * scroll view and layout box hold afterwards. The text goes from prop, which makes one property,
 * to readAs, which wraps properties and children into a record and casts the root it gets back.
 * Files and frames that a record names have to be in place before the read. The drag test and the
 * first box test build their objects by hand instead, because they check behaviour after loading:
 * limits while dragging, and when a box places its children.
 */
#include <cmath>

#include "LoaderFixture.h"
#include "engine/base/Director.h"
#include "engine/events/Input.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "scenefile/LayoutBox.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

class ParticleScrollBoxLoadersTest : public ScnLoaderTest {
protected:
    // The value is pasted in unquoted, so the caller brings the brackets of an array and the
    // quotes of a string: "\"Content\"" for a name, "0.5" for a number.
    static std::string prop(const char* type, const char* name, const std::string& value) {
        return std::string(R"({"type": ")") + type + R"(", "name": ")" + name + R"(", "value": )" + value +
               "}";
    }
    // Properties and children are comma-separated lists without their outer brackets. The result
    // is null both when nothing was read and when the root is of another class, so callers assert
    // on it before use.
    template <class T>
    T* readAs(const char* className, const std::string& properties, const std::string& children = "") {
        return dynamic_cast<T*>(readRoot(std::string(R"({"class": ")") + className + R"(", "properties": [)" +
                                         properties + R"(], "children": [)" + children + "]}"));
    }
};

TEST_F(ParticleScrollBoxLoadersTest, EmittersTakeEverySettingOfTheirTable) {
    // The pairs and rows pack a base value with its variance: a FloatVar is [base, variance], and
    // a Color4FVar is four numbers of colour followed by four of variance. In startColor the
    // second number, 0.5, is therefore the green and the fifth, 0.25, the variance of the red.
    auto* emitter = readAs<engine::ParticleSystemQuad>(
        "SEParticleSystemQuad",
        prop("IntegerLabeled", "emitterMode", "1") + "," + prop("Point", "posVar", "[3, 4]") + "," +
            prop("Point", "gravity", "[0, -10]") + "," + prop("Float", "emissionRate", "25") + "," +
            prop("Float", "duration", "2.5") + "," + prop("Integer", "totalParticles", "80") + "," +
            prop("FloatVar", "life", "[1.5, 0.5]") + "," + prop("FloatVar", "rotatePerSecond", "[30, 3]") +
            "," + prop("FloatVar", "startRadius", "[7, 1]") + "," +
            prop("Color4FVar", "startColor", "[1, 0.5, 0, 1, 0.25, 0, 0, 0]") + "," +
            prop("Color4FVar", "endColor", "[0, 0, 1, 0.5, 0, 0, 0, 0.5]") + "," +
            prop("BlendFunc", "blendFunc", "[1, 771]"));
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->getEmitterMode(), engine::ParticleSystemQuad::Mode::RADIUS);
    EXPECT_EQ(emitter->getPosVar(), Vec2(3, 4));
    EXPECT_EQ(emitter->getGravity(), Vec2(0, -10));
    EXPECT_FLOAT_EQ(emitter->getEmissionRate(), 25);
    EXPECT_FLOAT_EQ(emitter->getDuration(), 2.5f);
    EXPECT_EQ(emitter->getTotalParticles(), 80);
    EXPECT_FLOAT_EQ(emitter->getLife(), 1.5f);
    EXPECT_FLOAT_EQ(emitter->getLifeVar(), 0.5f);
    EXPECT_FLOAT_EQ(emitter->getRotatePerSecond(), 30);
    EXPECT_FLOAT_EQ(emitter->getRotatePerSecondVar(), 3);
    EXPECT_FLOAT_EQ(emitter->getStartRadius(), 7);
    EXPECT_FLOAT_EQ(emitter->getStartColor().g, 0.5f);
    EXPECT_FLOAT_EQ(emitter->getStartColorVar().r, 0.25f);
    EXPECT_FLOAT_EQ(emitter->getEndColor().a, 0.5f);
    EXPECT_FLOAT_EQ(emitter->getEndColorVar().a, 0.5f);
    EXPECT_EQ(emitter->getBlendFunc().src, 1u);
    EXPECT_EQ(emitter->getBlendFunc().dst, 771u);
    // A name the loader does not take is logged rather than refused, so this line covers the
    // settings above that have no expectation of their own, such as the variance of startRadius.
    EXPECT_FALSE(log.containsSubstring("Unexpected property"));
}

TEST_F(ParticleScrollBoxLoadersTest, EmitterTexturesComeFromImagesOrFramesInPixels) {
    writePng("spark.png", 32, 16);
    writePng("sheet.png", 256, 256);
    // The frame is cut from this texture, so the sheet has to be loaded before the frame can be
    // made and put in the cache under the name "star".
    auto* sheet = engine::TextureCache::getInstance()->addImage(writablePath() + "sheet.png");
    ASSERT_NE(sheet, nullptr);
    // A trimmed frame: its rectangle, offset and untrimmed size all differ.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(sheet, Rect(64, 32, 20, 10), false, Vec2(2, 3), Size(24, 16)),
        "star");
    struct Case {
        const char* name;
        const char* texture;  // file name of the texture, empty for none
        Rect rect;
        // No case sets a blend function: additive blending is expected to come with a texture and
        // to be absent without one.
        bool additive;
    };
    // The same property may name an image file or a cached frame. An image gives its full
    // rectangle, 32 x 16 here. The frame gives its place in the sheet, (64, 32) with size 20 x 10,
    // and neither the offset (2, 3) nor the untrimmed 24 x 16. An empty name and a file that does
    // not exist both leave the emitter without a texture.
    const Case cases[] = {
        {"spark.png", "spark.png", Rect(0, 0, 32, 16), true},
        {"star", "sheet.png", Rect(64, 32, 20, 10), true},
        {"", "", Rect(), false},
        {"nothing.png", "", Rect(), false},
    };
    for (const Case& c : cases) {
        auto* emitter = readAs<engine::ParticleSystemQuad>(
            "SEParticleSystem", prop("Texture", "texture", std::string("\"") + c.name + "\""));
        ASSERT_NE(emitter, nullptr) << c.name;
        // This tests the first character, not the pointer: the pointer is set in each case, and an
        // empty text means that no texture is expected.
        if (*c.texture) {
            ASSERT_NE(emitter->getTexture(), nullptr) << c.name;
            EXPECT_NE(emitter->getTexture()->getPath().find(c.texture), std::string::npos) << c.name;
            EXPECT_EQ(emitter->getTextureRect().origin, c.rect.origin) << c.name;
            EXPECT_EQ(emitter->getTextureRect().size.width, c.rect.size.width) << c.name;
            EXPECT_EQ(emitter->getTextureRect().size.height, c.rect.size.height) << c.name;
        } else {
            EXPECT_EQ(emitter->getTexture(), nullptr) << c.name;
        }
        EXPECT_EQ(emitter->isBlendAdditive(), c.additive) << c.name;
    }
}

TEST_F(ParticleScrollBoxLoadersTest, ScrollViewsTakeTheirWindowAndContainer) {
    // Has to be written before the view is read, since the container property below names it. The
    // property leaves out the extension.
    writeScn("Content.scnb", R"({"root": {"class": "SENode", "properties": [
        {"type": "Size", "name": "contentSize", "value": [300, 1000, 0, 0]}]}})");
    auto* view = readAs<engine::ScrollView>(
        "SEScrollView",
        prop("Size", "contentSize", "[300, 400, 0, 0]") + "," + prop("Check", "clipsToBounds", "false") +
            "," + prop("Check", "bounces", "false") + "," + prop("ScnFile", "container", "\"Content\"") +
            "," + prop("Float", "scale", "0.5") + "," + prop("IntegerLabeled", "direction", "1") + "," +
            prop("IntegerLabeled", "paging", "3"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), Size(300, 400));
    // The contentSize of the record becomes the window of the view; the node's own content size
    // stays zero.
    EXPECT_EQ(view->getContentSize(), Size(0, 0));
    EXPECT_FALSE(view->isClippingToBounds());
    EXPECT_FALSE(view->isBounceable());
    EXPECT_FLOAT_EQ(view->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 0.5f);
    EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::VERTICAL);
    ASSERT_NE(view->getContainer(), nullptr);
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(300, 1000));
    // The lowest offset is window less container: 300 - 300 = 0 across and 400 - 1000 = -600 down.
    // The view's scale of 0.5 does not enter into it.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -600));
    // An unknown property costs only a log line; the view and its other settings are still there.
    EXPECT_TRUE(log.containsSubstring("Unexpected property: 'paging'"));

    // "contentNode" takes the container but leaves the limits; a file that gives no root is skipped.
    auto* other =
        readAs<engine::ScrollView>("SEScrollView", prop("ScnFile", "contentNode", "\"Content\"") + "," +
                                                       prop("ScnFile", "container", "\"Missing\""));
    ASSERT_NE(other, nullptr);
    // contentNode is read before the missing container file, so finding this size also shows that
    // the failed file did not displace the container already set.
    EXPECT_EQ(other->getContainer()->getContentSize(), Size(300, 1000));
    // Still those of the default 200 x 200 window over an empty container.
    EXPECT_EQ(other->minContainerOffset(), Vec2(200, 200));
    EXPECT_TRUE(log.contains("SEScrollView: the \"container\" file gave no root"));
}

TEST_F(ParticleScrollBoxLoadersTest, AFingerDragsTheContainerWithinItsLimits) {
    for (bool bounces : {false, true}) {
        // Window 100 high over content 300 high: the offset may run from 0 down to 100 - 300 =
        // -200.
        auto* view = engine::ScrollView::create(Size(100, 100));
        auto* content = engine::Node::create();
        content->setContentSize(Size(100, 300));
        view->setContainer(content);
        view->updateInset();
        view->setDirection(engine::ScrollView::Direction::VERTICAL);
        view->setBounceable(bounces);
        auto* scene = engine::Scene::create();
        scene->addChild(view);
        auto* director = engine::Director::getInstance();
        // The director is already running a scene in the second round, which is the bouncing one,
        // so that round replaces the scene instead of starting one.
        if (bounces)
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        director->mainLoop(1.0f / 60);
        director->mainLoop(1.0f / 60);
        // The finger moves 10 across and 300 down in all. The vertical direction drops the 10, and
        // the -300 is held at -200 unless the view may bounce.
        engine::Input::drag({Vec2(50, 50), Vec2(60, 20), Vec2(60, -250)});
        EXPECT_EQ(view->getContentOffset().x, 0);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, bounces ? -300 : -200) << bounces;
        for (int i = 0; i < 20; ++i) director->mainLoop(1.0f / 60);
        // A bounced container comes back inside.
        EXPECT_FLOAT_EQ(view->getContentOffset().y, -200) << bounces;
    }
}

// The box is as deep as its deepest child and centres the others on that: in "row" the 20 high
// child sits at (40 - 20) / 2 = 10. The anchor is added on top, so the second child of "centred
// row" lies at 30 + 10 + 25 = 65.
TEST_F(ParticleScrollBoxLoadersTest, ABoxLinesUpChildrenAddedWithAZOrder) {
    struct Child {
        Size size;
        Vec2 anchor;
    };
    struct Case {
        const char* what;
        SELayoutBoxDirection direction;
        float spacing;
        std::vector<Child> children;
        std::vector<Vec2> positions;
        Size size;
    };
    // "half rounds away" turns (40 - 25) / 2 = 7.5 into 8. "even width" rounds 31 x 1 up to 32 x
    // 2, yet its children stay at y 0, so they are centred in the height before rounding.
    const Case cases[] = {
        {"row",
         SELayoutBoxDirectionHorizontal,
         10,
         {{{30, 20}, {0, 0}}, {{50, 40}, {0, 0}}},
         {{0, 10}, {40, 0}},
         {90, 40}},
        {"centred row",
         SELayoutBoxDirectionHorizontal,
         10,
         {{{30, 20}, {0.5f, 0.5f}}, {{50, 40}, {0.5f, 0.5f}}},
         {{15, 20}, {65, 20}},
         {90, 40}},
        {"half rounds away",
         SELayoutBoxDirectionHorizontal,
         0,
         {{{10, 25}, {0, 0}}, {{10, 40}, {0, 0}}},
         {{0, 8}, {10, 0}},
         {20, 40}},
        {"even width",
         SELayoutBoxDirectionHorizontal,
         0,
         {{{15, 1}, {0, 0}}, {{16, 1}, {0, 0}}},
         {{0, 0}, {15, 0}},
         {32, 2}},
        {"empty", SELayoutBoxDirectionHorizontal, 5, {}, {}, {0, 0}},
        {"column",
         SELayoutBoxDirectionVertical,
         4,
         {{{8, 10}, {0, 0}}, {{8, 20}, {0, 0}}},
         {{0, 0}, {0, 14}},
         {8, 34}},
    };
    for (const Case& c : cases) {
        auto* box = LayoutBox::create();
        // Direction and spacing are set before the children go in, because a later change of
        // spacing only marks the box and the expectations below call for a finished layout.
        box->setDirection(c.direction);
        box->setSpacing(c.spacing);
        std::vector<engine::Node*> nodes;
        for (const Child& ch : c.children) {
            auto* node = engine::Node::create();
            node->setContentSize(ch.size);
            node->setAnchorPoint(ch.anchor);
            box->addChild(node, 0);
            nodes.push_back(node);
        }
        // An empty box has had no add to set off a layout, so it is laid out by hand. Its spacing
        // of 5 must not show up in the size.
        if (c.children.empty()) box->layout();
        for (size_t i = 0; i < nodes.size(); ++i)
            EXPECT_EQ(nodes[i]->getPosition(), c.positions[i]) << c.what << i;
        EXPECT_EQ(box->getContentSize(), c.size) << c.what;
        EXPECT_FALSE(box->needsLayout());
    }

    // Spacing, removal and the add without z-order only mark the box.
    auto* box = LayoutBox::create();
    auto* a = engine::Node::create();
    a->setContentSize(Size(10, 10));
    box->addChild(a, 0);
    box->setSpacing(20);
    auto* b = engine::Node::create();
    b->setContentSize(Size(10, 10));
    box->addChild(b);
    // Laid out, b would be at 10 + 20 = 30; it is still where it was created.
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(box->needsLayout());
    box->removeChild(b);
    EXPECT_EQ(box->getContentSize(), Size(10, 10));
    EXPECT_EQ(LayoutBox::evenCeiling(31), 32);
    EXPECT_EQ(LayoutBox::evenCeiling(32), 32);
}

TEST_F(ParticleScrollBoxLoadersTest, ABoxReadFromAFileKeepsItsChildrenWhereTheFilePutsThem) {
    auto child = [](int x, int y) {
        return R"({"class": "SENode", "properties": [{"type": "Position", "name": "position", "value": [)" +
               std::to_string(x) + ", " + std::to_string(y) + R"(, 0, 0, 0]},
            {"type": "Size", "name": "contentSize", "value": [20, 20, 0, 0]}]})";
    };
    // The file places the children and sizes the box itself, and both survive the read. A layout
    // would instead stack them to a size of 20 x 48, with the second child at y 20 + 8 = 28.
    auto* box = readAs<LayoutBox>("SELayoutBox",
                                  prop("IntegerLabeled", "direction", "1") + "," +
                                      prop("FloatScale", "spacing", "[8, 0]") + "," +
                                      prop("Size", "contentSize", "[100, 50, 0, 0]"),
                                  child(5, 7) + "," + child(40, 3));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getDirection(), SELayoutBoxDirectionVertical);
    EXPECT_FLOAT_EQ(box->getSpacing(), 8);
    ASSERT_EQ(box->getChildrenCount(), 2);
    EXPECT_EQ(box->getChildren().at(0)->getPosition(), Vec2(5, 7));
    EXPECT_EQ(box->getChildren().at(1)->getPosition(), Vec2(40, 3));
    EXPECT_EQ(box->getContentSize(), Size(100, 50));
    // The box stays marked after the read, so a later layout can still move the children.
    EXPECT_TRUE(box->needsLayout());
}

}  // namespace
