/*
 * Feeds JSON property lists through the scene reader and compares what its handlers receive with
 * the expected text. A recording loader turns handler calls into lines, and the fixture registers
 * it, reads one root node with the given properties and returns the lines in call order. Property
 * values follow one another in the byte stream, so a value read with the wrong length spoils what
 * comes after it, which the ordered comparison then shows. Separate tests cover callback binding,
 * type codes that have no encoding, and animations found through a property list file.
 */
#include <fstream>
#include <sstream>

#include "LoaderFixture.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"

using scenefile::BlockControlData;
using scenefile::BlockData;
using scenefile::ScnReader;

namespace {

// Writes down every value a handler receives, as "Type name value".
class RecordingLoader : public scenefile::NodeLoader {
public:
    // The reference from new goes to the autorelease pool, so a caller that wants to keep the
    // loader must have it retained, here by registering it with the library.
    static RecordingLoader* loader(bool control) {
        auto* l = new RecordingLoader();
        l->_control = control;
        l->autorelease();
        return l;
    }
    // Lines in the order of the handler calls, closed by "done". The list is never cleared, so a
    // test that needs a clean list needs a new loader.
    std::vector<std::string> records;

protected:
    // Changes what the reader does with type code 21: when this is true, the property arrives as
    // BlockControl instead of Block.
    bool isControlLoader() const override { return _control; }

    // Joins the parts with single spaces through a fold expression. Streams print a bool as a
    // digit, so record("Flip", "fl", true, false) stores "Flip fl 1 0".
    template <class... Parts>
    void record(const char* type, const char* name, const Parts&... parts) {
        // Default stream formatting keeps six significant digits, so the float values used in the
        // tests are short ones that print exactly, such as 0.25.
        std::ostringstream out;
        out << type << ' ' << name;
        ((out << ' ' << parts), ...);
        records.push_back(out.str());
    }
    // Puts a comma and no space between the numbers, so that a pair counts as one part of a
    // record: 1.5 and -2 give "1.5,-2".
    static std::string pair(float a, float b) {
        std::ostringstream out;
        out << a << ',' << b;
        return out.str();
    }
    static std::string colour(const engine::Color4F& c) { return pair(c.r, c.g) + ',' + pair(c.b, c.a); }

    using Node = engine::Node;
    void onHandlePropTypePoint(Node*, Node*, const char* n, engine::Vec2 v, ScnReader*) override {
        record("Point", n, pair(v.x, v.y));
    }
    void onHandlePropTypePointLock(Node*, Node*, const char* n, engine::Vec2 v, ScnReader*) override {
        record("PointLock", n, pair(v.x, v.y));
    }
    void onHandlePropTypeFloat(Node*, Node*, const char* n, float v, ScnReader*) override {
        record("Float", n, v);
    }
    void onHandlePropTypeDegrees(Node*, Node*, const char* n, float v, ScnReader*) override {
        record("Degrees", n, v);
    }
    void onHandlePropTypeFloatScale(Node*, Node*, const char* n, float v, ScnReader*) override {
        record("FloatScale", n, v);
    }
    void onHandlePropTypeInteger(Node*, Node*, const char* n, int v, ScnReader*) override {
        record("Integer", n, v);
    }
    void onHandlePropTypeIntegerLabeled(Node*, Node*, const char* n, int v, ScnReader*) override {
        record("IntegerLabeled", n, v);
    }
    // The value is a pointer to two floats. Both are turned into text during the call, so the
    // pointer is not kept.
    void onHandlePropTypeFloatVar(Node*, Node*, const char* n, float* v, ScnReader*) override {
        record("FloatVar", n, pair(v[0], v[1]));
    }
    void onHandlePropTypeFloatXY(Node*, Node*, const char* n, float* v, ScnReader*) override {
        record("FloatXY", n, pair(v[0], v[1]));
    }
    void onHandlePropTypeCheck(Node*, Node*, const char* n, bool v, ScnReader*) override {
        record("Check", n, v);
    }
    // An address differs from run to run, so the record says only whether there was a frame.
    // Textures, animations and blocks are recorded in the same way.
    void onHandlePropTypeSpriteFrame(Node*, Node*, const char* n, engine::SpriteFrame* v,
                                     ScnReader*) override {
        record("SpriteFrame", n, v ? "frame" : "none");
    }
    void onHandlePropTypeTexture(Node*, Node*, const char* n, engine::Texture2D* v, ScnReader*) override {
        record("Texture", n, v ? "texture" : "none");
    }
    void onHandlePropTypeAnimation(Node*, Node*, const char* n, engine::Animation* v, ScnReader*) override {
        record("Animation", n, v ? "animation" : "none");
    }
    void onHandlePropTypeByte(Node*, Node*, const char* n, unsigned char v, ScnReader*) override {
        // Without the cast the stream would write an unsigned char as a character, and 200 would
        // not appear as "200".
        record("Byte", n, int(v));
    }
    void onHandlePropTypeColor4(Node*, Node*, const char* n, engine::Color4F v, ScnReader*) override {
        record("Color4", n, colour(v));
    }
    // Two colours lie behind the pointer, eight floats in total. They become two parts, so a space
    // separates the colours and commas separate the components.
    void onHandlePropTypeColor4FVar(Node*, Node*, const char* n, engine::Color4F* v, ScnReader*) override {
        record("Color4FVar", n, colour(v[0]), colour(v[1]));
    }
    void onHandlePropTypeFlip(Node*, Node*, const char* n, bool* v, ScnReader*) override {
        record("Flip", n, v[0], v[1]);
    }
    void onHandlePropTypeBlendFunc(Node*, Node*, const char* n, engine::BlendFunc v, ScnReader*) override {
        record("BlendFunc", n, v.src, v.dst);
    }
    // The brackets keep an empty string visible: it is recorded as "[]" instead of leaving a
    // trailing space.
    void onHandlePropTypeFntFile(Node*, Node*, const char* n, const char* v, ScnReader*) override {
        record("FntFile", n, '[' + std::string(v) + ']');
    }
    void onHandlePropTypeString(Node*, Node*, const char* n, const char* v, ScnReader*) override {
        record("String", n, '[' + std::string(v) + ']');
    }
    void onHandlePropTypeText(Node*, Node*, const char* n, const char* v, ScnReader*) override {
        record("Text", n, '[' + std::string(v) + ']');
    }
    void onHandlePropTypeFontTTF(Node*, Node*, const char* n, const char* v, ScnReader*) override {
        record("FontTTF", n, '[' + std::string(v) + ']');
    }
    void onHandlePropTypeBlock(Node*, Node*, const char* n, BlockData* v, ScnReader*) override {
        record("Block", n, v ? "bound" : "none");
    }
    // Unlike the Block handler, this one uses the pointer without a null check: it relies on the
    // reader calling it only for a callback that was bound.
    void onHandlePropTypeBlockControl(Node*, Node*, const char* n, BlockControlData* v, ScnReader*) override {
        record("BlockControl", n, v->controlEvents);
    }
    // Marks the end of the node's properties. A record after "done", or a list without it, would
    // fail the comparison.
    void onDone(Node*, Node*, ScnReader*) override { records.push_back("done"); }

private:
    bool _control = false;
};

// Answers the selectors "tap" (menu and control) for whatever target it is asked about.
class TapResolver : public engine::Ref, public scenefile::ScnSelectorResolver {
public:
    // Ignores the target and goes by the name alone. Null tells the reader that the name is
    // unknown here.
    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref*, const char* name) override {
        return std::string(name) == "tap" ? scn_menu_selector(TapResolver::onMenu) : nullptr;
    }
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref*, const char* name) override {
        return std::string(name) == "tap" ? scn_control_selector(TapResolver::onControl) : nullptr;
    }
    // The bodies stay empty because these tests look at whether a callback was bound and never
    // call it.
    void onMenu(engine::Ref*) {}
    void onControl(engine::Ref*, unsigned int) {}
};

class PropertyEncodingsTest : public ScnLoaderTest {
protected:
    // The records of a "Rec" (or control "RecControl") root with these properties.
    std::vector<std::string> recordsOf(const std::string& properties, bool control = false,
                                       engine::Ref* owner = nullptr) {
        // A fresh recorder for the call, so records of an earlier read cannot mix with the new
        // ones.
        auto* recorder = RecordingLoader::loader(control);
        const char* cls = control ? "RecControl" : "Rec";
        library->registerNodeLoader(cls, recorder);
        engine::Node* root = readRoot(
            std::string(R"({"class": ")") + cls + R"(", "properties": [)" + properties + "]}", owner);
        // A fatal ASSERT works only in a function that returns void, so a failed read is reported
        // here and the records gathered so far are still returned.
        EXPECT_NE(root, nullptr) << properties;
        // Takes the list from the loader the library holds under this name. The cast holds because
        // a RecordingLoader was registered under it a few lines above.
        return static_cast<RecordingLoader*>(library->getNodeLoader(cls))->records;
    }
};

// Reads the whole table as the properties of a single node, so the cases also test that one value
// ends exactly where the next begins.
TEST_F(PropertyEncodingsTest, EveryTypeCodeReadsItsBytesAndHandsOverItsValue) {
    struct EncodingCase {
        const char* property;
        const char* record;  // null: read, but no handler runs
    };
    // A type may be given by number: 31 reaches the same handler as Integer, and 28 the same as
    // Color4. The second number of a FloatScale is read but not handed over, so [2, 300] is
    // recorded as 2. A Text marked true is looked up as a key, and an unknown key gives an empty
    // string. With target 0 a Block still reaches its handler with null, while a BlockControl
    // reaches none.
    const EncodingCase cases[] = {
        {R"({"type": "Point", "name": "p", "value": [1.5, -2]})", "Point p 1.5,-2"},
        {R"({"type": "PointLock", "name": "pl", "value": [3, 4]})", "PointLock pl 3,4"},
        {R"({"type": "Degrees", "name": "d", "value": 370})", "Degrees d 370"},
        {R"({"type": "Integer", "name": "i6", "value": -7})", "Integer i6 -7"},
        {R"({"type": 31, "name": "i31", "value": 100000})", "Integer i31 100000"},
        {R"({"type": "IntegerLabeled", "name": "il", "value": -3})", "IntegerLabeled il -3"},
        {R"({"type": "Float", "name": "f", "value": 0.25})", "Float f 0.25"},
        {R"({"type": "FloatVar", "name": "fv", "value": [5, 0.5]})", "FloatVar fv 5,0.5"},
        {R"({"type": "FloatScale", "name": "fs0", "value": [1.5, 0]})", "FloatScale fs0 1.5"},
        {R"({"type": "FloatScale", "name": "fs1", "value": [1.5, 1]})", "FloatScale fs1 1.5"},
        {R"({"type": "FloatScale", "name": "fs300", "value": [2, 300]})", "FloatScale fs300 2"},
        {R"({"type": "FloatXY", "name": "xy", "value": [7, 8]})", "FloatXY xy 7,8"},
        {R"({"type": "Check", "name": "c", "value": true})", "Check c 1"},
        {R"({"type": "Byte", "name": "b", "value": 200})", "Byte b 200"},
        // Colours arrive as read, never multiplied by 255.
        {R"({"type": "Color4", "name": "c13", "value": [1, 0.5, 0, 1]})", "Color4 c13 1,0.5,0,1"},
        {R"({"type": 28, "name": "c28", "value": [0.25, 0, 1, 0.5]})", "Color4 c28 0.25,0,1,0.5"},
        {R"({"type": "Color4FVar", "name": "cv", "value": [1, 0, 0, 1, 0.5, 0.5, 0, 0]})",
         "Color4FVar cv 1,0,0,1 0.5,0.5,0,0"},
        {R"({"type": "Flip", "name": "fl", "value": [true, false]})", "Flip fl 1 0"},
        {R"({"type": "BlendFunc", "name": "bf", "value": [770, 771]})", "BlendFunc bf 770 771"},
        {R"({"type": "FntFile", "name": "fnt", "value": "fonts/a.fnt"})", "FntFile fnt [fonts/a.fnt]"},
        {R"({"type": "Text", "name": "t", "value": ["hello", false]})", "Text t [hello]"},
        {R"({"type": "Text", "name": "tl", "value": ["no_such_key", true]})", "Text tl []"},
        {R"({"type": "String", "name": "s", "value": ["plain", false]})", "String s [plain]"},
        {R"({"type": "FontTTF", "name": "ttf", "value": "fonts/b.ttf"})", "FontTTF ttf [fonts/b.ttf]"},
        {R"({"type": "SpriteFrame", "name": "sf", "value": ""})", "SpriteFrame sf none"},
        {R"({"type": "Texture", "name": "tx", "value": ""})", "Texture tx none"},
        {R"({"type": "Texture", "name": "tx2", "value": "absent.png"})", "Texture tx2 none"},
        {R"({"type": "Animation", "name": "an", "value": ["dir/anims.plist", "dir/walk"]})",
         "Animation an none"},
        {R"({"type": "Block", "name": "blk0", "value": ["tap", 0]})", "Block blk0 none"},
        {R"({"type": 29, "name": "ref", "value": 300})", nullptr},
        {R"({"type": 30, "name": "fc", "value": [1.5, true]})", nullptr},
        {R"({"type": "BlockControl", "name": "bc0", "value": ["tap", 0]})", nullptr},
    };
    // Each case ends with a comma, which is valid only because another property is added after the
    // loop.
    std::string properties;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        properties += std::string(c.property) + ",\n";
        // A case with a null record adds nothing to the expected list, but its bytes must still be
        // consumed or the following records would differ.
        if (c.record) expected.push_back(c.record);
    }
    // A last value proves that nothing before it was read out of step.
    properties += R"({"type": "Float", "name": "last", "value": 9.5})";
    expected.push_back("Float last 9.5");
    expected.push_back("done");
    // Comparing whole lists also catches a handler that runs once too often, such as one for the
    // cases without a record.
    EXPECT_EQ(recordsOf(properties), expected);
    EXPECT_FALSE(log.containsSubstring("Cannot read"));
}

// Reads the same four properties with both kinds of loader, so any difference in the records comes
// from isControlLoader alone.
TEST_F(PropertyEncodingsTest, CallbackCodesDependOnTheLoaderKind) {
    // The guard holds a reference of its own, so giving back the one from new leaves the guard as
    // the sole holder. The owner then outlives both reads and is freed when the test ends, on an
    // early return too.
    auto* owner = new TapResolver();
    engine::RefGuard keep(owner);
    owner->release();
    // Target 2 sends the lookup to the owner, which is the only resolver in this test. It knows
    // "tap" but not "other", so each code is tried once bound and once unbound.
    const std::string callbacks = R"(
        {"type": "Block", "name": "b21", "value": ["tap", 2]},
        {"type": "Block", "name": "b21none", "value": ["other", 2]},
        {"type": "BlockControl", "name": "b25", "value": ["tap", 2]},
        {"type": "BlockControl", "name": "b25none", "value": ["other", 2]})";
    // A menu-like loader meets code 21 as Block, also with nothing bound; code 25 only when bound.
    EXPECT_EQ(
        recordsOf(callbacks, false, owner),
        (std::vector<std::string>{"Block b21 bound", "Block b21none none", "BlockControl b25 0", "done"}));
    // A control loader reads code 21 as BlockControl, and only a bound one reaches its handler.
    EXPECT_EQ(recordsOf(callbacks, true, owner),
              (std::vector<std::string>{"BlockControl b21 0", "BlockControl b25 0", "done"}));
    // The same message is logged when a resolver is present but answers null for the name, as the
    // owner does here.
    EXPECT_TRUE(log.contains("Skipping selector 'other' since no ScnSelectorResolver is present."));
}

// An unknown code says nothing about how many bytes its value takes, so the reader has no way to
// find the next property and must give up on the file.
TEST_F(PropertyEncodingsTest, ATypeCodeWithoutEncodingEndsTheWholeRead) {
    library->registerNodeLoader("Rec", RecordingLoader::loader(false));
    for (int code : {32, 127, 1000}) {
        // Clears the lines of the previous code, so the checks on the last line and on the missing
        // line concern this read only.
        log.clear();
        // The odd property sits in a child. A null root therefore shows that the failure reaches
        // the top instead of costing just that child.
        engine::Node* root = readRoot(R"({"class": "SENode", "children": [{"class": "Rec", "properties": [
            {"type": )" + std::to_string(code) +
                                      R"(, "name": "odd", "raw": []},
            {"type": "Float", "name": "next", "value": 1}]}]})");
        EXPECT_EQ(root, nullptr) << code;
        // Must be fatal, since back() on an empty vector is undefined.
        ASSERT_FALSE(log.lines().empty());
        // Being the last line also means that nothing was logged afterwards: the reader stops at
        // the code and does not go on to "next".
        EXPECT_EQ(log.lines().back(), "Unexpected property type: '" + std::to_string(code) + "'!\n");
        EXPECT_FALSE(log.contains("Node and joints read")) << code;
    }
}

// Folders in the file's paths do not count: "pages/anims.plist" finds the anims.plist written
// below, and "x/walk" finds the key "walk".
TEST_F(PropertyEncodingsTest, AnimationsComeFromTheirListByLastPathComponent) {
    // Only walk1 and walk2 are put in the frame cache. The list also names "gone", which stays
    // missing on purpose.
    writePng("hero.png", 32, 32);
    for (const char* name : {"walk1", "walk2"})
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("hero.png", engine::Rect(0, 0, 16, 16)), name);
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before the read opens it.
    std::ofstream(writablePath() + "anims.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>properties</key><dict><key>format</key><integer>2</integer></dict>
  <key>animations</key><dict>
    <key>walk</key><dict>
      <key>delayPerUnit</key><real>0.1</real><key>loops</key><integer>3</integer>
      <key>frames</key><array>
        <dict><key>spriteframe</key><string>walk1</string><key>delayUnits</key><integer>2</integer></dict>
        <dict><key>spriteframe</key><string>walk2</string></dict>
        <dict><key>spriteframe</key><string>gone</string></dict>
      </array></dict>
  </dict>
</dict></plist>)";
    // "run" is not a key of the list, so its handler still runs but receives null, and the read
    // goes on to "done".
    EXPECT_EQ(
        recordsOf(R"({"type": "Animation", "name": "a", "value": ["pages/anims.plist", "x/walk"]},
                          {"type": "Animation", "name": "b", "value": ["anims.plist", "run"]},
                          {"type": "Animation", "name": "c", "value": ["", "walk"]})"),
        (std::vector<std::string>{"Animation a animation", "Animation b none", "Animation c none", "done"}));
    // The read leaves the animation in the shared cache under its short name, which lets the test
    // examine its contents.
    engine::Animation* walk = engine::AnimationCache::getInstance()->getAnimation("walk");
    ASSERT_NE(walk, nullptr);
    // Two of the three listed frames remain: the missing one is dropped without rejecting the
    // animation.
    EXPECT_EQ(walk->getFrames().size(), 2u);
    // walk1 lasts 2 units and walk2, which gives none, lasts 1. That makes 3 units of 0.1 seconds,
    // or 0.3; the dropped frame adds no time.
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.3f);
    EXPECT_EQ(walk->getLoops(), 3u);
    EXPECT_TRUE(log.contains(
        "AnimationCache::animationFromEntry: animation 'walk' refers to the missing frame 'gone'"));
}

}  // namespace
