#pragma once

#include <climits>
#include <functional>
#include <string>

#include "engine/base/Vector.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace engine {

using MenuCallback = std::function<void(Ref* sender)>;

// A touchable entry of a Menu. activate() calls the callback with the item as sender, keeping
// the item alive meanwhile.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const MenuCallback& callback);
    bool initWithCallback(const MenuCallback& callback);

    virtual void activate();
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isSelected() const { return _selected; }
    void setCallback(const MenuCallback& callback) { _callback = callback; }
    // The callback name a scene file bound to this item, by which the host's player finds it.
    void setCallbackName(const std::string& name) { _callbackName = name; }
    const std::string& getCallbackName() const { return _callbackName; }
    // The item's own rectangle in its parent's space.
    Rect rect() const;

protected:
    MenuCallback _callback;
    std::string _callbackName;
    bool _enabled = true;
    bool _selected = false;
};

// An item showing a label (any node with a text); its content size follows the label.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const MenuCallback& callback = nullptr);
    bool initWithLabel(Node* label, const MenuCallback& callback);

    Node* getLabel() const { return _label; }
    void setLabel(Node* label);
    // For a Label child; other nodes are left as they are.
    void setString(const std::string& text);
    void setDisabledColor(const Color3B& color) { _disabledColor = color; }
    const Color3B& getDisabledColor() const { return _disabledColor; }
    void setEnabled(bool enabled) override;

protected:
    Node* _label = nullptr;  // a child
    Color3B _colorBackup = Color3B::WHITE;
    Color3B _disabledColor = Color3B(126, 126, 126);
};

// A label item with a system font; new items take the shared font name and size.
class MenuItemFont : public MenuItemLabel {
public:
    static MenuItemFont* create(const std::string& value, const MenuCallback& callback = nullptr);
    bool initWithString(const std::string& value, const MenuCallback& callback);

    static void setFontSize(int size);
    static int getFontSize();
    static void setFontName(const std::string& name);
    static const std::string& getFontName();

    void setFontSizeObj(int size);
    int getFontSizeObj() const { return _fontSize; }

private:
    int _fontSize = 0;
};

// An item of up to three image nodes: normal, selected (shown while pressed), disabled.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, const MenuCallback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  const MenuCallback& callback = nullptr);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback);

    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabled; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    void replaceImage(Node*& slot, Node* image, int tag);
    void updateImagesVisibility();

    Node* _normal = nullptr;  // children
    Node* _selectedImage = nullptr;
    Node* _disabled = nullptr;
};

// MenuItemSprite of image files. Null when the normal image is missing.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const MenuCallback& callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage = "",
                                 const MenuCallback& callback = nullptr);
    bool initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                             const std::string& disabledImage, const MenuCallback& callback);
};

// Cycles through its sub-items: each activation advances the index, then calls back.
class MenuItemToggle : public MenuItem {
public:
    // The list ends with a null item.
    static MenuItemToggle* createWithCallback(const MenuCallback& callback, MenuItem* item, ...)
        __attribute__((sentinel));
    static MenuItemToggle* createWithCallback(const MenuCallback& callback, const Vector<MenuItem*>& items);
    bool initWithCallback(const MenuCallback& callback, const Vector<MenuItem*>& items);

    void addSubItem(MenuItem* item);
    const Vector<MenuItem*>& getSubItems() const { return _subItems; }
    unsigned int getSelectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(unsigned int index);
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    Vector<MenuItem*> _subItems;
    unsigned int _selectedIndex = UINT_MAX;  // none shown yet
};

}  // namespace engine
