#pragma once

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "store/StoreAssets.h"

// The game's catalogue: the coin currency and the 25 goods, priced from the model.
class PomkinStoreAssets : public store::StoreAssets {
public:
    static PomkinStoreAssets* create();
    bool init();

    // The stored configuration version, read on every call.
    int getVersion() override;
    engine::Array* getCurrencies() override { return currencyList; }
    engine::Array* getGoods() override { return goodsList; }
    engine::Array* getCategories() override;
    engine::Array* getNonConsumableItems() override;

private:
    PomkinStoreAssets() = default;

    engine::RefPtr<engine::Array> currencyList;
    engine::RefPtr<engine::Array> goodsList;
};
