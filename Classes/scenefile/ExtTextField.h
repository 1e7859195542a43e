#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/EditBox.h"
#include "scenefile/ScnSelectorResolver.h"

namespace scenefile {

// A scene file's text field: an edit box that is its own delegate and, when the player confirms
// the text, calls the callback the file bound with itself and drag-exit (16).
class ExtTextField : public engine::EditBox, public engine::EditBoxDelegate {
public:
    // The target is not kept alive: it is the file's root or owner.
    void setTargetSelector(engine::Ref* target, SEL_ControlHandler selector);

    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

private:
    engine::WeakRef<engine::Ref> _target;
    SEL_ControlHandler _selector = nullptr;
};

}  // namespace scenefile
