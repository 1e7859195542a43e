/*
 * Applies the properties that controls have in common: two switches and the callbacks bound to
 * their events. Each handler casts the node to a control and compares the property name, and what
 * does not match goes on to NodeLoader. Subclasses reach this code by passing up the names they do
 * not handle themselves.
 */
#include "scenefile/ControlLoader.h"

#include <cstring>

#include "engine/ui/Control.h"

namespace scenefile {

void ControlLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          bool check, ScnReader* reader) {
    // Null when the node is no control; both names are then left to NodeLoader.
    auto* control = dynamic_cast<engine::Control*>(node);
    if (control && std::strcmp(propertyName, "enabled") == 0)
        control->setEnabled(check);
    else if (control && std::strcmp(propertyName, "selected") == 0)
        control->setSelected(check);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}

void ControlLoader::onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          BlockData* blockData, ScnReader* reader) {
    auto* control = dynamic_cast<engine::Control*>(node);
    if (!control || std::strcmp(propertyName, "block") != 0)
        return NodeLoader::onHandlePropTypeBlock(node, parent, propertyName, blockData, reader);
    // The name matched but there is no callback to bind: the property counts as handled and the
    // control stays as it was.
    if (!blockData) return;
    control->addTargetWithActionForControlEvents(blockData->target, blockData->selMenuHandler,
                                                 engine::Control::TOUCH_DOWN);
    control->setCallbackName(blockData->selectorName);
}

void ControlLoader::onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent,
                                                 const char* propertyName, BlockControlData* blockControlData,
                                                 ScnReader* reader) {
    auto* control = dynamic_cast<engine::Control*>(node);
    // Missing data goes to the base class whatever the property name, so the branches below can
    // read blockControlData without another test.
    if (!control || !blockControlData)
        return NodeLoader::onHandlePropTypeBlockControl(node, parent, propertyName, blockControlData, reader);
    // "block" has a fixed event, while "seControl" takes its event set from the data.
    if (std::strcmp(propertyName, "block") == 0)
        control->addTargetWithActionForControlEvents(
            blockControlData->target, blockControlData->selControlHandler, engine::Control::TOUCH_UP_INSIDE);
    else if (std::strcmp(propertyName, "seControl") == 0)
        control->addTargetWithActionForControlEvents(
            blockControlData->target, blockControlData->selControlHandler, blockControlData->controlEvents);
    else
        return NodeLoader::onHandlePropTypeBlockControl(node, parent, propertyName, blockControlData, reader);
    // Reached only after a target was added, because an unknown name has already returned above.
    control->setCallbackName(blockControlData->selectorName);
}

}  // namespace scenefile
