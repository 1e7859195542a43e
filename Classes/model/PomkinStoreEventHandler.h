#pragma once

#include <string>

#include "store/StoreEventHandler.h"

// Logs every inventory event and re-posts balance, equip and upgrade events as notifications.
class PomkinStoreEventHandler : public store::StoreEventHandler {
public:
    void onCurrencyBalanceChanged(store::VirtualCurrency* currency, int balance, int amountAdded) override;
    void onGoodBalanceChanged(store::VirtualGood* good, int balance, int amountAdded) override;
    void onGoodEquipped(store::EquippableVG* good) override;
    void onGoodUnEquipped(store::EquippableVG* good) override;
    void onGoodUpgrade(store::VirtualGood* good, store::UpgradeVG* upgrade) override;
    void onItemPurchaseStarted(store::PurchasableVirtualItem* item) override;
    void onItemPurchased(store::PurchasableVirtualItem* item, const std::string& payload) override;
};
