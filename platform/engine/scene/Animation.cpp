/*
 * Builds animations from sprite frames and keeps them by name. Each way of adding a frame ends in
 * addFrame, which also keeps the running total of delay units that the duration is computed from.
 * The cache can fill itself from an animation list: the file is resolved and parsed, the sprite
 * sheets it names are loaded, and then each entry is turned into an Animation whose frames are
 * looked up by name in SpriteFrameCache.
 */
#include "engine/scene/Animation.h"

#include "PlatformInstances.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo) {
    auto* f = new AnimationFrame();
    f->setSpriteFrame(frame);
    f->_delayUnits = delayUnits;
    f->_userInfo = userInfo;
    f->autorelease();
    return f;
}

// The copy points to the same sprite frame but has its own delay and user info.
AnimationFrame* AnimationFrame::clone() const { return create(_spriteFrame, _delayUnits, _userInfo); }

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

// Each sprite frame counts one unit, so delayPerUnit is the time per frame: 4 frames at 0.1 last
// 0.4 per loop. Null frames are left out.
Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->_delayPerUnit = delayPerUnit;
    a->_loops = loops;
    return a;
}

Animation* Animation::create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops) {
    Animation* a = create();
    // Goes through addFrame rather than copying the list, so that the total of delay units is
    // built up as well.
    for (AnimationFrame* f : frames) a->addFrame(f);
    a->_delayPerUnit = delayPerUnit;
    a->_loops = loops;
    return a;
}

void Animation::addFrame(AnimationFrame* frame) {
    if (!frame) return;
    _frames.pushBack(frame);
    // The units are read once, when the frame joins. Set them before adding the frame, as a later
    // setDelayUnits does not reach this total.
    _totalDelayUnits += frame->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) addFrame(AnimationFrame::create(frame, 1));
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return;
    // The rectangle is in pixels, hence the size in pixels: it spans the whole texture.
    addSpriteFrameWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSizeInPixels()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rectInPixels));
}

Animation* Animation::clone() const {
    Vector<AnimationFrame*> frames;
    // Frames are cloned too, so changing the delay of a frame in the copy leaves this animation
    // alone.
    for (AnimationFrame* f : _frames) frames.pushBack(f->clone());
    Animation* a = create(frames, _delayPerUnit, _loops);
    // Not a parameter of create(), so it has to be carried over by hand.
    a->_restoreOriginalFrame = _restoreOriginalFrame;
    return a;
}

namespace {}

AnimationCache* AnimationCache::getInstance() {
    // The constructor is private; the lambda may call it because it stands inside a member
    // function.
    return sharedInstance<PlatformInstances, AnimationCache>([] { return new AnimationCache(); });
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    _animations.insert(name, animation);
}

Animation* AnimationCache::getAnimation(const std::string& name) const { return _animations.at(name); }

void AnimationCache::removeAnimation(const std::string& name) { _animations.erase(name); }

void AnimationCache::addAnimationsWithFile(const std::string& plist) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    ENGINE_FAIL_IF(path.empty(), , "AnimationCache::addAnimationsWithFile: animation list not found: %s",
                   plist.c_str());
    // The full path is used for loading, while the name as given goes along for the log messages.
    addAnimationsWithDictionary(FileUtils::getInstance()->getValueMapFromFile(path), plist);
}

namespace {

// Format 1: a delay and a list of frame names. Format 2: per-frame delay units and user info.
Animation* animationFromEntry(const ValueMap& entry, int format, const std::string& name) {
    Vector<AnimationFrame*> frames;
    for (const Value& item : valueAt(entry, "frames").asValueVector()) {
        // A plain name in a format 2 list is still accepted and treated as in format 1.
        const bool described = format == 2 && item.getType() == Value::Type::MAP;
        // The const reference keeps the empty map alive until the end of this pass when there is
        // no description.
        const ValueMap& desc = described ? item.asValueMap() : ValueMap();
        std::string frameName = described ? valueAt(desc, "spriteframe").asString() : item.asString();
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        if (!frame) {
            log("AnimationCache::animationFromEntry: animation '%s' refers to the missing frame '%s'",
                name.c_str(), frameName.c_str());
            // The remaining frames still make an animation, only a shorter one: three names at a
            // delay of 0.2 with one missing last 0.4 instead of 0.6.
            continue;
        }
        // Only an absent value becomes 1; a delay of 0 that is written in the list stays 0.
        float units =
            described && !valueAt(desc, "delayUnits").isNull() ? valueAt(desc, "delayUnits").asFloat() : 1;
        const Value& info = described ? valueAt(desc, "notification") : Value();
        frames.pushBack(AnimationFrame::create(
            frame, units, info.getType() == Value::Type::MAP ? info.asValueMap() : ValueMap()));
    }
    ENGINE_FAIL_IF(frames.empty(), nullptr,
                   "AnimationCache::animationFromEntry: animation '%s' has no frames", name.c_str());
    if (format == 2) {
        const Value& loops = valueAt(entry, "loops");
        // The units weight the delay: frames of 1 and 3 units at 0.1 per unit last 0.4 together.
        // Without a loop count the animation plays once.
        Animation* a = Animation::create(frames, valueAt(entry, "delayPerUnit").asFloat(),
                                         loops.isNull() ? 1u : static_cast<unsigned int>(loops.asInt()));
        a->setRestoreOriginalFrame(valueAt(entry, "restoreOriginalFrame").asBool());
        return a;
    }
    // Here each frame has 1 unit, so the entry's delay is the time per frame, and the loop count
    // stays at its default of 1.
    return Animation::create(frames, valueAt(entry, "delay").asFloat());
}

}  // namespace

void AnimationCache::addAnimationsWithDictionary(const ValueMap& dictionary, const std::string& plist) {
    const Value& animations = valueAt(dictionary, "animations");
    ENGINE_FAIL_IF(animations.getType() != Value::Type::MAP, ,
                   "AnimationCache::addAnimationsWithDictionary: no animations in %s", plist.c_str());
    const Value& properties = valueAt(dictionary, "properties");
    // A list without properties, or without a format in them, is read as format 1.
    int format = 1;
    if (properties.getType() == Value::Type::MAP) {
        const ValueMap& props = properties.asValueMap();
        if (!valueAt(props, "format").isNull()) format = valueAt(props, "format").asInt();
        // Has to come before the entries are read, because their frame names are looked up among
        // the loaded sheets.
        for (const Value& sheet : valueAt(props, "spritesheets").asValueVector())
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.asString());
    }
    ENGINE_FAIL_IF(format != 1 && format != 2, ,
                   "AnimationCache::addAnimationsWithDictionary: unsupported animation list format %d in %s",
                   format, plist.c_str());
    for (const auto& entry : animations.asValueMap()) {
        if (entry.second.getType() != Value::Type::MAP) continue;
        // An entry that yields no frames gives null and is left out; the others are still added.
        if (Animation* a = animationFromEntry(entry.second.asValueMap(), format, entry.first))
            addAnimation(a, entry.first);
    }
}

}  // namespace engine
