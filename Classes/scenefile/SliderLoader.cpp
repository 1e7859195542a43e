/*
 * Builds sliders in two stages, because their sprites need the frames and the size together and
 * these arrive as separate properties in whatever order the file has them. createNode() clears the
 * loader's fields and returns a slider with empty sprites, the property handlers fill the fields,
 * and onDone() makes the real sprites and lets go of the frames. The fields describe one slider at
 * a time, so a second createNode() before the first onDone() would wipe what was collected.
 */
#include "scenefile/SliderLoader.h"

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Scale9Sprite.h"

namespace scenefile {

namespace {

// A sprite without a picture that only lends its size to the slider's layout.
engine::Sprite* holder(const engine::Size& size) {
    auto* sprite = engine::Sprite::create();
    sprite->setContentSize(size);
    return sprite;
}

}  // namespace

SliderLoader* SliderLoader::loader() { return engine::finishCreate(new SliderLoader(), true); }

engine::Node* SliderLoader::createNode(engine::Node*, ScnReader*) {
    // Each slider starts from nothing: one that leaves out its size or frames must not take the
    // previous one's, even when that one's read failed before it was done.
    _preferredSize = engine::Size();
    _backgroundFrame = nullptr;
    _handleFrame = nullptr;
    _highlightedHandleFrame = nullptr;
    // Empty sprites stand in until onDone(), and stay for good if a needed frame never comes.
    return engine::ControlSlider::create(engine::Sprite::create(), engine::Sprite::create(),
                                         engine::Sprite::create());
}

void SliderLoader::onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, BlockControlData* blockControlData,
                                                ScnReader* reader) {
    auto* slider = dynamic_cast<engine::ControlSlider*>(node);
    if (!slider || !blockControlData || !isProperty(propertyName, "block"))
        return ControlLoader::onHandlePropTypeBlockControl(node, parent, propertyName, blockControlData,
                                                           reader);
    // The target is told of value changes whatever else blockControlData holds; no other field of
    // it is read here.
    slider->addTargetWithActionForControlEvents(blockControlData->target, blockControlData->selControlHandler,
                                                engine::Control::VALUE_CHANGED);
}

void SliderLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        engine::Size size, ScnReader* reader) {
    if (isProperty(propertyName, "preferredSize"))
        _preferredSize = size;
    else
        ControlLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void SliderLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, engine::SpriteFrame* spriteFrame,
                                               ScnReader* reader) {
    // Stays null for the three names that are recognised but not used, the highlighted and
    // disabled background and the disabled handle. Those end here without reaching the base class,
    // which gets only names not listed.
    engine::RefPtr<engine::SpriteFrame>* slot = nullptr;
    if (isProperty(propertyName, "backgroundSpriteFrame|Normal"))
        slot = &_backgroundFrame;
    else if (isProperty(propertyName, "handleSpriteFrame|Normal"))
        slot = &_handleFrame;
    else if (isProperty(propertyName, "handleSpriteFrame|Highlighted"))
        slot = &_highlightedHandleFrame;
    else if (!isProperty(propertyName, "backgroundSpriteFrame|Highlighted") &&
             !isProperty(propertyName, "backgroundSpriteFrame|Disabled") &&
             !isProperty(propertyName, "handleSpriteFrame|Disabled"))
        return ControlLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
    // A null frame leaves the slot as it was, so onDone() sees it as missing.
    if (slot && spriteFrame) *slot = spriteFrame;
}

void SliderLoader::onDone(engine::Node* node, engine::Node* parent, ScnReader* reader) {
    ControlLoader::onDone(node, parent, reader);
    auto* slider = dynamic_cast<engine::ControlSlider*>(node);
    // The highlighted handle is optional, but without a background and a plain handle there is
    // nothing to build from.
    if (slider && (!_backgroundFrame || !_handleFrame)) {
        engine::log("SESlider without its background or handle frame keeps its sprites");
    } else if (slider) {
        auto* image = engine::Scale9Sprite::createWithSpriteFrame(_backgroundFrame);
        image->setContentSize(_preferredSize);
        engine::Sprite* backgroundHolder = holder(_preferredSize);
        backgroundHolder->addChild(image);
        // The image hangs by the middle of its left edge from the holder's origin: at a preferred
        // height of 40 it reaches from -20 to 20 in the holder.
        image->setAnchorPoint(engine::Vec2(0, 0.5f));
        engine::Sprite* plainHolder = holder(_preferredSize);
        plainHolder->setAnchorPoint(engine::Vec2(0, 0));
        slider->setContentSize(_preferredSize);
        // The visible background goes in second, inside its holder; the first sprite is the plain
        // holder, which has a size but no picture.
        slider->initWithSprites(
            plainHolder, backgroundHolder, engine::Sprite::createWithSpriteFrame(_handleFrame),
            _highlightedHandleFrame ? engine::Sprite::createWithSpriteFrame(_highlightedHandleFrame)
                                    : nullptr);
        // Set after initWithSprites(), so this anchor stands whatever that call did to it.
        slider->setAnchorPoint(engine::Vec2(0, 0.25f));
    }
    // Drops the loader's references on both paths, so frames are not kept alive until the next
    // slider. The size needs no such care, as createNode() resets it.
    _backgroundFrame = nullptr;
    _handleFrame = nullptr;
    _highlightedHandleFrame = nullptr;
}

}  // namespace scenefile
