#include "engine/ui/MenuItem.h"

#include <cstdarg>

#include "PlatformInstances.h"
#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"

namespace engine {

struct MenuItemFontDefaults {
    int size = 32;
    std::string name = "Marker Felt";
};

namespace {

const int kNormalTag = 1, kSelectedTag = 2, kDisabledTag = 3;

MenuItemFontDefaults& fontDefaults() {
    return *sharedInstance<PlatformInstances, MenuItemFontDefaults>(
        [] { return new MenuItemFontDefaults(); });
}

}  // namespace

// MenuItem

MenuItem* MenuItem::create() { return create(nullptr); }

MenuItem* MenuItem::create(const MenuCallback& callback) {
    return createWith<MenuItem>([&](MenuItem* i) { return i->initWithCallback(callback); });
}

bool MenuItem::initWithCallback(const MenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    RefGuard keep(this);
    MenuCallback callback = _callback;  // the handler may replace or drop the item's callback
    callback(this);
}

Rect MenuItem::rect() const {
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    return Rect(getPosition().x - size.width * anchor.x, getPosition().y - size.height * anchor.y, size.width,
                size.height);
}

// MenuItemLabel

MenuItemLabel* MenuItemLabel::create(Node* label, const MenuCallback& callback) {
    return createWith<MenuItemLabel>([&](MenuItemLabel* i) { return i->initWithLabel(label, callback); });
}

bool MenuItemLabel::initWithLabel(Node* label, const MenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == _label) return;
    if (label) {
        addChild(label);
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(0, 0);
        setContentSize(label->getContentSize());
    }
    if (_label) removeChild(_label, true);
    _label = label;
}

void MenuItemLabel::setString(const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(_label)) {
        label->setString(text);
        setContentSize(label->getContentSize());
    }
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (_enabled != enabled && _label) {
        if (!enabled) {
            _colorBackup = _label->getColor();
            _label->setColor(_disabledColor);
        } else {
            _label->setColor(_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

// MenuItemFont

void MenuItemFont::setFontSize(int size) { fontDefaults().size = size; }
int MenuItemFont::getFontSize() { return fontDefaults().size; }
void MenuItemFont::setFontName(const std::string& name) { fontDefaults().name = name; }
const std::string& MenuItemFont::getFontName() { return fontDefaults().name; }

MenuItemFont* MenuItemFont::create(const std::string& value, const MenuCallback& callback) {
    return createWith<MenuItemFont>([&](MenuItemFont* i) { return i->initWithString(value, callback); });
}

bool MenuItemFont::initWithString(const std::string& value, const MenuCallback& callback) {
    _fontSize = getFontSize();
    Label* label = Label::createWithSystemFont(value, getFontName(), float(_fontSize));
    return label && initWithLabel(label, callback);
}

void MenuItemFont::setFontSizeObj(int size) {
    _fontSize = size;
    if (auto* label = dynamic_cast<Label*>(_label)) {
        label->setSystemFontSize(float(size));
        setContentSize(label->getContentSize());
    }
}

// MenuItemSprite

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const MenuCallback& callback) {
    return createWith<MenuItemSprite>(
        [&](MenuItemSprite* i) { return i->initWithNormalSprite(normal, selected, disabled, callback); });
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const MenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (_normal) setContentSize(_normal->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    }
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normal, image, kNormalTag);
    if (_normal) setContentSize(_normal->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(_selectedImage, image, kSelectedTag); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(_disabled, image, kDisabledTag); }

void MenuItemSprite::updateImagesVisibility() {
    bool showDisabled = !_enabled && _disabled;
    bool showSelected = _enabled && _selected && _selectedImage;
    if (_normal) _normal->setVisible(!showDisabled && !showSelected);
    if (_selectedImage) _selectedImage->setVisible(showSelected);
    if (_disabled) _disabled->setVisible(showDisabled);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// MenuItemImage

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const MenuCallback& callback) {
    return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const MenuCallback& callback) {
    return createWith<MenuItemImage>([&](MenuItemImage* i) {
        return i->initWithNormalImage(normalImage, selectedImage, disabledImage, callback);
    });
}

bool MenuItemImage::initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& disabledImage, const MenuCallback& callback) {
    Sprite* normal = Sprite::create(normalImage);
    if (!normal) return false;
    Sprite* selected = selectedImage.empty() ? nullptr : Sprite::create(selectedImage);
    Sprite* disabled = disabledImage.empty() ? nullptr : Sprite::create(disabledImage);
    return initWithNormalSprite(normal, selected, disabled, callback);
}

// MenuItemToggle

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback, MenuItem* item, ...) {
    Vector<MenuItem*> items;
    va_list args;
    va_start(args, item);
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) items.pushBack(i);
    va_end(args);
    return createWithCallback(callback, items);
}

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback,
                                                   const Vector<MenuItem*>& items) {
    return createWith<MenuItemToggle>(
        [&](MenuItemToggle* t) { return t->initWithCallback(callback, items); });
}

bool MenuItemToggle::initWithCallback(const MenuCallback& callback, const Vector<MenuItem*>& items) {
    if (!MenuItem::initWithCallback(callback)) return false;
    _subItems = items;
    _selectedIndex = UINT_MAX;
    setSelectedIndex(0);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    _subItems.pushBack(item);
    if (_subItems.size() == 1) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return _selectedIndex < _subItems.size() ? _subItems.at(_selectedIndex) : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= _subItems.size()) return;
    if (index == _selectedIndex) return;
    if (MenuItem* current = getSelectedItem())
        if (current->getParent() == this) removeChild(current, false);
    _selectedIndex = index;
    MenuItem* item = _subItems.at(index);
    addChild(item);
    const Size& size = item->getContentSize();
    setContentSize(size);
    item->setPosition(size.width / 2, size.height / 2);
}

void MenuItemToggle::activate() {
    if (!_enabled) return;
    if (!_subItems.empty()) setSelectedIndex(unsigned((_selectedIndex + 1) % _subItems.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : _subItems) item->setEnabled(enabled);
}

}  // namespace engine
