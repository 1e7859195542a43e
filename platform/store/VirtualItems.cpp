#include "store/VirtualItems.h"

namespace store {

namespace {
std::string textOf(engine::String* s) { return s ? s->getValue() : std::string(); }

template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}
}  // namespace

VirtualItem::VirtualItem(engine::String* name, engine::String* description, engine::String* itemId)
    : _name(textOf(name)), _description(textOf(description)), _itemId(textOf(itemId)) {}

VirtualCurrency* VirtualCurrency::create(engine::String* name, engine::String* description,
                                         engine::String* itemId) {
    return autoreleased(new VirtualCurrency(name, description, itemId));
}

PurchaseWithVirtualItem* PurchaseWithVirtualItem::create(engine::String* itemId, engine::Integer* amount) {
    return autoreleased(new PurchaseWithVirtualItem(textOf(itemId), amount ? amount->getValue() : 0));
}

PurchasableVirtualItem::PurchasableVirtualItem(engine::String* name, engine::String* description,
                                               engine::String* itemId, PurchaseType* purchaseType)
    : VirtualItem(name, description, itemId) {
    engine::assignRetained(_purchaseType, purchaseType);
}

PurchasableVirtualItem::~PurchasableVirtualItem() { engine::safeRelease(_purchaseType); }

SingleUseVG* SingleUseVG::create(engine::String* name, engine::String* description, engine::String* itemId,
                                 PurchaseType* purchaseType) {
    return autoreleased(new SingleUseVG(name, description, itemId, purchaseType));
}

LifetimeVG* LifetimeVG::create(engine::String* name, engine::String* description, engine::String* itemId,
                               PurchaseType* purchaseType) {
    return autoreleased(new LifetimeVG(name, description, itemId, purchaseType));
}

}  // namespace store
