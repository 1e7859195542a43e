/*
 * Feeds small scene descriptions, written as JSON in the tests, through readRoot and checks the
 * nodes that the layer, sprite and menu loaders build from them. The loaders come from the
 * registry that the fixture makes afresh for each test, and a reader turns each record into a node
 * and then applies its properties in file order. Callbacks and members go out through the resolver
 * and assigner interfaces, which the two helper classes implement by recording what reaches them.
 * Wrong input is checked as well: the reader is expected to log a line and carry on, so several
 * tests compare the captured log along with the nodes.
 */
#include <set>
#include <typeinfo>

#include "LoaderFixture.h"
#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "scenefile/ControlButtonLoader.h"
#include "scenefile/EditBoxLoader.h"
#include "scenefile/ExtTextField.h"
#include "scenefile/LayoutBox.h"
#include "scenefile/LayoutBoxLoader.h"
#include "scenefile/ParticleSystemQuadLoader.h"
#include "scenefile/PhysicsNode.h"
#include "scenefile/PhysicsNodeLoader.h"
#include "scenefile/Scale9SpriteLoader.h"
#include "scenefile/ScrollViewLoader.h"
#include "scenefile/SliderLoader.h"
#include "scenefile/LabelBMFontLoader.h"
#include "scenefile/LabelTTFLoader.h"
#include "scenefile/LayerLoader.h"
#include "scenefile/SceneEditorButtonControl.h"
#include "scenefile/MenuLoader.h"
#include "scenefile/ScnFile.h"
#include "scenefile/SpriteLoader.h"

using engine::Color3B;

namespace {

// Gives these tests a suite name of their own. All the state they use (the registry, the current
// reader and the captured log) is inherited, and since the registry is new for each test, a loader
// registered in one of them does not show up in the next.
class LayerSpriteMenuLoadersTest : public ScnLoaderTest {};

// Receives the menu callbacks of a file read into it.
class Owner : public engine::Ref, public scenefile::ScnSelectorResolver {
public:
    // Knows a single name. For any other it answers nullptr, which is how a test gets an item
    // whose callback stays unbound.
    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref*, const char* name) override {
        return std::string(name) == "onPlay" ? scn_menu_selector(Owner::onPlay) : nullptr;
    }
    // The interface asks for this one too, but no test here binds a control event through the
    // owner.
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    // Keeps the sender's bare address without retaining it, so the list is good for comparing only
    // while the menu that holds the items is alive.
    void onPlay(engine::Ref* sender) { senders.push_back(sender); }
    std::vector<engine::Ref*> senders;
};

// A screen read as a whole scene: its own loader makes it, the file binds to it.
class TestScreen : public engine::Layer,
                   public scenefile::ScnSelectorResolver,
                   public scenefile::ScnMemberVariableAssigner,
                   public scenefile::NodeLoaderListener {
public:
    // Supplies the static create() that TestScreenLoader::createNode calls.
    ENGINE_CREATE_FUNC(TestScreen)
    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref*, const char* name) override {
        return std::string(name) == "onPlay" ? scn_menu_selector(TestScreen::onPlay) : nullptr;
    }
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    // Accepts whatever name it is offered and notes it in order of arrival, so a test can compare
    // names, nodes and sequence in one step.
    bool onAssignScnMemberVariable(engine::Ref*, const char* name, engine::Node* node) override {
        members.emplace_back(name, node);
        return true;
    }
    // Notes how many children the screen has at the moment of the call, not which node was loaded.
    // A call made too early would thus leave a smaller number, and a repeated call a second entry.
    void onNodeLoaded(engine::Node*, scenefile::NodeLoader*) override {
        loadedWithChildren.push_back(getChildrenCount());
    }
    void onPlay(engine::Ref* sender) { plays.push_back(sender); }

    // Unretained node pointers; they stay valid as long as the nodes remain in the screen's tree.
    std::vector<std::pair<std::string, engine::Node*>> members;
    std::vector<ssize_t> loadedWithChildren;
    std::vector<engine::Ref*> plays;
};

// Derives from LayerLoader and replaces just the creation of the node, so the layer switches of
// the file are still handled by the inherited code.
class TestScreenLoader : public scenefile::LayerLoader {
public:
    // The creating reference is handed to the autorelease pool. The registry has to take its own,
    // or the loader would go when the pool is cleared.
    static TestScreenLoader* loader() {
        auto* l = new TestScreenLoader();
        l->autorelease();
        return l;
    }

protected:
    // Uses neither the parent nor the reader. What matters is the dynamic type of the result,
    // because the reader finds the resolver, assigner and listener on the root node itself.
    engine::Node* createNode(engine::Node*, scenefile::ScnReader*) override { return TestScreen::create(); }
};

// Channels arrive as floats and become bytes by multiplying with 255 and dropping the fraction, so
// 0.5 gives 127.5 and then 127, not 128.
TEST_F(LayerSpriteMenuLoadersTest, ColourLayerTakesColourAndOpacityAsClampedBytes) {
    struct ColourCase {
        const char* rgba;
        Color3B color;
        int opacity;
    };
    // Second row: 0.999 gives 254.745 and so 254, 0.25 gives 63.75 and so 63, 0.75 gives 191.25
    // and so 191. A loader that rounded would give 255 and 64 for the first two.
    const ColourCase cases[] = {
        {"[1.0, 0.5, 0.0, 0.5]", Color3B(255, 127, 0), 127},
        {"[0.999, 0.25, 0.75, 1.0]", Color3B(254, 63, 191), 255},
        // Out of range: clamped, not wrapped.
        {"[2.0, -1.0, 1.5, -0.5]", Color3B(255, 0, 255), 0},
    };
    // The colour text is spliced into the record and also attached to each check, so a failure
    // names its case. A failed ASSERT leaves the whole test, not just this round.
    for (const auto& c : cases) {
        auto* layer = dynamic_cast<engine::LayerColor*>(readRoot(
            std::string(
                R"({"class": "SELayerColor", "properties": [{"type": "Color4", "name": "color", "value": )") +
            c.rgba + "}]}"));
        ASSERT_NE(layer, nullptr) << c.rgba;
        EXPECT_EQ(layer->getColor(), c.color) << c.rgba;
        EXPECT_EQ(layer->getOpacity(), c.opacity) << c.rgba;
    }

    // Properties are applied in the order of the file: the colour's alpha of 1 first sets the
    // opacity to 255, then the Byte property replaces it with 42. With the two swapped, the colour
    // would win.
    auto* layer = dynamic_cast<engine::LayerColor*>(readRoot(R"({"class": "SENodeColor", "properties": [
        {"type": "Color4", "name": "color", "value": [1, 1, 1, 1]},
        {"type": "Byte", "name": "opacity", "value": 42},
        {"type": "BlendFunc", "name": "blendFunc", "value": [770, 1]}]})"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getOpacity(), 42);
    // The pair is taken over unchanged, the first number as source and the second as destination.
    EXPECT_EQ(layer->getBlendFunc().src, 770u);
    EXPECT_EQ(layer->getBlendFunc().dst, 1u);
}

// The file's startColor ends up as the node's end colour and the other way round, and each colour
// takes its alpha along. The separate startOpacity and endOpacity properties are not swapped.
TEST_F(LayerSpriteMenuLoadersTest, GradientColoursCrossOverWhileOpacitiesGoStraight) {
    // Both class names must behave alike, so the same record is read once under each.
    for (const char* cls : {"SELayerGradient", "SENodeGradient"}) {
        auto* gradient = dynamic_cast<engine::LayerGradient*>(readRoot(std::string(R"({"class": ")") + cls +
                                                                       R"(", "properties": [
            {"type": "Color4", "name": "startColor", "value": [1, 0, 0, 0.5]},
            {"type": "Color4", "name": "endColor", "value": [0, 0, 1, 1]},
            {"type": "Point", "name": "vector", "value": [0.5, -1]},
            {"type": "BlendFunc", "name": "blendFunc", "value": [1, 1]}]})"));
        ASSERT_NE(gradient, nullptr) << cls;
        // Traced: startColor [1, 0, 0, 0.5] becomes end colour (255, 0, 0) with end opacity 127,
        // and endColor [0, 0, 1, 1] becomes start colour (0, 0, 255) with start opacity 255.
        EXPECT_EQ(gradient->getStartColor(), Color3B(0, 0, 255)) << cls;
        EXPECT_EQ(gradient->getEndColor(), Color3B(255, 0, 0)) << cls;
        EXPECT_EQ(gradient->getStartOpacity(), 255) << cls;
        EXPECT_EQ(gradient->getEndOpacity(), 127) << cls;
        EXPECT_EQ(gradient->getVector(), engine::Vec2(0.5f, -1)) << cls;
        EXPECT_EQ(gradient->getBlendFunc().dst, 1u) << cls;
    }
    // Read without any colours, so that no alpha can hide where the two bytes go: 10 stays at the
    // start and 20 at the end.
    auto* gradient =
        dynamic_cast<engine::LayerGradient*>(readRoot(R"({"class": "SELayerGradient", "properties": [
        {"type": "Byte", "name": "startOpacity", "value": 10},
        {"type": "Byte", "name": "endOpacity", "value": 20}]})"));
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->getStartOpacity(), 10);
    EXPECT_EQ(gradient->getEndOpacity(), 20);
}

// Three outcomes for a switch: touch and accelerometer are applied, keyboard and mouse are
// reported in the log and dropped, and a name the layer loader does not know is kept aside as a
// custom property. None of them ends the read.
TEST_F(LayerSpriteMenuLoadersTest, LayerSwitchesAndUnsupportedOnes) {
    auto* layer = dynamic_cast<engine::Layer*>(readRoot(R"({"class": "SELayer", "properties": [
        {"type": "Check", "name": "isTouchEnabled", "value": true},
        {"type": "Check", "name": "isAccelerometerEnabled", "value": true},
        {"type": "Check", "name": "isKeyboardEnabled", "value": true},
        {"type": "Check", "name": "isMouseEnabled", "value": true},
        {"type": "Check", "name": "visible", "value": false},
        {"type": "Check", "name": "enabled", "value": false}]})"));
    ASSERT_NE(layer, nullptr);
    // Compares the exact type. The cast above would also accept a class derived from Layer, so it
    // could not show that the plain layer was made.
    EXPECT_EQ(typeid(*layer), typeid(engine::Layer));
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(layer->isAccelerometerEnabled());
    // The file asked for true, so this shows that the unsupported switch had no effect beyond its
    // log line.
    EXPECT_FALSE(layer->isKeypadEnabled());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(log.contains("The property 'isKeyboardEnabled' is not supported!"));
    EXPECT_TRUE(log.contains("The property 'isMouseEnabled' is not supported!"));
    // Names the layer does not know end as custom properties of the base loader.
    const auto& custom = library->getNodeLoader("SELayer")->getCustomProperties();
    // The entry is held by the loader, not by the node, so it has to be looked at before the same
    // loader reads another node. The count is asserted first because at() throws on a missing key.
    ASSERT_EQ(custom.count("enabled"), 1u);
    EXPECT_FALSE(custom.at("enabled").asBool());

    // The colour layers and menus share the switches.
    auto* colour = dynamic_cast<engine::LayerColor*>(readRoot(R"({"class": "SELayerColor", "properties": [
        {"type": "Check", "name": "isTouchEnabled", "value": true}]})"));
    // LayerColor is made by a different loader from the plain layer, so the switch has to be
    // handled there as well.
    ASSERT_NE(colour, nullptr);
    EXPECT_TRUE(colour->isTouchEnabled());
    auto* menu = dynamic_cast<engine::Menu*>(readRoot(R"({"class": "SEMenu", "properties": [
        {"type": "Check", "name": "isTouchEnabled", "value": false},
        {"type": "Check", "name": "isKeyboardEnabled", "value": false}]})"));
    ASSERT_NE(menu, nullptr);
    // On a menu the touch switch acts on the enabled state, which is why isEnabled is checked here
    // instead of isTouchEnabled.
    EXPECT_FALSE(menu->isEnabled());
}

// Covers the three ways a frame name can turn out: an image file, a name in the frame cache, and a
// name that leads to nothing.
TEST_F(LayerSpriteMenuLoadersTest, SpriteFramesFlipColourAndOpacity) {
    writePng("hero.png", 40, 30);
    writePng("sheet.png", 64, 64);
    // The frame covers a 16 by 8 part of the 64 by 64 image. The sprite's size can therefore tell
    // whether the frame or the whole image was used.
    auto* sheet = engine::SpriteFrame::create("sheet.png", engine::Rect(0, 0, 16, 8));
    ASSERT_NE(sheet, nullptr);
    // Has to happen before the read: no file is called "star", so the name can be found through
    // the cache alone.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(sheet, "star");

    auto* root = readRoot(R"({"class": "SENode", "children": [
        {"class": "SESprite", "properties": [
            {"type": "SpriteFrame", "name": "spriteFrame", "value": "hero.png"},
            {"type": "Flip", "name": "flip", "value": [true, false]},
            {"type": "Color4", "name": "color", "value": [1, 0.5, 0, 0]},
            {"type": "BlendFunc", "name": "blendFunc", "value": [770, 771]}]},
        {"class": "SESprite", "properties": [
            {"type": "SpriteFrame", "name": "spriteFrame", "value": "star"},
            {"type": "Byte", "name": "opacity", "value": 100}]},
        {"class": "SESprite", "properties": [
            {"type": "SpriteFrame", "name": "spriteFrame", "value": "nowhere.png"}]}]})");
    ASSERT_NE(root, nullptr);
    // The sprite with the unknown frame counts too. Losing a picture must not shift the positions
    // of its siblings.
    ASSERT_EQ(root->getChildrenCount(), 3);
    auto* hero = dynamic_cast<engine::Sprite*>(root->getChildren().at(0));
    auto* star = dynamic_cast<engine::Sprite*>(root->getChildren().at(1));
    auto* none = dynamic_cast<engine::Sprite*>(root->getChildren().at(2));
    // Checks all three casts at once, since each pointer is dereferenced below.
    ASSERT_TRUE(hero && star && none);

    // The size comes from the width and height that writePng put into the image header.
    EXPECT_EQ(hero->getContentSize(), engine::Size(40, 30));
    EXPECT_TRUE(hero->isFlippedX());
    EXPECT_FALSE(hero->isFlippedY());
    EXPECT_EQ(hero->getColor(), Color3B(255, 127, 0));
    EXPECT_EQ(hero->getOpacity(), 255);  // the colour's alpha is not used
    EXPECT_EQ(hero->getBlendFunc().src, 770u);

    EXPECT_EQ(star->getContentSize(), engine::Size(16, 8));
    EXPECT_EQ(star->getOpacity(), 100);

    // The sprite exists but is bare: no texture, an empty size, and one line in the log to say
    // why.
    EXPECT_EQ(none->getTexture(), nullptr);
    EXPECT_EQ(none->getContentSize(), engine::Size(0, 0));
    EXPECT_TRUE(log.contains("ERROR: SpriteFrame NULL"));
}

// The first item has a callback and one frame that cannot be found, the second is switched off and
// lacks a normal frame, and the third names a callback that the owner does not know.
TEST_F(LayerSpriteMenuLoadersTest, MenuItemsTakeFramesCallbackAndEnabledSwitch) {
    writePng("button.png", 50, 20);
    writePng("pressed.png", 52, 22);
    auto* owner = new Owner();
    // The guard must take its reference before release() gives up the one from new. In the
    // opposite order the owner would be destroyed at once.
    engine::RefGuard keepOwner(owner);
    owner->release();
    auto* menu = dynamic_cast<engine::Menu*>(readRoot(R"({"class": "SEMenu", "children": [
        {"class": "SEMenuItemImage", "properties": [
            {"type": "SpriteFrame", "name": "normalSpriteFrame", "value": "button.png"},
            {"type": "SpriteFrame", "name": "selectedSpriteFrame", "value": "missing.png"},
            {"type": "SpriteFrame", "name": "disabledSpriteFrame", "value": "pressed.png"},
            {"type": "Block", "name": "block", "value": ["onPlay", 2]}]},
        {"class": "SEMenuItemImage", "properties": [
            {"type": "SpriteFrame", "name": "selectedSpriteFrame", "value": "pressed.png"},
            {"type": "Block", "name": "block", "value": ["onPlay", 2]},
            {"type": "Check", "name": "isEnabled", "value": false}]},
        {"class": "SEMenuItemImage", "properties": [
            {"type": "Block", "name": "block", "value": ["onQuit", 2]}]}]})",
                                                      owner));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 3);
    auto* play = dynamic_cast<engine::MenuItemImage*>(menu->getChildren().at(0));
    auto* disabled = dynamic_cast<engine::MenuItemImage*>(menu->getChildren().at(1));
    auto* unbound = dynamic_cast<engine::MenuItemImage*>(menu->getChildren().at(2));
    ASSERT_TRUE(play && disabled && unbound);

    // "missing.png" leaves the selected image null while the normal and disabled ones are set.
    // Unlike a sprite, a menu item does not report the lost frame, as the log check below shows.
    ASSERT_NE(play->getNormalImage(), nullptr);
    EXPECT_EQ(play->getContentSize(), engine::Size(50, 20));
    EXPECT_EQ(play->getSelectedImage(), nullptr);
    ASSERT_NE(play->getDisabledImage(), nullptr);
    EXPECT_EQ(play->getDisabledImage()->getContentSize(), engine::Size(52, 22));
    EXPECT_FALSE(log.contains("ERROR: SpriteFrame NULL"));

    // An item without a normal frame is still built, and its selected image is kept.
    EXPECT_EQ(disabled->getNormalImage(), nullptr);
    EXPECT_NE(disabled->getSelectedImage(), nullptr);
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(play->isEnabled());

    // All three are activated, yet one call may arrive: the second item is switched off and the
    // third has no handler. The size is asserted before the first entry is read.
    play->activate();
    disabled->activate();
    unbound->activate();
    ASSERT_EQ(owner->senders.size(), 1u);
    EXPECT_EQ(owner->senders[0], play);
    EXPECT_TRUE(log.contains("Skipping selector 'onQuit' since no ScnSelectorResolver is present."));
    // The bound name stays on the item; an unbound one leaves none.
    EXPECT_EQ(play->getCallbackName(), "onPlay");
    EXPECT_EQ(unbound->getCallbackName(), "");
}

// Checks exact types for each registered name, and that no two names share a loader object, even
// where they share a loader class, as "SELayerColor" and "SENodeColor" do. Loaders hold the custom
// properties of the node being read, so a shared object would mix two names.
TEST_F(LayerSpriteMenuLoadersTest, EveryNameHasItsOwnLoaderInEveryRegistry) {
    struct Registration {
        const char* className;
        // Held by reference because a type_info cannot be copied. The objects that typeid names
        // live until the program ends.
        const std::type_info& loader;
        const std::type_info& node;
    };
    const Registration registrations[] = {
        {"SENode", typeid(scenefile::NodeLoader), typeid(engine::Node)},
        {"SELayer", typeid(scenefile::LayerLoader), typeid(engine::Layer)},
        {"SELayerColor", typeid(scenefile::LayerColorLoader), typeid(engine::LayerColor)},
        {"SELayerGradient", typeid(scenefile::LayerGradientLoader), typeid(engine::LayerGradient)},
        {"SESprite", typeid(scenefile::SpriteLoader), typeid(engine::Sprite)},
        {"SELabelBMFont", typeid(scenefile::LabelBMFontLoader), typeid(engine::Label)},
        {"SELabelTTF", typeid(scenefile::LabelTTFLoader), typeid(engine::Label)},
        {"SESprite9Slice", typeid(scenefile::Scale9SpriteLoader), typeid(engine::Scale9Sprite)},
        {"SEScrollView", typeid(scenefile::ScrollViewLoader), typeid(engine::ScrollView)},
        {"ScnFile", typeid(scenefile::ScnFileLoader), typeid(scenefile::ScnFile)},
        {"SEMenu", typeid(scenefile::MenuLoader), typeid(engine::Menu)},
        {"SEMenuItemImage", typeid(scenefile::MenuItemImageLoader), typeid(engine::MenuItemImage)},
        {"SEControlButton", typeid(scenefile::ControlButtonLoader), typeid(scenefile::SceneEditorButtonControl)},
        {"SEParticleSystemQuad", typeid(scenefile::ParticleSystemQuadLoader), typeid(engine::ParticleSystemQuad)},
        {"SEParticleSystem", typeid(scenefile::ParticleSystemQuadLoader), typeid(engine::ParticleSystemQuad)},
        {"SENodeGradient", typeid(scenefile::LayerGradientLoader), typeid(engine::LayerGradient)},
        {"SENodeColor", typeid(scenefile::LayerColorLoader), typeid(engine::LayerColor)},
        {"SEButton", typeid(scenefile::ControlButtonLoader), typeid(scenefile::SceneEditorButtonControl)},
        {"SEPhysicsNode", typeid(scenefile::PhysicsNodeLoader), typeid(PhysicsNode)},
        {"SELayoutBox", typeid(scenefile::LayoutBoxLoader), typeid(LayoutBox)},
        {"SESlider", typeid(scenefile::SliderLoader), typeid(engine::ControlSlider)},
        {"SETextField", typeid(scenefile::EditBoxLoader), typeid(scenefile::ExtTextField)},
    };
    // Guards the table itself: a row that is lost or added by accident fails here instead of
    // quietly changing what is covered.
    EXPECT_EQ(std::size(registrations), 22u);
    auto* shared = scenefile::NodeLoaderLibrary::getInstance();
    // Collects loaders from both registries, so a pointer that turns up twice within one registry
    // or across the two makes insert report false. All rows passing means 44 different objects.
    std::set<scenefile::NodeLoader*> seen;
    for (const auto& r : registrations) {
        scenefile::NodeLoader* loader = library->getNodeLoader(r.className);
        ASSERT_NE(loader, nullptr) << r.className;
        EXPECT_EQ(typeid(*loader), r.loader) << r.className;
        EXPECT_TRUE(seen.insert(loader).second) << r.className << " shares its loader";
        EXPECT_TRUE(seen.insert(shared->getNodeLoader(r.className)).second) << r.className << " shared";
        // A record with nothing but a class, which also shows that each loader can build its node
        // without any properties.
        engine::Node* node = readRoot(std::string(R"({"class": ")") + r.className + "\"}");
        ASSERT_NE(node, nullptr) << r.className;
        EXPECT_EQ(typeid(*node), r.node) << r.className;
    }
    // A name that is not registered gives null; there is no fallback to the plain node loader.
    EXPECT_EQ(library->getNodeLoader("SELabel"), nullptr);
}

// The screen is its own target: the members and the callback use target 1, the root of the file,
// so the read needs no owner.
TEST_F(LayerSpriteMenuLoadersTest, AScreensOwnLoaderGetsTheLayerSwitchesAndTheFilesBindings) {
    writePng("play.png", 60, 30);
    // Must come before the read, since the class name is looked up when the root record is
    // reached.
    library->registerNodeLoader("TestScreen", TestScreenLoader::loader());
    auto* screen = dynamic_cast<TestScreen*>(readRoot(R"({"class": "TestScreen", "properties": [
            {"type": "Check", "name": "isTouchEnabled", "value": true},
            {"type": "Check", "name": "isKeyboardEnabled", "value": true}],
        "children": [
          {"class": "SESprite", "member": {"type": 1, "name": "hero"}},
          {"class": "SEMenu", "children": [
            {"class": "SEMenuItemImage", "member": {"type": 1, "name": "playButton"}, "properties": [
              {"type": "SpriteFrame", "name": "normalSpriteFrame", "value": "play.png"},
              {"type": "Block", "name": "block", "value": ["onPlay", 1]}]}]}]})"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_FALSE(screen->isKeypadEnabled());
    EXPECT_TRUE(log.contains("The property 'isKeyboardEnabled' is not supported!"));

    ASSERT_EQ(screen->getChildrenCount(), 2);
    // Counts are asserted before each indexed access, so a missing child ends the test with a
    // message instead of an access out of range.
    engine::Node* menu = screen->getChildren().at(1);
    ASSERT_EQ(menu->getChildrenCount(), 1);
    auto* play = dynamic_cast<engine::MenuItemImage*>(menu->getChildren().at(0));
    ASSERT_NE(play, nullptr);
    // The expected order is that of the document: the sprite comes first, then the item inside the
    // menu. Comparing addresses shows that the very nodes in the tree were handed over.
    const std::vector<std::pair<std::string, engine::Node*>> members = {{"hero", screen->getChildren().at(0)},
                                                                        {"playButton", play}};
    EXPECT_EQ(screen->members, members);
    // Told once, after all of its children were read.
    EXPECT_EQ(screen->loadedWithChildren, std::vector<ssize_t>{2});

    // The callback was resolved by the screen, so activating the item calls the screen with the
    // item as sender.
    play->activate();
    EXPECT_EQ(screen->plays, std::vector<engine::Ref*>{play});
}

}  // namespace
