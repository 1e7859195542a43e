#include "scenefile/SceneEditorButtonControl.h"

namespace scenefile {

void SceneEditorButtonControl::setMaxSize(const engine::Size& size) {
    _maxSize = size;
    needsLayout();
}

void SceneEditorButtonControl::needsLayout() {
    if (!_parentInited) return;
    showCurrentState();
    fitBackground();
    engine::Size outer = outerBox().size;
    if (_maxSize.width > 0 && outer.width > _maxSize.width) outer.width = _maxSize.width;
    if (_maxSize.height > 0 && outer.height > _maxSize.height) outer.height = _maxSize.height;
    engine::Size title = _titleLabel ? _titleLabel->getBoundingBox().size : engine::Size::ZERO;
    if (title.width > outer.width - 2 * _horizontalPadding) outer.width += 2 * _horizontalPadding;
    if (title.height > outer.height - 2 * _verticalPadding) outer.height += 2 * _verticalPadding;
    placeIn(outer);
    if (_backgroundSprite) _backgroundSprite->setContentSize(outer);
}

}  // namespace scenefile
