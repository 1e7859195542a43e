/*
 * Checks how a scene file becomes a node graph, from single properties up to nested files,
 * callbacks, joints and translations. Descriptions in JSON are turned into the binary form and
 * read with a new ScnReader, or written to the test's folder when the reader has to find them by
 * name. Probe nodes, loaders and owners write each call they receive into one shared journal, so
 * the order of binding can be compared as a list of strings. A large part deals with damaged
 * input, where the reader must return null, log the reason and leave nothing behind. Reference
 * counts matter throughout, because the graph, the loaders and the registry are released through
 * the autorelease pool.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ScnBindingProbes.h"
#include "ScnTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "scenefile/NodeLoaderLibrary.h"
#include "scenefile/ScnFile.h"
#include "scenefile/ScnLocalizationManager.h"
#include "engine/base/Application.h"
#include "support/EngineTest.h"

using scenefile::NodeLoaderLibrary;
using scenefile::ScnReader;

namespace {

// Owns the registry, the current reader and, where a test sets one, the owner. Tests borrow these
// pointers and leave their release to TearDown.
class ScnNodeGraphTest : public EngineTest {
protected:
    // The journal is shared by all tests, so it is emptied here and again in TearDown. The
    // registry is retained because some tests clear the autorelease pool halfway, which would
    // otherwise free it. The two probe loaders are alike except for the word that starts their
    // journal lines.
    void SetUp() override {
        EngineTest::SetUp();
        bindingJournal().clear();
        library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->retain();
        library->registerNodeLoader("TestRoot", ProbeLoader::loader("root"));
        library->registerNodeLoader("TestProbe", ProbeLoader::loader("probe"));
        engine::FileUtils::getInstance()->setResourceRoot(writablePath());
    }
    // The fixture's own references are dropped before the base class is torn down, because the
    // leak check would count them otherwise. Reader and owner stay null in tests that do not set
    // them.
    void TearDown() override {
        engine::safeRelease(reader);
        engine::safeRelease(owner);
        engine::safeRelease(library);
        bindingJournal().clear();
        EngineTest::TearDown();
    }
    // Drops the previous reader first, so anything borrowed from it, such as its animation
    // managers, must not be used after this call. The returned pointer still belongs to the
    // fixture.
    ScnReader* freshReader() {
        engine::safeRelease(reader);
        reader = new ScnReader(library);
        return reader;
    }
    // Goes through the same steps as reading a file but skips the lookup by name. The default size
    // of 320 by 480 is what a root measures itself against.
    engine::Node* read(const std::string& json, engine::Ref* withOwner = nullptr,
                       engine::Size size = engine::Size(320, 480)) {
        return freshReader()->readNodeGraphFromData(scnFromJson(json), withOwner, size);
    }
    // The folder is also the resource root set in SetUp, so a file written here is found by its
    // plain name.
    void writeScn(const std::string& name, const std::string& json) { writeScnFile(writablePath() + name, json); }
    // Check the number of children before using it with an index that may not exist.
    static engine::Node* child(engine::Node* n, size_t i) { return n->getChildren().at(i); }
    // A file of `depth` node records, each the only child of the one before.
    static scenefile::ScnData chainOfRecords(int depth) {
        auto one = scnFromJson(R"({"root": {"class": "SENode"}})");
        // The file ends in the root's record (eight zero bytes, the last its child count) and the
        // joint count.
        EXPECT_EQ(std::vector<unsigned char>(one->end() - 9, one->end()), std::vector<unsigned char>(9, 0));
        std::vector<unsigned char> bytes(one->begin(), one->end() - 9);
        // For a depth of 3 the loop adds two records whose last byte announces one child, and the
        // line below adds the childless third one. For a depth of 1 it adds nothing and the bytes
        // equal the original file.
        for (int i = 1; i < depth; ++i) bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 1});
        bytes.insert(bytes.end(), 9, 0);  // the last record, without children, and no joints
        return scnBytes(bytes);
    }

    // Each of these holds one reference of the fixture once it is set.
    NodeLoaderLibrary* library = nullptr;
    ScnReader* reader = nullptr;
    ProbeOwner* owner = nullptr;
};

// Each child tests one way of writing a value, measured against a root of 320 by 480. Position
// values are x, y, reference corner and the two units; size values are width, height and the two
// units.
TEST_F(ScnNodeGraphTest, BaseProperties) {
    engine::Node* root = read(R"({"root": {"class": "SENode",
        "properties": [{"type": "Size", "name": "contentSize", "value": [320, 480, 0, 0]}],
        "children": [
          {"properties": [{"type": "Position", "name": "position", "value": [10, 20, 1, 0, 0]}]},
          {"properties": [{"type": "Position", "name": "position", "value": [10, 20, 2, 0, 0]}]},
          {"properties": [{"type": "Position", "name": "position", "value": [10, 20, 3, 0, 0]}]},
          {"properties": [{"type": "Position", "name": "position", "value": [10, 20, 7, 0, 0]}]},
          {"properties": [{"type": "Position", "name": "position", "value": [0.5, -0.5, 0, 2, 2]}]},
          {"properties": [{"type": "Position", "name": "position", "value": [3, 4, 0, 1, 1]}]},
          {"properties": [{"type": "Size", "name": "contentSize", "value": [99, 0.25, 1, 2]}]},
          {"properties": [{"type": "Size", "name": "contentSize", "value": [20, 30, 3, 4]}]},
          {"properties": [{"type": "Size", "name": "contentSize", "value": [20, 30, 0, 9]}]},
          {"properties": [
            {"type": "Point", "name": "anchorPoint", "value": [0.5, 1]},
            {"type": "ScaleLock", "name": "scale", "value": [2, 3, 1]},
            {"type": "Degrees", "name": "rotation", "value": 30},
            {"type": "Degrees", "name": "rotationY", "value": 45},
            {"type": "FloatXY", "name": "skew", "value": [5, 6]},
            {"type": "NodeReference", "name": "skipped", "value": 300},
            {"type": "FloatCheck", "name": "skippedToo", "value": [2.5, true]},
            {"type": "Integer", "name": "tag", "value": 7},
            {"type": "Check", "name": "visible", "value": false},
            {"type": "Check", "name": "ignoreAnchorPointForPosition", "value": true},
            {"type": "Point", "name": "gravity", "value": [1, 1]}]},
          {"properties": [{"type": "Degrees", "name": "rotationY", "value": 10},
                          {"type": "Degrees", "name": "rotationX", "value": 30}]}
        ]}})");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 11);
    // With 10 and 20 as offsets, corner 1 measures y from the top (480 - 20 = 460), corner 2 also
    // measures x from the right (320 - 10 = 310), and corner 3 does so for x alone. The unknown
    // corner 7 gives the origin. Unit 2 takes a fraction of the parent: 0.5 * 320 = 160 and -0.5 *
    // 480 = -240.
    const engine::Vec2 positions[] = {{10, 460}, {310, 460}, {310, 20}, {0, 0}, {160, -240}, {3, 4}};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(child(root, i)->getPosition(), positions[i]) << "child " << i;
    // Width unit 1 yields the parent's 320 whatever the number beside it says, and height unit 2
    // takes a quarter of 480.
    EXPECT_EQ(child(root, 6)->getContentSize(), engine::Size(320, 120));
    // Units 3 and 4 subtract from the parent: 320 - 20 = 300 and 480 - 30 = 450.
    EXPECT_EQ(child(root, 7)->getContentSize(), engine::Size(300, 450));
    // The unknown unit 9 leaves the number as it stands. Codes outside the known range are logged
    // without ending the read, as the later children prove.
    EXPECT_EQ(child(root, 8)->getContentSize(), engine::Size(20, 30));
    EXPECT_TRUE(log.contains("Unknown SCN type."));

    engine::Node* n = child(root, 9);
    EXPECT_EQ(n->getAnchorPoint(), engine::Vec2(0.5f, 1));
    EXPECT_EQ(n->getScaleX(), 2.0f);
    EXPECT_EQ(n->getScaleY(), 3.0f);
    // "rotation" sets both angles to 30, then "rotationY" replaces the second with 45. The result
    // depends on the order in the file.
    EXPECT_EQ(n->getRotationSkewX(), 30.0f);
    EXPECT_EQ(n->getRotationSkewY(), 45.0f);
    EXPECT_EQ(n->getSkewX(), 5.0f);
    EXPECT_EQ(n->getSkewY(), 6.0f);
    EXPECT_EQ(n->getTag(), 7);
    EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
    // "rotationX" turns the X angle alone.
    EXPECT_EQ(child(root, 10)->getRotationSkewX(), 30.0f);
    // Here "rotationY" comes first and keeps its 10 when "rotationX" follows.
    EXPECT_EQ(child(root, 10)->getRotationSkewY(), 10.0f);
    // The node reference, the float with a check and the "gravity" point have no effect on a plain
    // node and are passed over without a complaint.
    EXPECT_FALSE(log.containsSubstring("Unexpected property"));
}

// Reads the layer kinds as children of one layer, so a value read with the wrong length would also
// spoil the siblings after it.
TEST_F(ScnNodeGraphTest, LayersAndColours) {
    engine::Node* root = read(R"({"root": {"class": "SELayer",
        "properties": [{"type": "Check", "name": "isTouchEnabled", "value": true},
                       {"type": "Check", "name": "isKeyboardEnabled", "value": true}],
        "children": [
          {"class": "SELayerColor", "properties": [
            {"type": "Color4", "name": "color", "value": [1.0, 0.5, 0.0, 0.5]},
            {"type": "BlendFunc", "name": "blendFunc", "value": [770, 1]}]},
          {"class": "SENodeColor", "properties": [
            {"type": "Color4Alt", "name": "color", "value": [2.0, -1.0, 0.999, 1.5]},
            {"type": "Byte", "name": "opacity", "value": 9}]},
          {"class": "SELayerGradient", "properties": [
            {"type": "Color4", "name": "startColor", "value": [1, 0, 0, 1]},
            {"type": "Color4", "name": "endColor", "value": [0, 0, 1, 0.5]},
            {"type": "Byte", "name": "startOpacity", "value": 200},
            {"type": "Point", "name": "vector", "value": [0, -1]}]}
        ]}})");
    ASSERT_NE(root, nullptr);
    auto* layer = dynamic_cast<engine::Layer*>(root);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isTouchEnabled());
    // The file asked for true; the switch is reported as unsupported and the layer keeps its
    // default.
    EXPECT_FALSE(layer->isKeypadEnabled());
    EXPECT_TRUE(log.contains("The property 'isKeyboardEnabled' is not supported!"));

    auto* color = dynamic_cast<engine::LayerColor*>(child(root, 0));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->getColor(), engine::Color3B(255, 127, 0));
    // The alpha of 0.5 becomes the opacity: 0.5 * 255 = 127.5, cut to 127.
    EXPECT_EQ(color->getOpacity(), 127);
    EXPECT_EQ(color->getBlendFunc().src, 770u);
    // Channels outside 0..1 are held at the ends instead of wrapping.
    auto* clamped = dynamic_cast<engine::LayerColor*>(child(root, 1));
    ASSERT_NE(clamped, nullptr);
    // The second colour type is handled like the first: 2.0 is held at 255, -1.0 at 0, and 0.999
    // gives 254.745, cut to 254. The alpha would make the opacity 255, but the Byte property after
    // it sets 9.
    EXPECT_EQ(clamped->getColor(), engine::Color3B(255, 0, 254));
    EXPECT_EQ(clamped->getOpacity(), 9);

    auto* gradient = dynamic_cast<engine::LayerGradient*>(child(root, 2));
    ASSERT_NE(gradient, nullptr);
    // Start and end colours change places together with their alphas. The start opacity is first
    // 127 from endColor's alpha of 0.5 and then 200 from the Byte property, while the end opacity
    // of 255 comes from startColor's alpha of 1.
    EXPECT_EQ(gradient->getStartColor(), engine::Color3B(0, 0, 255));
    EXPECT_EQ(gradient->getEndColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(gradient->getStartOpacity(), 200);
    EXPECT_EQ(gradient->getEndOpacity(), 255);
    EXPECT_EQ(gradient->getVector(), engine::Vec2(0, -1));
}

// A property with an unknown name is kept for the node if its type is a number, a check or a
// string, and handed over when the node takes custom properties.
TEST_F(ScnNodeGraphTest, CustomPropertiesOfEachKindStayWithTheirNode) {
    engine::Node* root = read(R"({"root": {"class": "TestRoot", "children": [
        {"class": "TestProbe", "properties": [
            {"type": "Float", "name": "speed", "value": 1.5},
            {"type": "Integer", "name": "count", "value": -3},
            {"type": "IntegerAlt", "name": "tag", "value": 4},
            {"type": "Check", "name": "enabled", "value": false},
            {"type": "String", "name": "label", "value": ["first", false]},
            {"type": "String", "name": "label", "value": ["second", false]},
            {"type": "Color4", "name": "tint", "value": [1, 1, 1, 1]}]},
        {"class": "TestProbe"},
        {"class": "SENode", "properties": [{"type": "Float", "name": "lost", "value": 2}]}]}})");
    ASSERT_NE(root, nullptr);
    auto* probe = dynamic_cast<ProbeLayer*>(child(root, 0));
    ASSERT_NE(probe, nullptr);
    // "tag" is known to the base loader, so it sets the tag and is missing from the custom
    // properties below.
    EXPECT_EQ(probe->getTag(), 4);
    // Comparing the whole map also proves that nothing extra got in. The label was given twice and
    // the later value stays; the colour is not a kind that can be kept, so it is logged instead.
    EXPECT_EQ(probe->customProperties,
              (engine::ValueMap{{"speed", engine::Value(1.5f)},
                                {"count", engine::Value(-3)},
                                {"enabled", engine::Value(false)},
                                {"label", engine::Value("second")}}));
    EXPECT_TRUE(log.contains("Unexpected property: 'tint'!\n"));
    // The next node of the same loader starts with none.
    EXPECT_TRUE(dynamic_cast<ProbeLayer*>(child(root, 1))->customProperties.empty());
}

// Members and handlers reach the root (target 1) and the owner (target 2); each node hears of its
// member and custom properties before its children are read, and of its loading after them.
TEST_F(ScnNodeGraphTest, BindingOrder) {
    // Belongs to the fixture, which releases it in TearDown.
    owner = new ProbeOwner();
    // The owner resolves this one selector, so "unknown" is asked for and comes back empty.
    owner->resolves = "onOwner";
    engine::Node* root = read(R"({"root": {"class": "TestRoot", "children": [
        {"class": "TestProbe", "member": {"type": 2, "name": "_probe"},
         "properties": [{"type": "Block", "name": "block", "value": ["onRoot", 1]},
                        {"type": "Block", "name": "block", "value": ["onOwner", 2]},
                        {"type": "Block", "name": "block", "value": ["unknown", 2]},
                        {"type": "Block", "name": "block", "value": ["ignored", 0]},
                        {"type": "Float", "name": "speed", "value": 2}],
         "children": [{"class": "TestProbe", "member": {"type": 1, "name": "_inner"}}]},
        {"class": "SENode", "member": {"type": 1, "name": "_plain"}}]}})",
                              owner);
    ASSERT_NE(root, nullptr);
    auto* rootProbe = dynamic_cast<ProbeLayer*>(root);
    ASSERT_NE(rootProbe, nullptr);
    // Read it against the file: the root is asked for "onRoot" and has no handler, the owner binds
    // "onOwner", and the handler is called. "unknown" reaches the owner in vain, and "ignored"
    // with target 0 asks nobody, yet the probe still hears of an empty block. The inner probe is
    // finished before the outer one, hence two "probe loaded" in a row. The plain node reports
    // nothing of its own.
    const std::vector<std::string> expected = {
        "root menu onRoot",      "probe block block none", "owner menu onOwner", "probe block block bound",
        "owner pressed",         "owner menu unknown",   "probe block block none", "probe block block none",
        "owner member _probe",   "probe custom speed",     "root member _inner", "probe loaded",
        "probe loaded",          "root member _plain",     "root loaded"};
    EXPECT_EQ(bindingJournal(), expected);
    EXPECT_TRUE(log.contains("Skipping selector 'unknown' since no ScnSelectorResolver is present."));
}

// Each of the four callbacks fails for a different reason, and none of them ends the read.
TEST_F(ScnNodeGraphTest, CallbackRecordsWithoutTargetNameOrResolver) {
    engine::Node* root = read(R"({"root": {"class": "SENode", "children": [
        {"class": "TestProbe", "properties": [{"type": "Block", "name": "block", "value": ["onOwner", 2]},
                                              {"type": "Block", "name": "block", "value": ["", 1]},
                                              {"type": "Block", "name": "block", "value": ["onRoot", 1]},
                                              {"type": "Block", "name": "block", "value": ["onRoot", 5]}]}]}})");
    ASSERT_NE(root, nullptr);
    // No owner; an empty name; a plain root that resolves nothing with no resolver on the reader;
    // a target type that names nothing.
    const std::vector<std::string> expected = {
        "Rading node graph with nullptr as parent", "Unexpected NULL target for selector.",
        "Unexpected empty selector.", "Skipping selector 'onRoot' since no ScnSelectorResolver is present.",
        "Unexpected NULL target for selector.", "Node and joints read"};
    // The whole log is compared, so the order of the four messages is fixed and any additional
    // line makes the test fail.
    EXPECT_EQ(log.lines(), expected);
}


// Stands in for the reader's own hooks. The word passed to the base class starts its journal
// lines, which tells its calls from those of the nodes.
class PlainHooks : public ProbeBinder {
public:
    PlainHooks() : ProbeBinder("reader") { resolves = "onRoot"; }
    scenefile::SEL_MenuHandler pressHandler() const override { return nullptr; }
};

// The reader can be given hooks that step in when the target itself cannot answer, here because
// the root is a plain node.
TEST_F(ScnNodeGraphTest, ReaderHooksAreAskedAfterTheTarget) {
    PlainHooks hooks;
    hooks.resolves = "";
    engine::safeRelease(reader);
    // One object fills all three hook places, so its resolver, assigner and listener calls land in
    // the same journal. The reader is built by hand because freshReader passes no hooks.
    reader = new ScnReader(library, &hooks, &hooks, &hooks);
    engine::Node* root = reader->readNodeGraphFromData(scnFromJson(R"({"root": {"class": "SENode", "children": [
        {"class": "TestProbe", "member": {"type": 1, "name": "_probe"},
         "properties": [{"type": "Block", "name": "block", "value": ["onRoot", 1]}]},
        {"class": "SENode", "properties": [{"type": "Float", "name": "lost", "value": 2}]}]}})"),
                                                       nullptr, engine::Size(320, 480));
    ASSERT_NE(root, nullptr);
    // The plain root takes nothing itself; a node that is no assigner offers its custom
    // properties to nobody; a node that listens itself keeps the reader's listener out.
    const std::vector<std::string> expected = {"reader menu onRoot", "probe block block none", "reader member _probe",
                                               "probe loaded", "reader loaded", "reader loaded"};
    // The probe listens itself, so its loading is reported once, by the probe. The two "reader
    // loaded" lines belong to the second child and then the root. The "lost" property leaves no
    // line at all.
    EXPECT_EQ(bindingJournal(), expected);
}

// A placeholder node is replaced by the root of the file it names. The first include checks what
// the placeholder passes on, the second the rules for extra properties, and the third a file that
// does not exist.
TEST_F(ScnNodeGraphTest, NestedFilesTakeThePlaceholdersPlace) {
    // Declares "speed" as an extra property, which is what allows an including file to override
    // it. Its members have different targets: the root's goes to the owner, the child's to the
    // root of this inner file.
    writeScn("pages/inner.scnb", R"({
        "sequences": [{"duration": 1, "name": "Intro", "id": 4}], "autoplay": 4,
        "root": {"class": "TestProbe", "member": {"type": 2, "name": "_fromInner"},
                 "extra": [{"type": "Float", "name": "speed", "value": 1}],
                 "children": [{"class": "SENode", "member": {"type": 1, "name": "_innerChild"}}]}})");
    writeScn("still.scnb", R"({"root": {"class": "SENode"}})");
    owner = new ProbeOwner();
    // The includes name the same file once with another extension and once with none; both lead to
    // "inner.scnb".
    engine::Node* root = read(R"({"root": {"class": "TestRoot", "children": [
        {"class": "ScnFile", "member": {"type": 2, "name": "_nested"},
         "properties": [{"type": "Position", "name": "position", "value": [10, 20, 0, 0, 0]},
                        {"type": "Degrees", "name": "rotation", "value": 30},
                        {"type": "ScaleLock", "name": "scale", "value": [2, 3, 0]},
                        {"type": "Integer", "name": "tag", "value": 7},
                        {"type": "Check", "name": "visible", "value": false},
                        {"type": "ScnFile", "name": "scnFile", "value": "pages/inner.scn"}],
         "extra": [{"type": "Float", "name": "speed", "value": 5},
                   {"type": "Float", "name": "other", "value": 7}]},
        {"class": "ScnFile",
         "properties": [{"type": "ScnFile", "name": "scnFile", "value": "pages/inner"}],
         "extra": [{"type": "Float", "name": "undeclared", "value": 5},
                   {"type": "ScaleLock", "name": "scale", "value": [4, 4, 0]},
                   {"type": "Float", "name": "other", "value": 8}]},
        {"class": "ScnFile", "properties": [{"type": "ScnFile", "name": "scnFile", "value": "missing.scnb"}]}
        ]}})",
                              owner);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 3);

    auto* nested = dynamic_cast<ProbeLayer*>(child(root, 0));
    ASSERT_NE(nested, nullptr);
    // Position, rotation, scale and tag of the placeholder pass to the node that takes its place.
    EXPECT_EQ(nested->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(nested->getRotation(), 30.0f);
    EXPECT_EQ(nested->getScaleX(), 2.0f);
    EXPECT_EQ(nested->getScaleY(), 3.0f);
    EXPECT_EQ(nested->getTag(), 7);
    // The placeholder was set invisible, but this property is not passed on.
    EXPECT_TRUE(nested->isVisible());
    EXPECT_EQ(nested->getChildrenCount(), 1);
    // The nested file declared speed as 1 and the placeholder's first extra property overrides it
    // with 5. "other" was never declared and still arrives, because the check applies to the first
    // one.
    EXPECT_EQ(nested->customProperties,
              (engine::ValueMap{{"speed", engine::Value(5.0f)}, {"other", engine::Value(7.0f)}}));

    // Only a name the nested file declared may be overridden by the first extra property; the swap
    // then gives the root the placeholder's own scale.
    auto* second = dynamic_cast<ProbeLayer*>(child(root, 1));
    ASSERT_NE(second, nullptr);
    // "undeclared" comes first and is dropped, so speed keeps the inner file's 1. "other" follows
    // and is applied.
    EXPECT_EQ(second->customProperties,
              (engine::ValueMap{{"speed", engine::Value(1.0f)}, {"other", engine::Value(8.0f)}}));
    // The extra scale of 4 was set on the nested root, but the swap came later and wrote the
    // placeholder's own 1 over it.
    EXPECT_EQ(second->getScaleX(), 1.0f);

    // A nested file that gives no root leaves its placeholder standing.
    EXPECT_NE(dynamic_cast<scenefile::ScnFile*>(child(root, 2)), nullptr);

    // One call for each include that succeeded. The missing file adds none.
    EXPECT_EQ(std::count(bindingJournal().begin(), bindingJournal().end(), "owner member _fromInner"), 2);
    EXPECT_EQ(std::count(bindingJournal().begin(), bindingJournal().end(), "probe loaded"), 2);
    // Target 1 inside the nested file means that file's root, so the outer root never hears of the
    // inner child.
    EXPECT_EQ(std::count(bindingJournal().begin(), bindingJournal().end(), "root member _innerChild"), 0);

    // Each document root keeps its own timeline manager, the nested one playing its autoplay.
    EXPECT_EQ(reader->getAnimationManagers()->size(), 3u);
    // A document root carries its manager as user object, which is how the nested one can be
    // reached from the node.
    auto* nestedManager = dynamic_cast<scenefile::ScnAnimationManager*>(nested->getUserObject());
    ASSERT_NE(nestedManager, nullptr);
    EXPECT_NE(nestedManager, reader->getAnimationManager());
    EXPECT_STREQ(nestedManager->getRunningSequenceName(), "Intro");
    EXPECT_EQ(root->getUserObject(), reader->getAnimationManager());
    // The outer file has no sequences, so nothing is running and the name is null.
    EXPECT_EQ(reader->getAnimationManager()->getRunningSequenceName(), nullptr);
    // A node that is not the root of a document carries no manager.
    EXPECT_EQ(child(nested, 0)->getUserObject(), nullptr);
}

// The extra properties after the first go to the nested root, which is no placeholder: a second
// "scnFile" there is an unknown property, not a placeholder's file.
TEST_F(ScnNodeGraphTest, ALaterExtraScnFileOnTheNestedRootIsUnexpected) {
    writeScn("leaf.scnb", R"({"root": {"class": "SENode"}})");
    // The first extra property is not declared by the leaf and is dropped. That uses up the check
    // for declared names, so the second goes straight to the nested root, a plain node.
    engine::Node* root = read(R"({"root": {"class": "SENode", "children": [
        {"class": "ScnFile", "properties": [{"type": "ScnFile", "name": "scnFile", "value": "leaf"}],
         "extra": [{"type": "Float", "name": "undeclared", "value": 1},
                   {"type": "ScnFile", "name": "scnFile", "value": "leaf"}]}]}})");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1);
    EXPECT_EQ(dynamic_cast<scenefile::ScnFile*>(child(root, 0)), nullptr);
    EXPECT_TRUE(log.contains("Unexpected property: 'scnFile'!\n"));
}

// Without a limit this include would never end. Reaching it fails the outermost read as well,
// instead of leaving a placeholder as a missing file does.
TEST_F(ScnNodeGraphTest, AFileThatIncludesItselfEndsTheRead) {
    writeScn("self.scnb", R"({"root": {"class": "ScnFile",
        "properties": [{"type": "ScnFile", "name": "scnFile", "value": "self"}]}})");
    engine::Node* root = freshReader()->readNodeGraphFromFile("self", nullptr, engine::Size(10, 10));
    EXPECT_EQ(root, nullptr);
    EXPECT_TRUE(log.containsSubstring("Cannot read scene file: scene files nested deeper than 16 levels"));
    // The failure passes through all the nested readers but may be logged once. Searching
    // backwards from position 0 and expecting 0 tests whether a line starts with the text.
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) { return l.rfind("Cannot read", 0) == 0; }),
              1);
}

TEST_F(ScnNodeGraphTest, NodeRecordsNestedTooDeeplyEndTheRead) {
    // 256 is the last depth that reads and 257 the first that does not. 20000 goes far beyond, so
    // a reader that descended before checking would show it.
    const std::pair<int, bool> cases[] = {{256, true}, {257, false}, {20000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // Needed in each round, or the message of an earlier case would satisfy the check of a
        // later one.
        log.clear();
        engine::Node* root =
            freshReader()->readNodeGraphFromData(chainOfRecords(c.first), nullptr, engine::Size(10, 10));
        EXPECT_EQ(root != nullptr, c.second);
        if (root) {
            // Follows the single children down from the root, counting the root as 1, so the whole
            // chain must be there and not just its top.
            int depth = 1;
            for (engine::Node* n = root; n->getChildrenCount() > 0; n = child(n, 0)) ++depth;
            EXPECT_EQ(depth, c.first);
        } else {
            EXPECT_TRUE(
                log.containsSubstring("Cannot read scene file: node records nested deeper than 256 levels"));
        }
        // Frees the nodes of this round before the next begins. The registry survives because the
        // fixture retains it.
        engine::AutoreleasePool::getInstance()->clear();
    }
}

// Here the outer root is itself a placeholder, so one node ends up as the root of two documents,
// each with a timeline of its own.
TEST_F(ScnNodeGraphTest, AFileThatOpensWithANestedFileKeepsBothTimelineManagers) {
    writeScn("inner.scnb", R"({"sequences": [{"duration": 1, "name": "Inner", "id": 1}], "autoplay": 1,
        "root": {"class": "SENode", "children": [{"class": "SENode"}]}})");
    engine::Node* root = read(R"({"sequences": [{"duration": 2, "name": "Outer", "id": 3}], "autoplay": 3,
        "root": {"class": "ScnFile", "properties": [{"type": "ScnFile", "name": "scnFile", "value": "inner"}]}})");
    ASSERT_NE(root, nullptr);
    // The graph is held by the pool alone, so without this reference the next line would free the
    // root that is checked below.
    root->retain();
    engine::AutoreleasePool::getInstance()->clear();  // the nested reader is gone
    std::vector<scenefile::ScnAnimationManager*> managers;
    for (const auto& entry : *reader->getAnimationManagers()) {
        // Both entries name the same node. The list must therefore allow a node twice; keeping one
        // manager per node would lose a timeline.
        EXPECT_EQ(entry.first, root);
        managers.push_back(entry.second);
    }
    ASSERT_EQ(managers.size(), 2u);
    // The nested document is finished first and so stands first in the list.
    EXPECT_STREQ(managers[0]->getRunningSequenceName(), "Inner");
    EXPECT_EQ(managers[1], reader->getAnimationManager());
    EXPECT_STREQ(managers[1]->getRunningSequenceName(), "Outer");
    // A node has room for one user object, and the outer manager is the one that stays there.
    EXPECT_EQ(root->getUserObject(), reader->getAnimationManager());
    // Gives back the reference taken above.
    root->release();
}

// One damaged record anywhere must cost the whole graph: the read gives null instead of a tree
// with a gap in it.
TEST_F(ScnNodeGraphTest, DamagedRecordsYieldNoGraph) {
    // The name for messages, the file to read and a part of the log line it must cause. A part is
    // enough, since some lines go on with a byte position.
    struct Bad {
        const char* what;
        std::string json;
        std::string line;
    };
    std::vector<Bad> cases = {
        {"property type 32", R"({"root": {"children": [{"properties": [{"type": 32, "name": "x", "raw": [0]}]}]}})",
         "Unexpected property type: '32'!\n"},
        {"class without loader", R"({"root": {"children": [{"class": "SEUnknown"}]}})",
         "no corresponding node loader for SEUnknown"},
        {"value past the end", R"({"root": {"properties": [{"type": "Float", "name": "x", "raw": [5, 1]}]}})",
         "Cannot read scene file: read past the end of the data at byte "},
    };
    // A loader that is found but makes nothing, which is a different failure from a class with no
    // loader.
    struct NoNodeLoader : scenefile::NodeLoader {
        engine::Node* createNode(engine::Node*, ScnReader*) override { return nullptr; }
    };
    // Registering takes a reference, so after release() the registry is the sole owner.
    auto* noNode = new NoNodeLoader();
    library->registerNodeLoader("PKBroken", noNode);
    noNode->release();
    // Added after its loader is registered, so that the loop can treat it like the others.
    cases.push_back({"loader without node", R"({"root": {"children": [{"class": "PKBroken"}]}})",
                     "Cannot read scene file: the loader of 'PKBroken' made no node at byte "});
    for (const auto& c : cases) {
        log.clear();
        EXPECT_EQ(read(c.json), nullptr) << c.what;
        EXPECT_TRUE(log.containsSubstring(c.line)) << c.what << ": " << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_FALSE(log.contains("Node and joints read")) << c.what;
        // The reader's manager must not point to a root from a graph that was given up.
        EXPECT_EQ(reader->getAnimationManager()->getRootNode(), nullptr);
    }
    EXPECT_EQ(freshReader()->createSceneWithNodeGraphFromFile("absent"), nullptr);
    // Uses the second entry of the list, the class without a loader, so mind this index when
    // changing the order of the cases.
    writeScn("bad.scnb", cases[1].json);
    // The scene is not created empty when its graph fails; the caller gets null, as for a file
    // that is absent.
    EXPECT_EQ(freshReader()->createSceneWithNodeGraphFromFile("bad"), nullptr);
}

// A count that cannot be right ends the read: each of these files would otherwise read as a
// graph with the counted entries silently skipped.
TEST_F(ScnNodeGraphTest, CountsThatCannotBeRightEndTheRead) {
    // Root "SENode" (string 0), no member, no tracks, no reference; `props` is its property
    // block, then no body, `children` and `joints`.
    auto file = [](const std::string& props, const std::string& children = "0",
                   const std::string& joints = "0") {
        // The four zeros after the strings are the start of the root record described above.
        // Everything from the properties on is chosen by the caller, so a count can be wrong while
        // all bytes before it are right.
        return R"({"strings": ["SENode", "tag"], "append": [0, 0, 0, 0, )" + props + ", 0, " + children + ", " +
               joints + "]}";
    };
    // A count is stored with seven bits to a byte, lowest first, and the high bit says that more
    // follow. Four bytes of 255 give 268435455, and 15 shifted by 28 bits adds 4026531840, which
    // makes 4294967295. As a signed 32-bit number that would be -1, and a loop up to it would not
    // run at all.
    const std::string minusOne = "255, 255, 255, 255, 15";
    struct Bad {
        const char* what;
        std::string json;
        std::string line;
    };
    // Bytes left are counted right after the number is read. With "9, 0, 6, 1, 0" the 9 is
    // followed by four more bytes and the three closing zeros, so 7. With "4, 4, 6, 1, 0" each
    // count alone would fit, but their sum of 8 exceeds the 6 bytes that remain.
    const Bad cases[] = {
        {"regular count above 2^31", file(minusOne + ", 1"), "property count 4294967295 with only 4 bytes left"},
        {"extra count above 2^31", file("2, 254, 255, 255, 255, 15"), "extra property count 4294967294"},
        {"more properties than bytes", file("9, 0, 6, 1, 0"), "property count 9 with only 7 bytes left"},
        {"both counts together too many", file("4, 4, 6, 1, 0"), "property count 8 with only 6 bytes left"},
        {"child count above 2^31", file("0, 0", "128, 128, 128, 128, 8"), "child count 2147483648"},
        {"joint count above 2^31", file("0, 0", "0", minusOne), "joint count 4294967295"},
    };
    // Starts each case with an empty log, so the message must come from this read.
    for (const auto& c : cases) {
        log.clear();
        EXPECT_EQ(read(c.json), nullptr) << c.what;
        EXPECT_TRUE(log.containsSubstring("Cannot read scene file: " + c.line)) << c.what << ": "
                                                                                 << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_FALSE(log.contains("Node and joints read")) << c.what;
    }
    // The same file with right counts reads.
    engine::Node* root = read(file("1, 0, 6, 1, 14"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 7);

    // A string cache counted beyond its bytes ends the read before anything is built.
    log.clear();
    // The count is again 4294967295, with a single byte after it. Reserving room for that many
    // strings before checking would ask for far more memory than the file can justify.
    EXPECT_EQ(freshReader()->readNodeGraphFromData(scnBytes({0x62, 0x6E, 0x63, 0x73, 0x68, 0xFF, 0xFF, 0xFF, 0xFF,
                                                             0x0F, 0x00}),
                                                   nullptr, engine::Size(10, 10)),
              nullptr);
    EXPECT_TRUE(log.containsSubstring("Cannot read scene file: string count 4294967295 with only 1 bytes left"));
}

// The description uses most parts of the format at once (timeline, callback, animation, body,
// child and joint), so the cuts below fall into many different kinds of record.
TEST_F(ScnNodeGraphTest, EveryTruncationOfAGraphYieldsNothing) {
    const char* json = R"({
        "sequences": [{"duration": 1, "name": "T", "id": 0, "callbacks": [{"time": 0.5, "selector": "s", "target": 1}]}],
        "autoplay": 0,
        "root": {"class": "SELayer", "member": {"type": 1, "name": "_self"},
                 "animated": [{"sequence": 0, "properties": [
                     {"name": "rotation", "type": "Degrees", "keyframes": [{"time": 0, "easing": 2, "option": 2, "value": 5}]}]}],
                 "ref": 3,
                 "properties": [{"type": "Degrees", "name": "rotation", "value": 5},
                                {"type": "Text", "name": "t", "value": ["abc", false]}],
                 "body": {"shape": 1, "radius": 4, "center": [1, 2], "dynamic": true},
                 "children": [{"class": "SELayerColor", "properties": [{"type": "Color4", "name": "color", "value": [1, 0, 0, 1]}]}]},
        "joints": [{"class": "SEPhysicsPinJoint", "properties": [{"type": "NodeReference", "name": "bodyA", "value": 3},
                                                                  {"type": "FloatCheck", "name": "breakingForce", "value": [5, true]}]}]})";
    auto full = scnFromJson(json);
    // The complete file has to read first, or the failures below would prove nothing about the
    // cut.
    ASSERT_NE(freshReader()->readNodeGraphFromData(full, nullptr, engine::Size(100, 100)), nullptr);
    // Tries each length from nothing to one byte short of the full file. The last one shows that
    // even the final byte is needed.
    for (size_t n = 0; n < full->size(); ++n) {
        auto prefix = scnBytes(std::vector<unsigned char>(full->begin(), full->begin() + n));
        EXPECT_EQ(freshReader()->readNodeGraphFromData(prefix, nullptr, engine::Size(100, 100)), nullptr) << n;
        // Frees what the failed read built before it stopped, so leftovers do not pile up over the
        // loop.
        engine::AutoreleasePool::getInstance()->clear();
    }
    // Starts at 5 because that is where the string count begins, so the reader gets past the
    // opening bytes and meets the damage inside the contents.
    for (size_t at = 5; at < full->size(); at += 3) {
        // A copy for each round, so exactly one byte differs from the good file.
        auto bytes = *full;
        bytes[at] ^= 0xA5;
        // The result is left open, since a changed byte may still make a readable file. The read
        // just has to come to an end without crashing.
        freshReader()->readNodeGraphFromData(scnBytes(bytes), nullptr, engine::Size(100, 100));
        engine::AutoreleasePool::getInstance()->clear();
    }
}

// Bodies and joints carry many fields of varying length. Reading one byte too many or too few
// would shift everything after them, so the test looks at what follows.
TEST_F(ScnNodeGraphTest, BodiesAndJointsAreReadInStep) {
    engine::Node* root = read(R"({"root": {"class": "SENode", "children": [
        {"ref": 1, "body": {"shape": 0, "radius": 0, "polygons": [[[0, 0], [10, 0], [10, 10]], [[1, 1], [2, 2], [3, 1], [4, 4]]],
                            "dynamic": false, "density": 2, "friction": 0.5, "elasticity": 0.25,
                            "category": "1;2", "contact": "", "collision": "3"}},
        {"ref": 2, "body": {"shape": 7, "radius": 3}},
        {"class": "SENode", "properties": [{"type": "Integer", "name": "tag", "value": 9}]}]},
        "joints": [
          {"class": "SEPhysicsPivotJoint", "properties": [
            {"type": "NodeReference", "name": "bodyA", "value": 1}, {"type": "NodeReference", "name": "bodyB", "value": 2},
            {"type": "Position", "name": "anchorA", "value": [1, 2, 0, 0, 0]}, {"type": "Point", "name": "p", "value": [1, 2]},
            {"type": "Float", "name": "motorRate", "value": 2}, {"type": "Check", "name": "motorEnabled", "value": true},
            {"type": "FloatCheck", "name": "maxForce", "value": [3, false]}, {"type": "Integer", "name": "none"}]},
          {"class": "Other", "properties": []}]})");
    ASSERT_NE(root, nullptr);
    // This child comes after two bodies, one of them with a shape code that differs from the usual
    // ones. Its tag is right only if both were read to their exact end.
    EXPECT_EQ(child(root, 2)->getTag(), 9);
    // Nodes are found again by the reference number of their record; a number that no record used
    // gives null.
    EXPECT_EQ(reader->getNodeByRef(1), child(root, 0));
    EXPECT_EQ(reader->getNodeByRef(2), child(root, 1));
    EXPECT_EQ(reader->getNodeByRef(5), nullptr);
    // The last line of a full read. It shows that the joint list, including a class by the name of
    // "Other", was passed through to the end.
    EXPECT_TRUE(log.contains("Node and joints read"));
}

// Reads by file name, with and without the extension, and checks that no one keeps a reference to
// the owner afterwards.
TEST_F(ScnNodeGraphTest, ScenesFromFilesAndTheOwnerIsNotKept) {
    writeScn("Screen.scnb", R"({"root": {"class": "TestRoot", "member": {"type": 2, "name": "_root"}}})");
    owner = new ProbeOwner();
    auto* scene = freshReader()->createSceneWithNodeGraphFromFile("Screen", owner);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1);
    // The record sets no tag, so the 1 comes from putting the root into the scene.
    EXPECT_EQ(scene->getChildren().at(0)->getTag(), 1);
    // The log names the full path, which shows that "Screen" was completed to "Screen.scnb" in the
    // resource folder.
    EXPECT_TRUE(log.contains(writablePath() + "Screen.scnb"));
    EXPECT_EQ(bindingJournal().front(), "owner member _root");
    // A screen that keeps its reader would otherwise keep itself alive through it.
    EXPECT_EQ(reader->getOwner(), nullptr);
    // The manager still knows the owner after the read, but the count of 1 below shows that it
    // does so without retaining it.
    EXPECT_EQ(reader->getAnimationManager()->getOwner(), owner);
    EXPECT_EQ(owner->getReferenceCount(), 1u);
    // Comes last because a fresh reader releases the one whose state was checked above.
    EXPECT_NE(freshReader()->readNodeGraphFromFile("Screen.scnb"), nullptr);
    EXPECT_EQ(freshReader()->readNodeGraphFromFile(""), nullptr);
}

TEST_F(ScnNodeGraphTest, AScreenThatKeepsItsReaderIsFreedWithIt) {
    // A screen that owns the reader that built it and releases it when destroyed. A reference back
    // from the reader would close a circle, and neither would ever be freed.
    struct Screen : ProbeOwner {
        ScnReader* kept = nullptr;
        ~Screen() override { engine::safeRelease(kept); }
    };
    auto* screen = new Screen();
    // The reference from new goes to the screen, not to the fixture, so TearDown does not touch
    // this reader.
    screen->kept = new ScnReader(library);
    engine::Node* root = screen->kept->readNodeGraphFromData(
        scnFromJson(R"({"root": {"class": "SENode", "member": {"type": 2, "name": "_root"}}})"), screen,
        engine::Size(10, 10));
    ASSERT_NE(root, nullptr);
    // The reader is still alive here, so a reference held by it or by its manager would show up in
    // the count.
    EXPECT_EQ(screen->getReferenceCount(), 1u);
    screen->release();  // the leak check reports the screen, its reader and manager otherwise
}

// Looks at the registry alone: separate loaders in each registry, the first registration winning,
// and who holds a reference at each step.
TEST_F(ScnNodeGraphTest, RegistryKeepsTheFirstLoaderOfAName) {
    // One object for the whole program, so whatever is registered in it here has to be removed
    // again before the test ends.
    auto* shared = NodeLoaderLibrary::getInstance();
    EXPECT_EQ(NodeLoaderLibrary::getInstance(), shared);
    auto* fresh = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    for (const char* name : {"SENode", "SELayer", "SELayerColor", "SELayerGradient", "ScnFile", "SENodeColor",
                             "SENodeGradient"}) {
        ASSERT_NE(shared->getNodeLoader(name), nullptr) << name;
        EXPECT_NE(shared->getNodeLoader(name), fresh->getNodeLoader(name)) << name;
    }
    // The two names use the same loader class but not the same object.
    EXPECT_NE(fresh->getNodeLoader("SELayerColor"), fresh->getNodeLoader("SENodeColor"));
    EXPECT_NE(dynamic_cast<scenefile::LayerGradientLoader*>(fresh->getNodeLoader("SENodeGradient")), nullptr);
    EXPECT_EQ(fresh->getNodeLoader("SELabel"), nullptr);

    auto* first = ProbeLoader::loader("first");
    auto* second = ProbeLoader::loader("second");
    shared->registerNodeLoader("PKScreen", first);
    shared->registerNodeLoader("PKScreen", second);
    EXPECT_EQ(shared->getNodeLoader("PKScreen"), first);
    // One reference is waiting in the autorelease pool and one is held by the registry. The second
    // loader was turned away, so it has the pool's alone.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    EXPECT_EQ(second->getReferenceCount(), 1u);  // the pool frees it at the end of the frame

    // Removing a name that is not there is reported and otherwise harmless.
    shared->unregisterNodeLoader("PKNothing");
    EXPECT_TRUE(log.contains("The loader (PKNothing) doesn't exist"));
    // Raises the count to 3, and removal brings it back to 2. That shows the registry gives up
    // exactly one reference; the release below returns the one taken here.
    first->retain();
    shared->unregisterNodeLoader("PKScreen");
    EXPECT_EQ(shared->getNodeLoader("PKScreen"), nullptr);
    EXPECT_EQ(first->getReferenceCount(), 2u);
    first->release();
}

// A mask is a list of numbers from 1 up, split at semicolons, where number n sets bit n - 1.
TEST_F(ScnNodeGraphTest, MasksAndPaths) {
    // "1;3;5" sets bits 0, 2 and 4: 1 + 4 + 16 = 21, or 0x15. Numbers above 32 are held at the top
    // bit, empty parts are skipped, and 0 sets nothing. A comma does not separate: "1,2" is read
    // as 12 and sets bit 11, which is 0x800.
    const std::vector<std::pair<std::string, int>> masks = {
        {"1", 0x1}, {"1;3;5", 0x15}, {"32", static_cast<int>(0x80000000u)}, {"40", static_cast<int>(0x80000000u)},
        {"2;;3", 0x6}, {"1,2", 0x800}, {"0", 0}, {";", 0}, {"99999999999999", static_cast<int>(0x80000000u)}};
    for (const auto& m : masks) EXPECT_EQ(scenefile::convertStringToMask(m.first, -1), m.second) << m.first;
    // The second argument is the answer for a text with nothing in it. A lone ";" does not count
    // as such and gives 0.
    EXPECT_EQ(scenefile::convertStringToMask("", -7), -7);

    EXPECT_EQ(ScnReader::deletePathExtension("pages/Page1.scn"), "pages/Page1");
    // The text is cut at its first dot, even when that dot belongs to a folder, so the rest of the
    // path is lost as well.
    EXPECT_EQ(ScnReader::deletePathExtension("a.b/c"), "a");
    EXPECT_EQ(ScnReader::deletePathExtension("name"), "name");
    EXPECT_EQ(ScnReader::lastPathComponent("a/b/c.plist"), "c.plist");
    EXPECT_EQ(ScnReader::lastPathComponent("c.plist"), "c.plist");
    // A path that ends in a slash has an empty last part.
    EXPECT_EQ(ScnReader::lastPathComponent("a/"), "");
    EXPECT_TRUE(ScnReader::endsWith("PKInitialMenu.scnb", ".scnb"));
    // Upper and lower case are told apart.
    EXPECT_FALSE(ScnReader::endsWith("PKInitialMenu.SCNB", ".scnb"));
    EXPECT_EQ(ScnReader::getPTMRatio(), 1.0f);
    EXPECT_EQ(ScnReader::getResolutionScale(), 1.0f);
}

// A string property carries a flag that says whether its text is a key to translate or is to be
// used as it stands.
TEST_F(ScnNodeGraphTest, LocalizedTextsComeFromTheTranslationTable) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the read below. "title" is listed twice on purpose of the check: the later entry must
    // win.
    std::ofstream(writablePath() + "Strings.scnLang") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>fileType</key><string>SceneEditorTranslations</string>
  <key>fileVersion</key><integer>2</integer>
  <key>activeLanguages</key><array><string>en</string><string>es</string></array>
  <key>translations</key><array>
    <dict><key>key</key><string>title</string>
          <key>translations</key><dict><key>en</key><string>Hello</string><key>es</key><string>Hola</string></dict></dict>
    <dict><key>key</key><string>only_en</string>
          <key>translations</key><dict><key>en</key><string>Only</string></dict></dict>
    <dict><key>key</key><string>title</string>
          <key>translations</key><dict><key>en</key><string>Hi</string><key>es</key><string>Buenas</string></dict></dict>
  </array></dict></plist>)";
    // Has to be set before the read, because the table is loaded for the language that is current
    // at that time.
    engine::Application::setCurrentLanguageCode("es");
    engine::Node* root = read(R"({"root": {"class": "TestProbe", "properties": [
        {"type": "String", "name": "a", "value": ["title", true]},
        {"type": "String", "name": "b", "value": ["only_en", true]},
        {"type": "String", "name": "c", "value": ["absent", true]},
        {"type": "String", "name": "d", "value": ["title", false]}]}})");
    ASSERT_NE(root, nullptr);
    // "title" gives the later Spanish text. "only_en" has no Spanish entry and gives an empty
    // text, not the English one, just like a key that is absent. The last property has its flag
    // off and keeps the key itself.
    EXPECT_EQ(dynamic_cast<ProbeLayer*>(root)->customProperties,
              (engine::ValueMap{{"a", engine::Value("Buenas")}, {"b", engine::Value("")}, {"c", engine::Value("")},
                                {"d", engine::Value("title")}}));
    // The file's version is reported as incompatible, yet its texts are used all the same.
    EXPECT_TRUE(log.contains("Assert failed: Translation file version is incompatible with this reader"));

    // A language the file does not offer reads the English texts.
    engine::Application::setCurrentLanguageCode("fr");
    // Loaded again so that the new language takes effect.
    scenefile::ScnLocalizationManager::sharedManager()->loadStringFile("Strings.scnLang");
    // Falling back to English applies to a whole language that is not listed, not to a single
    // missing text: the same key gave nothing under "es".
    EXPECT_EQ(scenefile::ScnLocalizationManager::sharedManager()->localizedStringForKey("only_en"), "Only");
    EXPECT_EQ(scenefile::ScnLocalizationManager::sharedManager()->localizedStringForKey("title"), "Hi");
}

}  // namespace
