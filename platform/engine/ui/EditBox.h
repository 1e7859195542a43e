#pragma once

#include <string>

#include "engine/ui/ControlButton.h"

namespace engine {

class EditBox;

// Told what the player does with an edit box.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

// A one-line text input on a nine-slice background. There is no keyboard: the host or a test
// types through `enterText`.
class EditBox : public ControlButton {
public:
    static EditBox* create(const Size& size, Scale9Sprite* background);
    virtual bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);

    // Borrowed: the delegate outlives the box, or is the box itself.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }
    void setText(const std::string& text) { _text = text; }
    const std::string& getText() const { return _text; }
    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }
    void setFontSize(int size) { _fontSize = size; }
    int getFontSize() const { return _fontSize; }
    void setFontColor(const Color3B& color) { _fontColor = color; }
    const Color3B& getFontColor() const { return _fontColor; }

    // The player edits the text to `text` and presses return.
    void enterText(const std::string& text);

private:
    EditBoxDelegate* _delegate = nullptr;
    std::string _text;
    std::string _fontName;
    int _fontSize = -1;
    Color3B _fontColor = Color3B::WHITE;
};

}  // namespace engine
