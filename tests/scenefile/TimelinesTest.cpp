/*
 * Checks how the binary scene format is read, from the header through the sequences to single
 * keyframes. Test data is built from JSON or raw bytes, and a reader walks it with one cursor, so
 * header, string cache, sequences and root record must be read in that order. Reads run inside
 * readGuarded(), which returns false and logs one line when the data is bad. The tests tell such a
 * failure from a plain refusal, and cover truncated data, corrupted data and types without a
 * keyframe encoding. The last test reads sprite frames from image files on disk.
 */
#include "LoaderFixture.h"
#include "ScnTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"
#include "scenefile/NodeLoaderLibrary.h"
#include "support/EngineTest.h"

using scenefile::ScnKeyframe;
using scenefile::ScnReader;
using scenefile::ScnSequence;

namespace {

// Works on data in memory; readerFor() supplies the reader for each piece of data.
class ScnTimelinesTest : public ScnReaderTest {
protected:
    // Header, string cache and timelines, as a file read starts.
    bool readTimelines(ScnReader* r) {
        bool ok = false;
        // The && chain keeps file order and stops at the first refusal. Each step starts where the
        // one before left the cursor, so the steps cannot be swapped or left out.
        bool guarded = r->readGuarded([&] { ok = r->readHeader() && r->readStringCache() && r->readSequences(); });
        return guarded && ok;
    }
};

// Refusing a header is not a failed read: the guard returns true for each row, even for empty or
// null data, and only `accepted` differs. A wrong version is logged, while a wrong magic or
// missing data is refused silently.
TEST_F(ScnTimelinesTest, HeaderAcceptsOnlyTheReversedMagicAndVersionTen) {
    struct HeaderCase {
        const char* what;
        scenefile::ScnData data;
        bool accepted;
        // The complete expected log, so an extra line fails the case just as a missing one does.
        std::vector<std::string> lines;
    };
    // The first two rows hold the same four magic bytes in opposite order, followed by the same
    // version byte, so the byte order alone decides between them.
    const std::vector<HeaderCase> cases = {
        {"right", scnBytes({0x62, 0x6E, 0x63, 0x73, 0x68}), true, {}},
        {"natural order", scnBytes({0x73, 0x63, 0x6E, 0x62, 0x68}), false, {}},
        {"version 0", scnBytes({0x62, 0x6E, 0x63, 0x73, 0x01}), false,
         {"WARNING! Incompatible scnb file version (file: 0 reader: 10)"}},
        {"written version 9", scnFromJson(R"({"version": 9})"), false,
         {"WARNING! Incompatible scnb file version (file: 9 reader: 10)"}},
        {"empty", scnBytes({}), false, {}},
        {"no data", nullptr, false, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        auto* r = readerFor(c.data);
        bool accepted = false;
        EXPECT_TRUE(r->readGuarded([&] { accepted = r->readHeader(); })) << c.what;
        EXPECT_EQ(accepted, c.accepted) << c.what;
        EXPECT_EQ(log.lines(), c.lines) << c.what;
    }
    // Data that ends inside the magic is different from no data: the read breaks off, the guard
    // returns false and the message names byte 0, where the magic starts.
    auto* r = readerFor(scnBytes({0x62, 0x6E, 0x63}));
    EXPECT_FALSE(r->readGuarded([&] { r->readHeader(); }));
    EXPECT_TRUE(log.contains("Cannot read scene file: read past the end of the data at byte 0"));
}

// The ids 3 and 7 differ from the positions 0 and 1, so taking an index for an id would show up in
// the chained and autoplay checks.
TEST_F(ScnTimelinesTest, SequencesChannelsAndAutoplayRoundTrip) {
    auto* r = readerFor(scnFromJson(R"({
        "sequences": [
            {"duration": 2.5, "name": "Intro", "id": 3, "chained": 7,
             "callbacks": [{"time": 0.5, "selector": "onShow", "target": 1},
                           {"time": 0.5, "selector": "onShowToo", "target": 2}],
             "sounds": [{"time": 1.25, "file": "audio/pop.mp3", "pitch": 1.5, "pan": -0.25, "gain": 0.75}]},
            {"duration": 1, "name": "Idle", "id": 7, "chained": -1}
        ],
        "autoplay": 3})"));
    ASSERT_TRUE(readTimelines(r));
    auto* manager = r->getAnimationManager();
    EXPECT_EQ(manager->getAutoPlaySequenceId(), 3);
    auto& sequences = manager->getSequences();
    ASSERT_EQ(sequences.size(), 2u);

    ScnSequence* intro = sequences.at(0);
    // Exact comparison works because the fractions in this file, such as 2.5, 1.25 and 0.75, have
    // exact binary forms.
    EXPECT_EQ(intro->getDuration(), 2.5f);
    EXPECT_STREQ(intro->getName(), "Intro");
    EXPECT_EQ(intro->getSequenceId(), 3);
    EXPECT_EQ(intro->getChainedSequenceId(), 7);
    ASSERT_NE(intro->getCallbackChannel(), nullptr);
    auto& callbacks = intro->getCallbackChannel()->getKeyframes();
    ASSERT_EQ(callbacks.size(), 2u);
    EXPECT_EQ(callbacks.at(0)->getTime(), 0.5f);
    // A callback's value is a list of name and target, in that order. The two callbacks share the
    // time 0.5 and must keep their file order.
    EXPECT_EQ(callbacks.at(0)->getValue(),
              engine::Value(engine::ValueVector{engine::Value("onShow"), engine::Value(1)}));
    EXPECT_EQ(callbacks.at(1)->getValue(),
              engine::Value(engine::ValueVector{engine::Value("onShowToo"), engine::Value(2)}));
    // The file gives callbacks no easing; the reader sets it to instant.
    EXPECT_EQ(callbacks.at(1)->getEasingType(), ScnKeyframe::EasingType::INSTANT);
    ASSERT_NE(intro->getSoundChannel(), nullptr);
    auto& sounds = intro->getSoundChannel()->getKeyframes();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds.at(0)->getTime(), 1.25f);
    // A sound's value is a list of file, pitch, pan and gain; the order is part of what the player
    // relies on.
    EXPECT_EQ(sounds.at(0)->getValue(),
              engine::Value(engine::ValueVector{engine::Value("audio/pop.mp3"), engine::Value(1.5f),
                                                engine::Value(-0.25f), engine::Value(0.75f)}));

    ScnSequence* idle = sequences.at(1);
    EXPECT_STREQ(idle->getName(), "Idle");
    EXPECT_EQ(idle->getChainedSequenceId(), -1);
    // A sequence without callbacks or sounds has null channels, not empty ones, so users must test
    // the pointer first.
    EXPECT_EQ(idle->getCallbackChannel(), nullptr);
    EXPECT_EQ(idle->getSoundChannel(), nullptr);

    // Nothing but the manager keeps the records once the frame's pool drains.
    engine::AutoreleasePool::getInstance()->clear();
    // One reference each: the manager holds the sequence, the sequence its channel, the channel
    // its keyframe. A higher count would mean a leak, and a missing reference would have freed the
    // object when the pool was cleared.
    EXPECT_EQ(intro->getReferenceCount(), 1u);
    EXPECT_EQ(intro->getCallbackChannel()->getReferenceCount(), 1u);
    EXPECT_EQ(callbacks.at(0)->getReferenceCount(), 1u);
}

TEST_F(ScnTimelinesTest, NoSequencesStillCarryFlagsAndAutoplay) {
    auto* r = readerFor(scnFromJson(R"({"flags": [true, true], "autoplay": -1})"));
    ASSERT_TRUE(readTimelines(r));
    EXPECT_TRUE(r->getAnimationManager()->getSequences().empty());
    EXPECT_EQ(r->getAnimationManager()->getAutoPlaySequenceId(), -1);
    // The cursor must stop at the full length of a file that leaves the flags out, so setting them
    // does not shift what the reader consumes.
    EXPECT_EQ(r->getBytePosition(), static_cast<int>(scnFromJson(R"({"autoplay": -1})")->size()));
}

// Walks the start of the root record up to its keyframes, as the node graph reads it.
std::vector<ScnKeyframe*> readRootKeyframes(ScnReader* r, std::vector<std::string>* names) {
    std::vector<ScnKeyframe*> keyframes;
    r->readCachedString();  // class
    EXPECT_EQ(r->readIntWithSign(false), 0);  // member type
    int sequences = r->readIntWithSign(false);
    for (int s = 0; s < sequences; ++s) {
        // The sequence id is not needed here, but has to be read to move the cursor past it.
        r->readIntWithSign(false);
        int properties = r->readIntWithSign(false);
        for (int p = 0; p < properties; ++p) {
            std::string name = r->readCachedString();
            // The type stands once per property and decides the layout of all keyframes of that
            // property.
            auto type = static_cast<ScnReader::PropertyType>(r->readIntWithSign(false));
            int count = r->readIntWithSign(false);
            for (int k = 0; k < count; ++k) {
                keyframes.push_back(r->readKeyframe(type));
                // Added once per keyframe, not per property, so names[i] belongs to keyframes[i].
                if (names) names->push_back(name);
            }
        }
    }
    return keyframes;
}

// The flat list runs in file order: position 0, scale 1, skew 2, the twelve rotation keyframes 3
// to 14, then custom 15, visible 16, opacity 17, colour 18 and displayFrame 19. Inserting a
// keyframe shifts the indices after it.
TEST_F(ScnTimelinesTest, KeyframesOfEveryTypeAndEasingRoundTrip) {
    auto* r = readerFor(scnFromJson(R"({
        "sequences": [{"duration": 1, "name": "T", "id": 0}],
        "root": {"class": "SENode", "animated": [{"sequence": 0, "properties": [
            {"name": "position", "type": "Position", "keyframes": [{"time": 0, "easing": 0, "value": [10, 20.5]}]},
            {"name": "scale", "type": "ScaleLock", "keyframes": [{"time": 0.25, "easing": 1, "value": [2, 3]}]},
            {"name": "skew", "type": "FloatXY", "keyframes": [{"time": 0.5, "easing": 2, "option": 2, "value": [4, 5]}]},
            {"name": "rotation", "type": "Degrees", "keyframes": [
                {"time": 0, "easing": 2, "option": 2.0, "value": 45},
                {"time": 0.1, "easing": 3, "option": 1.5, "value": 1},
                {"time": 0.2, "easing": 4, "option": 3, "value": 2},
                {"time": 0.3, "easing": 5, "option": 0.3, "value": 3},
                {"time": 0.4, "easing": 6, "option": 0.4, "value": 4},
                {"time": 0.5, "easing": 7, "option": 0.45, "value": 5},
                {"time": 0.6, "easing": 8, "value": 6},
                {"time": 0.7, "easing": 9, "value": 7},
                {"time": 0.8, "easing": 10, "value": 8},
                {"time": 0.9, "easing": 11, "value": 9},
                {"time": 0.95, "easing": 12, "value": 10},
                {"time": 1, "easing": 13, "value": 11}]},
            {"name": "custom", "type": "Float", "keyframes": [{"time": 1, "easing": 1, "value": -0.125}]},
            {"name": "visible", "type": "Check", "keyframes": [{"time": 0, "easing": 0, "value": true}]},
            {"name": "opacity", "type": "Byte", "keyframes": [{"time": 0, "easing": 1, "value": 200}]},
            {"name": "color", "type": "Color4", "keyframes": [{"time": 0, "easing": 1, "value": [255, 128, 0, 255]}]},
            {"name": "displayFrame", "type": "SpriteFrame", "keyframes": [{"time": 0, "easing": 0, "value": "missing.png"}]}
        ]}]}})"));
    // Besides checking the sequences, this brings the cursor to the root record.
    ASSERT_TRUE(readTimelines(r));
    std::vector<std::string> names;
    std::vector<ScnKeyframe*> kf;
    ASSERT_TRUE(r->readGuarded([&] { kf = readRootKeyframes(r, &names); }));
    ASSERT_EQ(kf.size(), 20u);

    using V = engine::Value;
    using VV = engine::ValueVector;
    EXPECT_EQ(kf[0]->getValue(), V(VV{V(10.0f), V(20.5f)}));
    EXPECT_EQ(kf[1]->getValue(), V(VV{V(2.0f), V(3.0f)}));
    EXPECT_EQ(kf[1]->getTime(), 0.25f);
    EXPECT_EQ(kf[2]->getValue(), V(VV{V(4.0f), V(5.0f)}));
    EXPECT_EQ(kf[2]->getEasingOpt(), 2.0f);

    // Indexed by easing - 2. Easings 2 to 7 carry an option in the file; 8 to 13 have none and
    // must read back as 0.
    const float options[] = {2.0f, 1.5f, 3.0f, 0.3f, 0.4f, 0.45f, 0, 0, 0, 0, 0, 0};
    for (int e = 2; e <= 13; ++e) {
        // Easing 2 is the first rotation keyframe, at index 3, hence e + 1; easing 13 ends at
        // index 14.
        ScnKeyframe* k = kf[static_cast<size_t>(e + 1)];
        EXPECT_EQ(static_cast<int>(k->getEasingType()), e);
        EXPECT_EQ(k->getEasingOpt(), options[e - 2]) << "easing " << e;
    }
    EXPECT_EQ(kf[3]->getValue(), V(45.0f));
    EXPECT_EQ(kf[14]->getValue(), V(11.0f));
    EXPECT_EQ(kf[0]->getEasingType(), ScnKeyframe::EasingType::INSTANT);
    EXPECT_EQ(kf[0]->getEasingOpt(), 0.0f);
    EXPECT_EQ(kf[1]->getEasingType(), ScnKeyframe::EasingType::LINEAR);

    EXPECT_EQ(kf[15]->getValue(), V(-0.125f));
    EXPECT_EQ(kf[16]->getValue(), V(true));
    // The value's type matters as much as its number: the player takes a byte as the opacity
    // itself but multiplies a float by 255.
    EXPECT_EQ(kf[17]->getValue(), V(static_cast<unsigned char>(200)));
    // Colours come back as a map of bytes under r, g, b and a, unlike the pairs above, which are
    // lists of floats.
    EXPECT_EQ(kf[18]->getValue(), V(engine::ValueMap{{"r", V(static_cast<unsigned char>(255))},
                                                     {"g", V(static_cast<unsigned char>(128))},
                                                     {"b", V(static_cast<unsigned char>(0))},
                                                     {"a", V(static_cast<unsigned char>(255))}}));
    // An image that cannot be loaded leaves the keyframe without a frame, and says so.
    EXPECT_EQ(names[19], "displayFrame");
    EXPECT_TRUE(kf[19]->getValue().isNull());
    EXPECT_EQ(kf[19]->getObject(), nullptr);
    EXPECT_TRUE(log.contains("Cannot load image 'missing.png' for a sprite-frame keyframe"));
}

TEST_F(ScnTimelinesTest, KeyframeOfATypeWithoutEncodingEndsTheRead) {
    for (const char* type : {"Size", "Integer", "Point", "Text"}) {
        log.clear();
        // "raw" stands in place of "value" because these types have no layout to write a value
        // with.
        std::string json = std::string(R"({"sequences": [{"duration": 1, "name": "T", "id": 0}],
            "root": {"animated": [{"sequence": 0, "properties": [
                {"name": "p", "type": ")") + type + R"(", "keyframes": [{"time": 0, "easing": 1, "raw": [1, 2]}]}]}]}})";
        auto* r = readerFor(scnFromJson(json));
        // Passing here shows that the sequences are good, so the failure below comes from the
        // keyframe.
        ASSERT_TRUE(readTimelines(r));
        EXPECT_FALSE(r->readGuarded([&] { readRootKeyframes(r, nullptr); })) << type;
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.containsSubstring("Cannot read scene file: unknown keyframe type ")) << type;
    }
}

// The writer and the reader take keyframe layouts from one table: a keyframe written for any
// animatable type reads back in step with the rest of the file, any other type ends the read.
TEST_F(ScnTimelinesTest, WriterAndReaderAgreeOnTheKeyframeOfEveryTypeCode) {
    auto* library = scenefile::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    engine::RefGuard keep(library);
    int animatable = 0;
    // Runs up to and including kPropertyTypeCount, so a code equal to the count is tried as well.
    for (int type = 0; type <= scenefile::kPropertyTypeCount; ++type) {
        const scenefile::Layout* layout = scenefile::keyframeLayout(type);
        // Without a layout the keyframe is written with no value at all. Easing 4 takes an option,
        // so that part of the keyframe is exercised for each type too.
        std::string keyframe = R"({"time": 0.5, "easing": 4, "option": 2)" +
                               (layout ? R"(, "value": )" + jsonValueFor(*layout) : std::string()) + "}";
        std::string json = R"({"sequences": [{"duration": 1, "name": "T", "id": 0}],
            "root": {"animated": [{"sequence": 0, "properties": [{"name": "p", "type": )" +
                           std::to_string(type) + R"(, "keyframes": [)" + keyframe + R"(]}]}],
                     "children": [{"class": "SENode"}]}})";
        log.clear();
        auto* r = new ScnReader(library);
        engine::Node* root = r->readNodeGraphFromData(scnFromJson(json), nullptr, engine::Size(320, 480));
        if (layout) {
            ++animatable;
            ASSERT_NE(root, nullptr) << "type " << type;
            // The child stands behind the keyframe in the file. It reads back properly only if the
            // reader consumed exactly as many bytes as the writer produced for the keyframe.
            EXPECT_EQ(root->getChildren().size(), 1u) << "type " << type;
        } else {
            EXPECT_EQ(root, nullptr) << "type " << type;
            EXPECT_TRUE(log.containsSubstring("Cannot read scene file: unknown keyframe type " + std::to_string(type)))
                << "type " << type;
        }
        r->release();
        // Drops this pass's nodes before the next type is tried.
        engine::AutoreleasePool::getInstance()->clear();
    }
    // Position, ScaleLock, Degrees, Float, Check, SpriteFrame, Byte, Color4 and FloatXY.
    EXPECT_EQ(animatable, 9);
}

// Every prefix of a valid file, and a handful of corrupted ones, fail cleanly with one line.
TEST_F(ScnTimelinesTest, TruncatedAndCorruptedTimelinesNeverReadOutsideTheData) {
    const char* json = R"({
        "sequences": [{"duration": 2.5, "name": "Intro", "id": 3, "chained": -1,
                       "callbacks": [{"time": 0.5, "selector": "onShow", "target": 1}],
                       "sounds": [{"time": 1.25, "file": "a.mp3", "pitch": 1.5, "pan": 0, "gain": 0.75}]}],
        "autoplay": 3})";
    auto full = scnFromJson(json);
    // Stops one byte short of the full length, since the complete file is valid and would not
    // fail.
    for (size_t n = 0; n < full->size(); ++n) {
        log.clear();
        auto* r = readerFor(scnBytes(std::vector<unsigned char>(full->begin(), full->begin() + n)));
        EXPECT_FALSE(readTimelines(r)) << "prefix " << n;
        // No data at all is silent; any other prefix says once what was wrong.
        EXPECT_EQ(log.lines().size(), n == 0 ? 0u : 1u) << "prefix " << n;
    }
    // Pairs of byte position and new value. The header takes bytes 0 to 4, so position 5 is the
    // first one behind it; the last two pairs count back from the end of the file.
    const std::vector<std::pair<size_t, unsigned char>> corruptions = {
        {5, 0xFF}, {6, 0x7F}, {7, 0x80}, {12, 0xFF}, {full->size() - 1, 0xFF}, {full->size() - 3, 0x85}};
    for (const auto& c : corruptions) {
        // A fresh copy each time, so one corruption is tested at a time and `full` stays valid.
        auto bytes = *full;
        bytes[c.first] = c.second;
        auto* r = readerFor(scnBytes(bytes));
        readTimelines(r);  // may succeed or fail; must never touch outside the data
        engine::AutoreleasePool::getInstance()->clear();
    }
}

}  // namespace

namespace {

// Built on the loader tests because sprite-frame keyframes need an image file to load.
class ScnSpriteFrameKeyframeTest : public ScnLoaderTest {};

TEST_F(ScnSpriteFrameKeyframeTest, AFrameCoversTheWholeImageAndIsHeldByItsKeyframe) {
    // Unequal sides, so a swapped width and height would show in the rectangle 0, 0, 8, 4.
    writePng("pose.png", 8, 4);
    engine::Node* root = readRoot(R"({"class": "SESprite", "animated": [{"sequence": 0, "properties": [
        {"name": "displayFrame", "type": "SpriteFrame", "keyframes": [
            {"time": 0, "easing": 0, "value": "pose.png"}, {"time": 1, "easing": 0, "value": "gone.png"}]}]}]})");
    ASSERT_NE(root, nullptr);
    const auto* tracks = reader->getAnimationManager()->getTracks(root);
    ASSERT_NE(tracks, nullptr);
    // Tracks are looked up by node, then by sequence id, then by property name.
    auto& keyframes = tracks->at(0).at("displayFrame")->getKeyframes();
    // The keyframe with the missing image keeps its place in the list and merely has no frame.
    ASSERT_EQ(keyframes.size(), 2u);
    auto* frame = dynamic_cast<engine::SpriteFrame*>(keyframes.at(0)->getObject());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), engine::Rect(0, 0, 8, 4));
    // A sprite frame travels as the keyframe's object, so the plain value stays null even when
    // loading worked.
    EXPECT_TRUE(keyframes.at(0)->getValue().isNull());
    EXPECT_EQ(keyframes.at(1)->getObject(), nullptr);
    EXPECT_TRUE(log.contains("Cannot load image 'gone.png' for a sprite-frame keyframe"));
    engine::AutoreleasePool::getInstance()->clear();
    // With the pool cleared, the one reference left is the keyframe's. That is also why the raw
    // `frame` pointer can still be used here.
    EXPECT_EQ(frame->getReferenceCount(), 1u);
}

}  // namespace
