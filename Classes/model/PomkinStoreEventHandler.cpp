#include "model/PomkinStoreEventHandler.h"

#include "engine/base/Array.h"
#include "engine/base/Boxed.h"
#include "engine/base/NotificationCenter.h"
#include "store/StoreLog.h"

namespace {
const char* const kTag = "Pomkin Store Event Handler >>>";

void post(const char* name, engine::Ref* object) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}
}  // namespace

void PomkinStoreEventHandler::onCurrencyBalanceChanged(store::VirtualCurrency*, int balance, int) {
    store::logDebug(kTag, "CurrencyBalanceChanged");
    post(store::EVENT_CURRENCY_BALANCE_CHANGED, engine::Integer::create(balance));
}

void PomkinStoreEventHandler::onGoodBalanceChanged(store::VirtualGood* good, int balance, int) {
    store::logDebug(kTag, "GoodBalanceChanged");
    post(store::EVENT_GOOD_BALANCE_CHANGED,
         engine::Array::createWithObjects(good, engine::Integer::create(balance)));
}

void PomkinStoreEventHandler::onGoodEquipped(store::EquippableVG* good) {
    store::logDebug(kTag, "GoodEquipped");
    post(store::EVENT_GOOD_EQUIPPED, good);
}

void PomkinStoreEventHandler::onGoodUnEquipped(store::EquippableVG* good) {
    store::logDebug(kTag, "GoodUnEquipped");
    post(store::EVENT_GOOD_UNEQUIPPED, good);
}

void PomkinStoreEventHandler::onGoodUpgrade(store::VirtualGood* good, store::UpgradeVG*) {
    store::logDebug(kTag, "GoodUpgrade");
    post(store::EVENT_GOOD_UPGRADE, good);
}

void PomkinStoreEventHandler::onItemPurchaseStarted(store::PurchasableVirtualItem*) {
    store::logDebug(kTag, "ItemPurchaseStarted");
}

void PomkinStoreEventHandler::onItemPurchased(store::PurchasableVirtualItem*, const std::string&) {
    store::logDebug(kTag, "ItemPurchased");
}
