#pragma once

#include <string>

#include "store/VirtualItems.h"

namespace store {

// Names under which a game may re-post the inventory's events to the notification centre.
constexpr const char* EVENT_CURRENCY_BALANCE_CHANGED = "store.currency_balance_changed";
constexpr const char* EVENT_GOOD_BALANCE_CHANGED = "store.good_balance_changed";
constexpr const char* EVENT_GOOD_EQUIPPED = "store.good_equipped";
constexpr const char* EVENT_GOOD_UNEQUIPPED = "store.good_unequipped";
constexpr const char* EVENT_GOOD_UPGRADE = "store.good_upgrade";
constexpr const char* EVENT_ITEM_PURCHASE_STARTED = "store.item_purchase_started";
constexpr const char* EVENT_ITEM_PURCHASED = "store.item_purchased";

// Listener of the inventory. Handlers are owned by whoever adds them.
class StoreEventHandler {
public:
    virtual ~StoreEventHandler() = default;
    virtual void onCurrencyBalanceChanged(VirtualCurrency* /*currency*/, int /*balance*/,
                                          int /*amountAdded*/) {}
    virtual void onGoodBalanceChanged(VirtualGood* /*good*/, int /*balance*/, int /*amountAdded*/) {}
    virtual void onGoodEquipped(EquippableVG* /*good*/) {}
    virtual void onGoodUnEquipped(EquippableVG* /*good*/) {}
    virtual void onGoodUpgrade(VirtualGood* /*good*/, UpgradeVG* /*upgrade*/) {}
    virtual void onItemPurchaseStarted(PurchasableVirtualItem* /*item*/) {}
    virtual void onItemPurchased(PurchasableVirtualItem* /*item*/, const std::string& /*payload*/) {}
};

}  // namespace store
