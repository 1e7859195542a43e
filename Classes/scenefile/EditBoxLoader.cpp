/*
 * Builds a text field and fills it from scene-file properties. createNode makes an empty field of
 * zero size, and the handlers then give it its size, font size, background and callback. The
 * callback is stored in the ExtTextField, which calls it when editing returns, instead of being
 * registered for a touch event. Properties not handled here go to ControlLoader.
 */
#include "scenefile/EditBoxLoader.h"

#include "engine/base/Macros.h"
#include "engine/base/Numbers.h"
#include "engine/ui/Scale9Sprite.h"
#include "scenefile/ExtTextField.h"

namespace scenefile {

EditBoxLoader* EditBoxLoader::loader() { return engine::finishCreate(new EditBoxLoader(), true); }

engine::Node* EditBoxLoader::createNode(engine::Node*, ScnReader*) {
    auto* field = new ExtTextField();
    // Size and background are placeholders until "preferredSize" and "backgroundSpriteFrame" are
    // read. If the initialisation fails, the caller gets null instead of a field.
    if (!engine::finishCreate(field, field->initWithSizeAndBackgroundSprite(engine::Size(0, 0),
                                                                            engine::Scale9Sprite::create())))
        return nullptr;
    // The field is its own delegate; without this its editBoxReturn would not be told of the
    // confirmed text, and the bound callback would stay silent.
    field->setDelegate(field);
    field->setFontName("Helvetica");
    field->setFontColor(engine::Color3B(0, 0, 0));
    return field;
}

void EditBoxLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         engine::Size size, ScnReader* reader) {
    auto* field = dynamic_cast<ExtTextField*>(node);
    if (!field || !isProperty(propertyName, "preferredSize"))
        return ControlLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
    field->setPreferredSize(size);
    // The font follows the height of the box, at two thirds cut to a whole number: a height of 30
    // gives 20, and 25 gives 16. The width plays no part.
    field->setFontSize(engine::truncToInt(size.height * 2 / 3));
}

void EditBoxLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, engine::SpriteFrame* spriteFrame,
                                                ScnReader* reader) {
    auto* field = dynamic_cast<ExtTextField*>(node);
    if (field && isProperty(propertyName, "backgroundSpriteFrame"))
        field->setBackgroundSpriteFrameForState(spriteFrame, engine::Control::State::NORMAL);
    else
        ControlLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
}

void EditBoxLoader::onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, float floatScale,
                                               ScnReader* reader) {
    // "padding" is dropped on purpose of this test: it is neither applied nor passed up, while
    // other names go on to ControlLoader.
    if (!isProperty(propertyName, "padding"))
        ControlLoader::onHandlePropTypeFloatScale(node, parent, propertyName, floatScale, reader);
}

void EditBoxLoader::onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent,
                                                 const char* propertyName, BlockControlData* blockControlData,
                                                 ScnReader* reader) {
    auto* field = dynamic_cast<ExtTextField*>(node);
    // "seControl" also takes this way out, so it is still bound to control events by
    // ControlLoader.
    if (!field || !blockControlData || !isProperty(propertyName, "block"))
        return ControlLoader::onHandlePropTypeBlockControl(node, parent, propertyName, blockControlData,
                                                           reader);
    // Takes the place of ControlLoader's binding for "block": the data's event set is not used and
    // no callback name is set on the control.
    field->setTargetSelector(blockControlData->target, blockControlData->selControlHandler);
}

}  // namespace scenefile
