/*
 * Reads labels and buttons from small JSON scene descriptions and checks what ends up on the
 * resulting Label and SceneEditorButtonControl objects. Helpers wrap a property list in a root
 * node, read it and cast the result, so a test asserts a non-null pointer before looking at
 * values. Several tests read two nodes of one class in a row, because styling of the first must
 * not show up on the second. The layout test builds its buttons directly, and the touch test runs
 * a scene and feeds it simulated touches.
 */
#include <climits>
#include <string>
#include <vector>

#include "LoaderFixture.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/Input.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "scenefile/SceneEditorButtonControl.h"

using engine::Color3B;
using engine::Color4B;
using engine::Control;
using engine::Label;
using engine::Size;
using scenefile::SceneEditorButtonControl;

namespace {

// Receives the control callbacks of a file read into it.
class ButtonOwner : public engine::Ref, public scenefile::ScnSelectorResolver {
public:
    // The resolver interface also asks for menu handlers; no menu items are read here, so none is
    // offered.
    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    // Matches one name only; every other name resolves to null, meaning no handler.
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref*, const char* name) override {
        return std::string(name) == "onTap" ? scn_control_selector(ButtonOwner::onTap) : nullptr;
    }
    // Stores the event value as well as the fact of the call, so a test can check both how often
    // and for what the handler ran.
    void onTap(engine::Ref*, unsigned int event) { events.push_back(event); }
    std::vector<unsigned int> events;
};

// Turns a comma-separated property list into a one-node file. The helpers yield null both when the
// read fails and when the root has another type.
class LabelButtonLoadersTest : public ScnLoaderTest {
protected:
    Label* label(const std::string& properties) {
        return dynamic_cast<Label*>(
            readRoot(R"({"class": "SELabelTTF", "properties": [)" + properties + "]}"));
    }
    // The owner is what the reader asks for callback handlers; tests without callbacks leave it
    // null.
    SceneEditorButtonControl* button(const std::string& properties, engine::Ref* owner = nullptr) {
        return dynamic_cast<SceneEditorButtonControl*>(
            readRoot(R"({"class": "SEButton", "properties": [)" + properties + "]}", owner));
    }
    static Label* titleOf(SceneEditorButtonControl* b, Control::State state) {
        return dynamic_cast<Label*>(b->getTitleLabelForState(state));
    }
};

TEST_F(LabelButtonLoadersTest, TextLabelPropertiesAndEachNodeStartsUnstyled) {
    // With a scale of 2 the label's shadow offset is halved, from (4, -4) to (2, -2). Its font
    // size, outline width and blur radius are not divided, unlike a button's title outline and
    // blur.
    engine::Director::getInstance()->setContentScaleFactor(2);
    Label* styled = label(R"(
        {"type": "Color4", "name": "color", "value": [1, 0.5, 0, 0.5]},
        {"type": "Color4", "name": "fontColor", "value": [0.5, 1, 0, 0.5]},
        {"type": "FontTTF", "name": "fontName", "value": "Marker Felt"},
        {"type": "FloatScale", "name": "fontSize", "value": [24, 0]},
        {"type": "Text", "name": "string", "value": ["Hello", false]},
        {"type": "Size", "name": "dimensions", "value": [120.7, 40.2, 0, 0]},
        {"type": "IntegerLabeled", "name": "horizontalAlignment", "value": 2},
        {"type": "IntegerLabeled", "name": "verticalAlignment", "value": 1},
        {"type": "BlendFunc", "name": "blendFunc", "value": [1, 771]},
        {"type": "Color4", "name": "shadowColor", "value": [0, 0, 0, 1]},
        {"type": "Position", "name": "shadowOffset", "value": [4, -4, 0, 0, 0]},
        {"type": "FloatScale", "name": "shadowBlurRadius", "value": [3.7, 0]},
        {"type": "Color4", "name": "outlineColor", "value": [1, 0, 0, 1]},
        {"type": "FloatScale", "name": "outlineWidth", "value": [2.9, 0]},
        {"type": "IntegerLabeled", "name": "wrap", "value": 1})");
    ASSERT_NE(styled, nullptr);
    // The two colours land in different places: "color" sets the text colour with its alpha, while
    // "fontColor" sets the node's colour and opacity. A fraction of 0.5 becomes 127.5 and is cut
    // to 127.
    EXPECT_EQ(styled->getTextColor(), Color4B(255, 127, 0, 127));
    EXPECT_EQ(styled->getColor(), Color3B(127, 255, 0));
    EXPECT_EQ(styled->getOpacity(), 127);
    EXPECT_EQ(styled->getSystemFontName(), "Marker Felt");
    EXPECT_EQ(styled->getSystemFontSize(), 24);
    EXPECT_EQ(styled->getString(), "Hello");
    // Lengths are cut to whole numbers, not rounded: 120.7 becomes 120, a blur of 3.7 becomes 3
    // and an outline of 2.9 becomes 2.
    EXPECT_EQ(styled->getDimensions(), Size(120, 40));
    EXPECT_EQ(styled->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
    EXPECT_EQ(styled->getVerticalAlignment(), engine::TextVAlignment::CENTER);
    EXPECT_EQ(styled->getBlendFunc().src, 1u);
    EXPECT_EQ(styled->getBlendFunc().dst, 771u);
    EXPECT_TRUE(styled->isShadowEnabled());
    EXPECT_EQ(styled->getShadowColor(), Color4B(0, 0, 0, 255));
    EXPECT_EQ(styled->getShadowOffset(), Size(2, -2));
    EXPECT_EQ(styled->getShadowBlurRadius(), 3);
    EXPECT_EQ(styled->getOutlineColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(styled->getOutlineSize(), 2);
    // A property the label loader does not know is logged and skipped; it does not end the read.
    EXPECT_TRUE(log.contains("Unexpected property: 'wrap'!\n"));

    // The next label of the same loader sets nothing: none of the first one's styling.
    Label* plain = label(R"({"type": "Text", "name": "string", "value": ["Bye", false]})");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isShadowEnabled());
    EXPECT_EQ(plain->getOutlineColor(), Color4B(0, 0, 0, 0));
    EXPECT_EQ(plain->getOutlineSize(), 0);

    // A transparent outline has no width.
    Label* clear = label(R"({"type": "Color4", "name": "outlineColor", "value": [1, 0, 0, 0]},
                            {"type": "FloatScale", "name": "outlineWidth", "value": [3, 0]})");
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->getOutlineSize(), 0);
}

TEST_F(LabelButtonLoadersTest, BitmapFontLabelKeepsItsFontWhenANewOneIsMissing) {
    // A font description with a face and a line height is enough for the label to accept it; no
    // glyphs or image are needed.
    std::ofstream(writablePath() + "digits.fnt") << "info face=digits\ncommon lineHeight=20 base=16\n";
    auto* text = dynamic_cast<Label*>(readRoot(R"({"class": "SELabelBMFont", "properties": [
        {"type": "Color4", "name": "color", "value": [1, 1, 1, 0.5]},
        {"type": "FntFile", "name": "fntFile", "value": "digits.fnt"},
        {"type": "FntFile", "name": "fntFile", "value": "missing.fnt"},
        {"type": "Byte", "name": "opacity", "value": 99},
        {"type": "Text", "name": "string", "value": ["42", false]}]})"));
    ASSERT_NE(text, nullptr);
    // The colour's alpha of 0.5 would be an opacity of 127, yet the label ends with the 99 of its
    // "opacity" property.
    EXPECT_EQ(text->getColor(), Color3B::WHITE);
    // The failed second font only leaves a log line; the label goes on using the first.
    EXPECT_EQ(text->getBMFontFilePath(), "digits.fnt");
    EXPECT_TRUE(log.contains("Label::setBMFontFilePath: bitmap font not found or unreadable: missing.fnt"));
    EXPECT_EQ(text->getOpacity(), 99);
    EXPECT_EQ(text->getString(), "42");
}

// A suffix after the bar picks one state, by number or by name: 2 is highlighted and 3 is
// disabled. A title, font or colour without a suffix covers normal, highlighted and disabled, and
// a suffixed one takes precedence for its own state.
TEST_F(LabelButtonLoadersTest, ButtonPropertiesSetTheirStates) {
    // The only image that exists. "nowhere.png" is left out on purpose to show how a missing
    // background is handled.
    writePng("pressed.png", 80, 30);
    SceneEditorButtonControl* b = button(R"(
        {"type": "String", "name": "title", "value": ["All", false]},
        {"type": "String", "name": "title|3", "value": ["Off", false]},
        {"type": "FontTTF", "name": "fontName", "value": "Marker Felt"},
        {"type": "FloatScale", "name": "titleTTFSize|2", "value": [20, 0]},
        {"type": "Color4", "name": "fontColor", "value": [1, 0.5, 0, 1]},
        {"type": "Color4", "name": "titleColor|2", "value": [0, 0, 1, 1]},
        {"type": "Color4", "name": "labelColor|Disabled", "value": [0, 1, 0, 1]},
        {"type": "Color4", "name": "labelColor", "value": [0.5, 0.5, 0.5, 1]},
        {"type": "SpriteFrame", "name": "backgroundSpriteFrame|Highlighted", "value": "pressed.png"},
        {"type": "SpriteFrame", "name": "backgroundSpriteFrame|Selected", "value": "nowhere.png"},
        {"type": "Check", "name": "zoomOnTouchDown", "value": false},
        {"type": "IntegerLabeled", "name": "horizontalAlignment", "value": 1},
        {"type": "IntegerLabeled", "name": "verticalAlignment", "value": 1})");
    ASSERT_NE(b, nullptr);
    // What one state should show once general and state-specific properties are combined.
    struct StateCase {
        Control::State state;
        const char* title;
        Color3B color;
        float fontSize;
    };
    // For the highlighted state the text "All" comes from the general title, while blue and size
    // 20 come from the properties ending in 2. Size 12 in the other rows is the default, as no
    // general size is given.
    const StateCase cases[] = {
        {Control::State::NORMAL, "All", Color3B(255, 127, 0), 12},
        {Control::State::HIGH_LIGHTED, "All", Color3B(0, 0, 255), 20},
        {Control::State::DISABLED, "Off", Color3B(0, 255, 0), 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b->getTitleForState(c.state), c.title);
        EXPECT_EQ(b->getTitleColorForState(c.state), c.color);
        ASSERT_NE(titleOf(b, c.state), nullptr);
        EXPECT_EQ(titleOf(b, c.state)->getSystemFontName(), "Marker Felt");
        EXPECT_EQ(titleOf(b, c.state)->getSystemFontSize(), c.fontSize);
    }
    // No title property reaches the selected state: it shows the normal one's.
    EXPECT_EQ(titleOf(b, Control::State::SELECTED), titleOf(b, Control::State::NORMAL));
    // "labelColor" colours only the label shown now.
    EXPECT_EQ(b->getTitleLabel()->getColor(), Color3B(127, 127, 127));
    // The highlighted state has an image of its own, so its sprite must differ from the normal
    // one.
    EXPECT_NE(b->getBackgroundSpriteForState(Control::State::HIGH_LIGHTED),
              b->getBackgroundSpriteForState(Control::State::NORMAL));
    // The image for the selected state is missing, so that state gets no sprite of its own and
    // falls back to the normal one, with a line in the log.
    EXPECT_EQ(b->getBackgroundSpriteForState(Control::State::SELECTED),
              b->getBackgroundSpriteForState(Control::State::NORMAL));
    EXPECT_TRUE(log.contains("ERROR: SpriteFrame NULL"));
    EXPECT_FALSE(b->getZoomOnTouchDown());
    // Both alignment properties are accepted without a complaint, unlike an unknown name, which
    // would be logged.
    EXPECT_FALSE(log.containsSubstring("Alignment"));
}

// Each axis is worked out alone: take the preferred length or, if that is zero, the union of title
// and background; limit it to a nonzero maximum; then, if the title does not fit between the
// paddings, add the padding on both sides.
TEST_F(LabelButtonLoadersTest, PaddedLayoutClampsToTheMaxSizeThenMakesRoomForTheTitle) {
    struct LayoutCase {
        Size title, preferred, max;
        float horizontalPadding, verticalPadding;
        Size content;
    };
    // Second row: 150 is cut to 100, the title needs more than the 80 between the paddings, so the
    // width becomes 100 + 20 = 120, not 150 + 20. Fourth row: a height of 40 leaves 20 for a title
    // of 30, so it becomes 40 + 20 = 60.
    const LayoutCase cases[] = {
        {{150, 30}, {0, 0}, {0, 0}, 0, 0, {150, 30}},     // the union of title and background
        {{150, 30}, {0, 0}, {100, 0}, 10, 0, {120, 30}},  // clamped to 100, then 150 > 100 - 20
        {{80, 30}, {200, 0}, {0, 0}, 20, 0, {200, 30}},   // 80 fits in 200 - 40
        {{20, 30}, {50, 40}, {0, 0}, 0, 10, {50, 60}},    // 30 > 40 - 20
    };
    for (const auto& c : cases) {
        SceneEditorButtonControl* b = SceneEditorButtonControl::create();
        // The label is given fixed dimensions, so the title's size is a known number and does not
        // depend on measuring text.
        b->setTitleLabelForState(Label::createWithSystemFont("t", "Arial", 12, c.title),
                                 Control::State::NORMAL);
        b->setHorizonPadding(c.horizontalPadding);
        b->setVerticalPadding(c.verticalPadding);
        b->setPreferredSize(c.preferred);
        b->setMaxSize(c.max);
        EXPECT_EQ(b->getContentSize(), c.content) << c.title.width << " " << c.max.width;
        // The background must be stretched to the final size too, or it would not cover the
        // padding.
        EXPECT_EQ(b->getBackgroundSprite()->getContentSize(), c.content);
    }
}

TEST_F(LabelButtonLoadersTest, BlockFiresOnTouchUpInsideAndATouchShowsTheHighlightedLook) {
    // Touches reach a node through the director's view and its running scene, so both must exist
    // before the button is used.
    engine::Director::getInstance()->setOpenGLView(engine::GLView::create("test"));
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    writePng("normal.png", 60, 20);
    writePng("pressed.png", 80, 30);
    auto* owner = new ButtonOwner();
    SceneEditorButtonControl* b = button(R"(
        {"type": "Position", "name": "position", "value": [100, 100, 0, 0, 0]},
        {"type": "String", "name": "title|1", "value": ["Play", false]},
        {"type": "String", "name": "title|2", "value": ["Pressed!", false]},
        {"type": "Color4", "name": "titleColor|2", "value": [1, 0, 0, 1]},
        {"type": "SpriteFrame", "name": "backgroundSpriteFrame|Normal", "value": "normal.png"},
        {"type": "SpriteFrame", "name": "backgroundSpriteFrame|Highlighted", "value": "pressed.png"},
        {"type": "Size", "name": "preferredSize", "value": [0, 0, 0, 0]},
        {"type": "Block", "name": "block", "value": ["onTap", 2]},
        {"type": "BlockControl", "name": "seControl", "value": ["onTap", 2]})",
                                         owner);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getCallbackName(), "onTap");
    scene->addChild(b);
    // Runs one frame with the button in the scene before its normal size is recorded and the first
    // touch arrives.
    engine::Director::getInstance()->mainLoop(0.1f);
    Size normal = b->getContentSize();

    // The button's position property is (100, 100), so this touch lands on it.
    engine::Input::touchBegan(1, engine::Vec2(100, 100));
    EXPECT_TRUE(owner->events.empty());  // not on touch-down
    auto* shown = dynamic_cast<Label*>(b->getTitleLabel());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), "Pressed!");
    EXPECT_EQ(shown->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(b->getBackgroundSprite(), b->getBackgroundSpriteForState(Control::State::HIGH_LIGHTED));
    // A preferred size of zero lets the button follow its content, so the wider highlighted image
    // and longer title make it grow while pressed.
    EXPECT_GT(b->getContentSize().width, normal.width);
    engine::Input::touchEnded(1);
    // Both "block" and "seControl" name onTap for the same event, yet one tap must call it exactly
    // once.
    EXPECT_EQ(owner->events, std::vector<unsigned int>{Control::TOUCH_UP_INSIDE});
    // The label pointer taken during the press now reads the normal title, so the control changes
    // the text of the label it shows and does not swap in another.
    EXPECT_EQ(shown->getString(), "Play");

    // Lifted outside: nothing.
    engine::Input::touchBegan(1, engine::Vec2(100, 100));
    // The touch began on the button but ends far away from it, so the event count stays at 1 from
    // the earlier tap.
    engine::Input::touchEnded(1, engine::Vec2(400, 400));
    EXPECT_EQ(owner->events.size(), 1u);
    owner->release();
}

TEST_F(LabelButtonLoadersTest, TitleStylingIsDividedByTheContentScaleAndStartsFromZero) {
    // For button titles the scale divides every length: the outline 2 becomes 1, the offset (4,
    // -4) becomes (2, -2), and the blur 3 becomes 1.5, which is cut to 1.
    engine::Director::getInstance()->setContentScaleFactor(2);
    SceneEditorButtonControl* styled = button(R"(
        {"type": "String", "name": "title", "value": ["Go", false]},
        {"type": "Color4", "name": "outlineColor", "value": [1, 0, 0, 1]},
        {"type": "FloatScale", "name": "outlineWidth", "value": [2, 0]},
        {"type": "Position", "name": "shadowOffset", "value": [4, -4, 0, 0, 0]},
        {"type": "FloatScale", "name": "shadowBlurRadius", "value": [3, 0]},
        {"type": "Color4", "name": "shadowColor", "value": [0, 0, 0, 0.5]})");
    ASSERT_NE(styled, nullptr);
    Label* title = titleOf(styled, Control::State::NORMAL);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getOutlineColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(title->getOutlineSize(), 1);
    EXPECT_EQ(title->getShadowColor(), Color4B(0, 0, 0, 127));
    EXPECT_EQ(title->getShadowOffset(), Size(2, -2));
    EXPECT_EQ(title->getShadowBlurRadius(), 1);

    // Read right after the styled button and given only a title, so an outline or offset found
    // here could only be left over from the first one.
    SceneEditorButtonControl* plain =
        button(R"({"type": "String", "name": "title", "value": ["Go", false]})");
    ASSERT_NE(plain, nullptr);
    Label* plainTitle = titleOf(plain, Control::State::NORMAL);
    EXPECT_EQ(plainTitle->getOutlineColor(), Color4B(0, 0, 0, 0));
    EXPECT_EQ(plainTitle->getOutlineSize(), 0);
    EXPECT_EQ(plainTitle->getShadowOffset(), Size(0, 0));
}

// A damaged file's widths beyond an int's range (1e39 reads as infinity) become the nearest int.
TEST_F(LabelButtonLoadersTest, WidthsAndRadiiBeyondAnIntAreBounded) {
    // The outline colour has to be opaque, because a transparent one would force the width to zero
    // and hide the bound under test.
    Label* text = label(R"({"type": "Color4", "name": "outlineColor", "value": [1, 0, 0, 1]},
        {"type": "FloatScale", "name": "outlineWidth", "value": [1e39, 0]},
        {"type": "FloatScale", "name": "shadowBlurRadius", "value": [-3e9, 0]},
        {"type": "Size", "name": "dimensions", "value": [1e39, 5e9, 0, 0]})");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getOutlineSize(), INT_MAX);
    EXPECT_EQ(text->getShadowBlurRadius(), INT_MIN);
    // Dimensions are bounded by the unsigned 32-bit range instead. Its maximum, 4294967295, has no
    // exact float form and rounds up to 4294967296.
    EXPECT_EQ(text->getDimensions(), Size(4294967296.0f, 4294967296.0f));

    // The same bounds with the signs swapped: minus infinity gives INT_MIN for the outline, and
    // 3e9, above 2147483647, gives INT_MAX for the blur.
    SceneEditorButtonControl* b = button(R"({"type": "String", "name": "title", "value": ["Go", false]},
        {"type": "FloatScale", "name": "outlineWidth", "value": [-1e39, 0]},
        {"type": "FloatScale", "name": "shadowBlurRadius", "value": [3e9, 0]})");
    ASSERT_NE(b, nullptr);
    Label* title = titleOf(b, Control::State::NORMAL);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getOutlineSize(), INT_MIN);
    EXPECT_EQ(title->getShadowBlurRadius(), INT_MAX);
}

}  // namespace
