#pragma once

#include "scenefile/LayerLoader.h"

namespace scenefile {

class MenuLoader : public LayerLoader {
public:
    static MenuLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
};

// Base of the menu-item loaders: the callback and the enabled switch every item has.
class MenuItemLoader : public NodeLoader {
protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override = 0;
    void onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const char* propertyName,
                               BlockData* blockData, ScnReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               ScnReader* reader) override;
};

class MenuItemImageLoader : public MenuItemLoader {
public:
    static MenuItemImageLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, ScnReader* reader) override;
};

}  // namespace scenefile
