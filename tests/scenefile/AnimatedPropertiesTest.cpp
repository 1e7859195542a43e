/*
 * Reads a scene from JSON text and checks what the animation manager then knows about a sprite
 * with animated properties. The value in the sprite's property block becomes the base value of
 * that name, and the keyframes become a track filed under the id of their sequence. Sprite frames
 * are objects rather than plain values, so they are fetched through getObject, for the base as
 * well as for a keyframe.
 */
#include "LoaderFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

class ScnAnimatedPropertiesTest : public ScnLoaderTest {};

// The property block hands the file's own values of animated properties to the timeline manager,
// and the node record files each animated property's track under its timeline.
TEST_F(ScnAnimatedPropertiesTest, BaseValuesAndTracksOfAnimatedProperties) {
    // Written before the scene is read, since the text names this file both as the base
    // displayFrame and in its keyframe. Its 8 by 4 size is what the rectangles are checked
    // against.
    writePng("frame.png", 8, 4);
    // Base and keyframe values differ where they could be mixed up: opacity, for one, is 200 in
    // the property block and 10 in the keyframe.
    engine::Node* root = readFile(R"({"sequences": [{"duration": 1, "name": "A", "id": 2}, {"duration": 1, "name": "B", "id": 5}],
        "root": {"class": "SENode", "properties": [{"type": "Size", "name": "contentSize", "value": [320, 480, 0, 0]}],
        "children": [{"class": "SESprite",
        "animated": [{"sequence": 2, "properties": [
                        {"name": "position", "type": "Position", "keyframes": [{"time": 0, "value": [1, 2]}, {"time": 1, "value": [3, 4]}]},
                        {"name": "scale", "type": "ScaleLock", "keyframes": [{"time": 0, "value": [1, 1]}]},
                        {"name": "rotation", "type": "Degrees", "keyframes": [{"time": 0, "value": 90}]},
                        {"name": "visible", "type": "Check", "keyframes": [{"time": 0, "easing": 0, "value": false}]},
                        {"name": "opacity", "type": "Byte", "keyframes": [{"time": 0, "value": 10}]},
                        {"name": "color", "type": "Color4", "keyframes": [{"time": 0, "value": [1, 2, 3, 4]}]},
                        {"name": "displayFrame", "type": "SpriteFrame", "keyframes": [{"time": 0.5, "easing": 0, "value": "frame.png"}]}]},
                     {"sequence": 5, "properties": []}],
        "properties": [
            {"type": "Position", "name": "position", "value": [0.5, 10, 1, 2, 0]},
            {"type": "ScaleLock", "name": "scale", "value": [2, 3, 1]},
            {"type": "Degrees", "name": "rotation", "value": 45},
            {"type": "Check", "name": "visible", "value": true},
            {"type": "Byte", "name": "opacity", "value": 200},
            {"type": "Color4", "name": "color", "value": [1, 0.5, 0, 1]},
            {"type": "SpriteFrame", "name": "displayFrame", "value": "frame.png"},
            {"type": "Degrees", "name": "rotationX", "value": 5}]}]}})");
    ASSERT_NE(root, nullptr);
    engine::Node* sprite = root->getChildren().at(0);
    auto* manager = reader->getAnimationManager();
    // Resolved against the root's 320 by 480: 0.5 of the width is 160, and 10 counted from the top
    // is 480 - 10 = 470.
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(160, 470));
    // The manager holds the five numbers as they stand in the file, not the resolved point (160,
    // 470).
    EXPECT_EQ(manager->getBaseValue(sprite, "position"),
              Value(ValueVector{Value(0.5f), Value(10.0f), Value(1), Value(2), Value(0)}));
    EXPECT_EQ(manager->getBaseValue(sprite, "scale"), Value(ValueVector{Value(2.0f), Value(3.0f), Value(1)}));
    EXPECT_EQ(manager->getBaseValue(sprite, "rotation"), Value(45.0f));
    EXPECT_EQ(manager->getBaseValue(sprite, "visible"), Value(true));
    EXPECT_EQ(manager->getBaseValue(sprite, "opacity"), Value(static_cast<unsigned char>(200)));
    // The file's list of four numbers becomes a map by channel, still in the range 0 to 1.
    EXPECT_EQ(manager->getBaseValue(sprite, "color"),
              Value(ValueMap{{"r", Value(1.0f)}, {"g", Value(0.5f)}, {"b", Value(0.0f)}, {"a", Value(1.0f)}}));
    // Only animated names are recorded.
    EXPECT_TRUE(manager->getBaseValue(sprite, "rotationX").isNull());

    auto* baseFrame = dynamic_cast<engine::SpriteFrame*>(manager->getObject(sprite, "displayFrame"));
    ASSERT_NE(baseFrame, nullptr);
    EXPECT_EQ(baseFrame->getRect(), engine::Rect(0, 0, 8, 4));

    const auto* tracks = manager->getTracks(sprite);
    ASSERT_NE(tracks, nullptr);
    ASSERT_EQ(tracks->count(2), 1u);
    // A sequence that lists no properties still gets an entry, with an empty set of tracks.
    EXPECT_EQ(tracks->count(5), 1u);
    EXPECT_TRUE(tracks->at(5).empty());
    auto* position = tracks->at(2).at("position");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->getType(), 0);
    EXPECT_EQ(position->getKeyframes().size(), 2u);
    auto* frameTrack = tracks->at(2).at("displayFrame");
    ASSERT_NE(frameTrack, nullptr);
    auto* keyframeFrame = dynamic_cast<engine::SpriteFrame*>(frameTrack->getKeyframes().at(0)->getObject());
    ASSERT_NE(keyframeFrame, nullptr);
    EXPECT_EQ(keyframeFrame->getRect(), engine::Rect(0, 0, 8, 4));
    // The frame is carried as the keyframe's object, so its plain value stays null.
    EXPECT_TRUE(frameTrack->getKeyframes().at(0)->getValue().isNull());
    // The root has no animated property, so no entry.
    EXPECT_EQ(manager->getTracks(root), nullptr);
}

}  // namespace
