/*
 * Builds the store's catalogue: one currency and the goods in kGoods, each priced in that
 * currency. create makes the object and runs init, which walks the table, asks priceOf for each
 * price and wraps the entry in the store class for its kind. Accelerator and level prices come
 * from PKModelGameController, so building the catalogue loads the configuration if nothing has
 * done so yet. Prices are read at that moment; a later reload of the configuration does not
 * reprice the goods already built.
 */
#include "model/PomkinStoreAssets.h"

#include <string>
#include <vector>

#include "engine/base/Boxed.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "model/PKModelGameController.h"
#include "model/RVGFileDownloader.h"
#include "store/VirtualItems.h"

namespace {

// The currency and the price of each good are both created with this id; the two must match for a
// price to refer to the currency.
const char* const kCurrencyId = "pomkin_coins";

// Picks the store class in init: SINGLE_USE gives a SingleUseVG, LIFETIME a LifetimeVG.
enum class Kind { SINGLE_USE, LIFETIME };
// Where a good's price comes from: an accelerator, a level, or nothing (0 coins).
enum class PriceSource { ACCELERATOR, LEVEL, FREE };

struct GoodEntry {
    const char* name;
    const char* description;
    const char* itemId;
    Kind kind;
    PriceSource source;
    // Counts from 0 for an accelerator but from 1 for a level, as getLevelAt does: accelerator 1
    // is the second in its list, and level 2 is also the second. Not read for a free good.
    int index;
};

// Goods reach goodsList in the order of this table. The accelerator rows rely on the order of the
// configuration's accelerators array, so reordering that array swaps their prices.
const GoodEntry kGoods[] = {
    {"Extra time", "Extra time accelerator", "accelerator_time", Kind::SINGLE_USE, PriceSource::ACCELERATOR,
     0},
    {"Solve accelerator", "Solve accelerator", "accelerator_solve", Kind::SINGLE_USE,
     PriceSource::ACCELERATOR, 1},
    {"Unlock level 2", "Unlocking level 2 forever", "level_two", Kind::LIFETIME, PriceSource::LEVEL, 2},
    {"Unlock level 3", "Unlocking level 3 forever", "level_three", Kind::LIFETIME, PriceSource::LEVEL, 3},
    {"Unlock stage 12", "Unlocking stage 12 forever", "stage_1_2", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 13", "Unlocking stage 13 forever", "stage_1_3", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 14", "Unlocking stage 14 forever", "stage_1_4", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 15", "Unlocking stage 15 forever", "stage_1_5", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 16", "Unlocking stage 16 forever", "stage_1_6", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 22", "Unlocking stage 22 forever", "stage_2_2", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 23", "Unlocking stage 23 forever", "stage_2_3", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 24", "Unlocking stage 24 forever", "stage_2_4", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 25", "Unlocking stage 25 forever", "stage_2_5", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 26", "Unlocking stage 26 forever", "stage_2_6", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 32", "Unlocking stage 32 forever", "stage_3_2", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 33", "Unlocking stage 33 forever", "stage_3_3", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 34", "Unlocking stage 34 forever", "stage_3_4", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 35", "Unlocking stage 35 forever", "stage_3_5", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 36", "Unlocking stage 36 forever", "stage_3_6", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 17", "Unlocking stage 17 forever", "stage_1_7", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 27", "Unlocking stage 27 forever", "stage_2_7", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock stage 37", "Unlocking stage 37 forever", "stage_3_7", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock video 1", "Unlocking video 1 forever", "level_one_movie", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock video 2", "Unlocking video 2 forever", "level_two_movie", Kind::LIFETIME, PriceSource::FREE, 0},
    {"Unlock video 3", "Unlocking video 3 forever", "level_three_movie", Kind::LIFETIME, PriceSource::FREE,
     0},
};

int priceOf(const GoodEntry& entry) {
    switch (entry.source) {
        case PriceSource::ACCELERATOR: {
            std::vector<PKAccelerator> accelerators = PKModelGameController::getInstance()->getAccelerators();
            // The cast turns a negative index into a huge number, so it fails this test too. With
            // two accelerators, 0 and 1 pass and 2 falls through to 0 coins.
            if (static_cast<size_t>(entry.index) < accelerators.size())
                return accelerators[static_cast<size_t>(entry.index)].getPrice();
            // Listed free rather than read past the configuration's list.
            engine::log("PomkinStoreAssets: no accelerator %d in the configuration, %s costs 0", entry.index,
                        entry.itemId);
            return 0;
        }
        case PriceSource::LEVEL:
            return PKModelGameController::getInstance()->getLevelAt(entry.index).getPrice();
        case PriceSource::FREE:
            break;
    }
    return 0;
}

}  // namespace

PomkinStoreAssets* PomkinStoreAssets::create() {
    auto* assets = new PomkinStoreAssets();
    assets->autorelease();
    // The result is not looked at, because init returns true on its one way out.
    assets->init();
    return assets;
}

bool PomkinStoreAssets::init() {
    auto* currency = store::VirtualCurrency::create(
        engine::String::create("Pomkin coins"), engine::String::create("Coins earned while playing the game"),
        engine::String::create(kCurrencyId));
    currencyList = engine::Array::createWithObjects(currency);

    engine::Array* goods = engine::Array::create();
    for (const GoodEntry& entry : kGoods) {
        auto* price = store::PurchaseWithVirtualItem::create(engine::String::create(kCurrencyId),
                                                             engine::Integer::create(priceOf(entry)));
        auto* name = engine::String::create(entry.name);
        auto* description = engine::String::create(entry.description);
        auto* itemId = engine::String::create(entry.itemId);
        if (entry.kind == Kind::SINGLE_USE)
            goods->addObject(store::SingleUseVG::create(name, description, itemId, price));
        else
            goods->addObject(store::LifetimeVG::create(name, description, itemId, price));
    }
    goodsList = goods;
    return true;
}

// Gives the number saved under the downloader's key, or 0 when none has been saved. It does not
// depend on kGoods, so editing the table alone leaves the version as it was.
int PomkinStoreAssets::getVersion() {
    return engine::UserDefault::getInstance()->getIntegerForKey(RVGFileDownloader::kVersionKey, 0);
}

// An empty array rather than null, so a caller can walk it without a check; a new one is requested
// on each call.
engine::Array* PomkinStoreAssets::getCategories() { return engine::Array::create(); }

engine::Array* PomkinStoreAssets::getNonConsumableItems() { return engine::Array::create(); }
