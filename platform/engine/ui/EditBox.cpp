#include "engine/ui/EditBox.h"

#include "engine/base/Macros.h"
#include "engine/scene/Label.h"

namespace engine {

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    auto* box = new EditBox();
    return finishCreate(box, box->initWithSizeAndBackgroundSprite(size, background));
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background) {
    if (!ControlButton::initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", "Helvetica", 12),
                                                         background, false))
        return false;
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    return true;
}

void EditBox::enterText(const std::string& text) {
    RefGuard keepSelf(this);
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
    _text = text;
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
    if (_delegate) _delegate->editBoxReturn(this);
}

}  // namespace engine
