#include "scenefile/MenuLoader.h"

#include <cstring>

#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace scenefile {

MenuLoader* MenuLoader::loader() { return engine::finishCreate(new MenuLoader(), true); }

engine::Node* MenuLoader::createNode(engine::Node*, ScnReader*) { return engine::Menu::create(); }

void MenuItemLoader::onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           BlockData* blockData, ScnReader* reader) {
    auto* item = dynamic_cast<engine::MenuItem*>(node);
    if (!item || std::strcmp(propertyName, "block") != 0) {
        NodeLoader::onHandlePropTypeBlock(node, parent, propertyName, blockData, reader);
        return;
    }
    if (!blockData) return;
    // The target is the document root or the owner, which hold the item; holding them back
    // would keep both alive for ever.
    engine::Ref* target = blockData->target;
    SEL_MenuHandler handler = blockData->selMenuHandler;
    item->setCallback([target, handler](engine::Ref* sender) { (target->*handler)(sender); });
    item->setCallbackName(blockData->selectorName);
}

void MenuItemLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           bool check, ScnReader* reader) {
    auto* item = dynamic_cast<engine::MenuItem*>(node);
    if (item && std::strcmp(propertyName, "isEnabled") == 0)
        item->setEnabled(check);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}

MenuItemImageLoader* MenuItemImageLoader::loader() {
    return engine::finishCreate(new MenuItemImageLoader(), true);
}

engine::Node* MenuItemImageLoader::createNode(engine::Node*, ScnReader*) {
    // No images yet: the frames of the property block bring them.
    auto* item = new engine::MenuItemImage();
    item->initWithNormalSprite(nullptr, nullptr, nullptr, nullptr);
    item->autorelease();
    return item;
}

void MenuItemImageLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                      const char* propertyName,
                                                      engine::SpriteFrame* spriteFrame, ScnReader* reader) {
    auto* item = dynamic_cast<engine::MenuItemSprite*>(node);
    using Setter = void (engine::MenuItemSprite::*)(engine::Node*);
    Setter setter = nullptr;
    if (std::strcmp(propertyName, "normalSpriteFrame") == 0)
        setter = &engine::MenuItemSprite::setNormalImage;
    else if (std::strcmp(propertyName, "selectedSpriteFrame") == 0)
        setter = &engine::MenuItemSprite::setSelectedImage;
    else if (std::strcmp(propertyName, "disabledSpriteFrame") == 0)
        setter = &engine::MenuItemSprite::setDisabledImage;
    if (!item || !setter) {
        MenuItemLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
        return;
    }
    // A missing frame leaves the image out without a word.
    if (spriteFrame) (item->*setter)(engine::Sprite::createWithSpriteFrame(spriteFrame));
}

}  // namespace scenefile
