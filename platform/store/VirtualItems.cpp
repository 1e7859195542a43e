/*
 * Builds the catalogue's items and their prices from boxed engine values. The boxes for names,
 * descriptions, ids and amounts are read during construction and their contents copied, so an item
 * does not depend on them afterwards. A price object is shared instead, and the item holds a
 * reference to it.
 */
#include "store/VirtualItems.h"

#include "engine/base/Macros.h"

namespace store {

namespace {
// A null box reads as an empty string, so a missing description needs no check by the caller.
std::string textOf(engine::String* s) { return s ? s->getValue() : std::string(); }
}  // namespace

VirtualItem::VirtualItem(engine::String* name, engine::String* description, engine::String* itemId)
    : _name(textOf(name)), _description(textOf(description)), _itemId(textOf(itemId)) {}

VirtualCurrency* VirtualCurrency::create(engine::String* name, engine::String* description,
                                         engine::String* itemId) {
    return engine::finishCreate(new VirtualCurrency(name, description, itemId), true);
}

// A null amount gives a price of 0, and a null id an empty target id.
PurchaseWithVirtualItem* PurchaseWithVirtualItem::create(engine::String* itemId, engine::Integer* amount) {
    return engine::finishCreate(new PurchaseWithVirtualItem(textOf(itemId), amount ? amount->getValue() : 0),
                                true);
}

PurchasableVirtualItem::PurchasableVirtualItem(engine::String* name, engine::String* description,
                                               engine::String* itemId, PurchaseType* purchaseType)
    : VirtualItem(name, description, itemId) {
    // Goes into a RefPtr, which keeps the price alive as long as the item.
    _purchaseType = purchaseType;
}

SingleUseVG* SingleUseVG::create(engine::String* name, engine::String* description, engine::String* itemId,
                                 PurchaseType* purchaseType) {
    return engine::finishCreate(new SingleUseVG(name, description, itemId, purchaseType), true);
}

LifetimeVG* LifetimeVG::create(engine::String* name, engine::String* description, engine::String* itemId,
                               PurchaseType* purchaseType) {
    return engine::finishCreate(new LifetimeVG(name, description, itemId, purchaseType), true);
}

}  // namespace store
