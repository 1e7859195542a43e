#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

namespace store {

// The catalogue a game hands to the inventory: lists of VirtualItem objects.
class StoreAssets : public engine::Ref {
public:
    virtual int getVersion() = 0;
    virtual engine::Array* getCurrencies() = 0;
    virtual engine::Array* getGoods() = 0;
    virtual engine::Array* getCategories() = 0;
    virtual engine::Array* getNonConsumableItems() = 0;
    // Packs that sell currency for real money; none unless a catalogue declares some.
    virtual engine::Array* getCurrencyPacks() { return engine::Array::create(); }
};

}  // namespace store
