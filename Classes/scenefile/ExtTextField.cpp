/*
 * Stores a callback and calls it when the edit box reports return; the other editing events are
 * ignored.
 */
#include "scenefile/ExtTextField.h"

#include "engine/ui/Control.h"

namespace scenefile {

void ExtTextField::setTargetSelector(engine::Ref* target, SEL_ControlHandler selector) {
    _target = target;
    _selector = selector;
}

void ExtTextField::editBoxEditingDidBegin(engine::EditBox*) {}
void ExtTextField::editBoxEditingDidEnd(engine::EditBox*) {}
void ExtTextField::editBoxTextChanged(engine::EditBox*, const std::string&) {}

void ExtTextField::editBoxReturn(engine::EditBox*) {
    // A target that has been destroyed reads as null here, and the call is skipped.
    engine::Ref* target = _target.get();
    if (!target || !_selector) return;
    // Keeps the target alive if the callback drops the last other reference to it.
    engine::RefGuard keepTarget(target);
    (target->*_selector)(this, engine::Control::DRAG_EXIT);
}

}  // namespace scenefile
