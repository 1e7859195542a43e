/*
 * Looks up catalogue items by id and changes their stored balances. An operation first checks
 * everything that can fail, then storeBalances writes and flushes the new values, and only after
 * that do handlers hear of the change. Handlers run synchronously and may call back into the
 * inventory, so stored state is already final when they start.
 */
#include "store/StoreInventory.h"

#include <algorithm>
#include <climits>

#include "PlatformInstances.h"
#include "engine/io/UserDefault.h"

namespace store {

namespace {
// Callers that pass no error object still get the refusal, just without the reason.
void fail(StoreError* error, StoreError::Code code, const std::string& message) {
    if (!error) return;
    error->code = code;
    error->message = message;
}
}  // namespace

StoreInventory* StoreInventory::getInstance() {
    return engine::sharedInstance<engine::PlatformInstances, StoreInventory>(
        [] { return new StoreInventory(); });
}

StoreInventory::StoreInventory() = default;

void StoreInventory::clearCatalogue() {
    _byId.clear();
    _assets = nullptr;
}

void StoreInventory::initialize(StoreAssets* assets) {
    // When the current catalogue is passed in again, clearing may drop its last reference; the
    // guard keeps it alive until it is stored anew.
    engine::RefGuard keep(assets);
    clearCatalogue();
    if (!assets) return;
    _assets = assets;
    // Only currencies and goods become findable by id. The first item with a given id wins, so a
    // good that repeats a currency's id is skipped.
    for (engine::Array* list : {assets->getCurrencies(), assets->getGoods()}) {
        if (!list) continue;
        for (engine::Ref* object : *list) {
            auto* item = dynamic_cast<VirtualItem*>(object);
            if (!item || _byId.contains(item->getItemId())) continue;
            _byId.insert(item->getItemId(), item);
        }
    }
}

VirtualItem* StoreInventory::getItem(const std::string& itemId) const { return _byId.at(itemId); }

VirtualItem* StoreInventory::findItem(const std::string& itemId, StoreError* error) const {
    VirtualItem* item = getItem(itemId);
    if (!item) fail(error, StoreError::Code::ITEM_NOT_FOUND, "item not found: " + itemId);
    return item;
}

// Balances saved by players are found again by this prefix, so changing it would make them read as
// zero.
std::string StoreInventory::balanceKey(const std::string& itemId) { return "store_balance_" + itemId; }

int StoreInventory::readBalance(const VirtualItem* item) const {
    return engine::UserDefault::getInstance()->getIntegerForKey(balanceKey(item->getItemId()), 0);
}

void StoreInventory::writeBalance(const VirtualItem* item, int balance) {
    engine::UserDefault::getInstance()->setIntegerForKey(balanceKey(item->getItemId()), balance);
}

// Zero stands for both an unknown item and an empty balance; only the error tells them apart.
int StoreInventory::getItemBalance(const std::string& itemId, StoreError* error) const {
    VirtualItem* item = findItem(itemId, error);
    return item ? readBalance(item) : 0;
}

VirtualItem* StoreInventory::itemToChange(const std::string& itemId, int amount, const char* verb,
                                          StoreError* error) const {
    VirtualItem* item = findItem(itemId, error);
    if (!item) return nullptr;
    if (amount < 0) {
        fail(error, StoreError::Code::INVALID_AMOUNT,
             std::string("cannot ") + verb + " a negative amount of " + itemId);
        return nullptr;
    }
    // A zero amount ends the operation quietly: no error, no write and no event.
    return amount == 0 ? nullptr : item;
}

// Expects at least one entry, and a different item in each, because the old values are read one by
// one between the writes.
bool StoreInventory::storeBalances(const std::vector<std::pair<VirtualItem*, int>>& balances,
                                   StoreError* error) {
    std::vector<int> old;
    for (const auto& change : balances) {
        old.push_back(readBalance(change.first));
        writeBalance(change.first, change.second);
    }
    if (engine::UserDefault::getInstance()->flush()) return true;
    // The settings already hold the new values in memory, and a later successful flush would save
    // them if they were not put back.
    for (size_t i = 0; i < balances.size(); ++i) writeBalance(balances[i].first, old[i]);
    fail(error, StoreError::Code::NOT_STORED,
         "could not store the balance of " + balances.front().first->getItemId());
    return false;
}

void StoreInventory::commitBalance(VirtualItem* item, int balance, int newBalance, StoreError* error) {
    if (storeBalances({{item, newBalance}}, error)) notifyBalance(item, newBalance, newBalance - balance);
}

// A lifetime good is owned or not, so giving 5 of it still yields 1. For the rest the limit is
// tested by subtraction, since the sum itself could overflow: at INT_MAX - 2, an amount of 3
// exceeds the remaining 2 and is refused.
bool StoreInventory::balanceAfterGive(VirtualItem* item, int balance, int amount, int& newBalance,
                                      StoreError* error) const {
    auto* good = dynamic_cast<VirtualGood*>(item);
    if (good && good->isLifetime()) {
        newBalance = 1;
    } else if (amount > INT_MAX - balance) {
        fail(error, StoreError::Code::INVALID_AMOUNT, "balance of " + item->getItemId() + " would overflow");
        return false;
    } else {
        newBalance = balance + amount;
    }
    return true;
}

bool StoreInventory::covers(const VirtualItem* item, int balance, int amount, StoreError* error) const {
    if (balance >= amount) return true;
    fail(error, StoreError::Code::NOT_ENOUGH_BALANCE,
         "not enough balance of " + item->getItemId() + ": " + std::to_string(balance) + " < " +
             std::to_string(amount));
    return false;
}

void StoreInventory::giveItem(const std::string& itemId, int amount, StoreError* error) {
    VirtualItem* item = itemToChange(itemId, amount, "give", error);
    if (!item) return;
    int balance = readBalance(item);
    int newBalance = 0;
    if (balanceAfterGive(item, balance, amount, newBalance, error))
        commitBalance(item, balance, newBalance, error);
}

void StoreInventory::takeItem(const std::string& itemId, int amount, StoreError* error) {
    VirtualItem* item = itemToChange(itemId, amount, "take", error);
    if (!item) return;
    int balance = readBalance(item);
    if (covers(item, balance, amount, error)) commitBalance(item, balance, balance - amount, error);
}

void StoreInventory::exchangeItems(const std::string& paidItemId, int price, const std::string& itemId,
                                   int amount, StoreError* error) {
    VirtualItem* paid = findItem(paidItemId, error);
    // The second lookup is skipped when the first fails, so the error names the paid item.
    VirtualItem* item = paid ? findItem(itemId, error) : nullptr;
    if (!item) return;
    // Paying with the item being bought would write one key twice: from 10, paying 5 for 3 would
    // store 5 and then 13.
    if (price < 0 || amount < 0 || paid == item) {
        fail(error, StoreError::Code::INVALID_AMOUNT,
             "cannot exchange " + std::to_string(price) + " " + paidItemId + " for " +
                 std::to_string(amount) + " " + itemId);
        return;
    }
    int funds = readBalance(paid);
    int owned = readBalance(item);
    int newOwned = 0;
    if (!covers(paid, funds, price, error) || !balanceAfterGive(item, owned, amount, newOwned, error)) return;
    // The first notification may run a handler that replaces the catalogue, which releases its
    // items while the second is still needed here.
    engine::RefGuard keepPaid(paid);
    engine::RefGuard keepItem(item);
    if (!storeBalances({{paid, funds - price}, {item, newOwned}}, error)) return;
    notifyBalance(paid, funds - price, -price);
    // The reported amount is the real difference, not the requested one: giving 5 of an unowned
    // lifetime good reports 1.
    notifyBalance(item, newOwned, newOwned - owned);
}

// Refusals are tested in a fixed order: unknown item, no usable price, already owned, full
// balance, too little currency. The first that applies is the one reported.
void StoreInventory::buyItem(const std::string& itemId, StoreError* error) {
    VirtualItem* found = findItem(itemId, error);
    if (!found) return;
    auto* item = dynamic_cast<PurchasableVirtualItem*>(found);
    auto* price = item ? dynamic_cast<PurchaseWithVirtualItem*>(item->getPurchaseType()) : nullptr;
    VirtualItem* currency = price ? getItem(price->getTargetItemId()) : nullptr;
    // An item that is not purchasable, has no price in another item, or names a currency absent
    // from the catalogue ends up with a null currency here, so price is known to be set when its
    // amount is read.
    if (!currency || price->getAmount() < 0) {
        fail(error, StoreError::Code::NOT_PURCHASABLE, itemId + " cannot be bought");
        return;
    }
    auto* good = dynamic_cast<VirtualGood*>(item);
    int owned = readBalance(item);
    if (good && good->isLifetime() && owned > 0) {
        fail(error, StoreError::Code::ALREADY_OWNED, itemId + " is already owned");
        return;
    }
    // One unit is added below, which would overflow at this value.
    if (owned == INT_MAX) {
        fail(error, StoreError::Code::INVALID_AMOUNT, "balance of " + itemId + " would overflow");
        return;
    }
    int funds = readBalance(currency);
    if (funds < price->getAmount()) {
        fail(error, StoreError::Code::INSUFFICIENT_FUNDS,
             "insufficient funds for " + itemId + ": " + std::to_string(funds) + " < " +
                 std::to_string(price->getAmount()));
        return;
    }
    // Handlers can replace the catalogue during the first event, and the item is still passed to
    // the later ones.
    engine::RefGuard keep(item);
    // Both balances reach the disk in one flush: a crash cannot charge without delivering.
    if (!storeBalances({{currency, funds - price->getAmount()}, {item, owned + 1}}, error)) return;
    // Even the started event waits for the flush, so a purchase that could not be stored fires
    // nothing. With 100 coins and a price of 30, handlers then see 70 with -30, the item's count
    // with 1, and finally the purchase.
    dispatch([item](StoreEventHandler* h) { h->onItemPurchaseStarted(item); });
    notifyBalance(currency, funds - price->getAmount(), -price->getAmount());
    notifyBalance(item, owned + 1, 1);
    dispatch([item](StoreEventHandler* h) { h->onItemPurchased(item, ""); });
}

// The item's type picks the event; one that is neither a currency nor a good changes silently. The
// guard holds the item until the last handler has returned.
void StoreInventory::notifyBalance(VirtualItem* item, int balance, int amountAdded) {
    engine::RefGuard keep(item);
    if (auto* currency = dynamic_cast<VirtualCurrency*>(item)) {
        dispatch([=](StoreEventHandler* h) { h->onCurrencyBalanceChanged(currency, balance, amountAdded); });
    } else if (auto* good = dynamic_cast<VirtualGood*>(item)) {
        dispatch([=](StoreEventHandler* h) { h->onGoodBalanceChanged(good, balance, amountAdded); });
    }
}

void StoreInventory::addEventHandler(StoreEventHandler* handler) {
    if (handler && std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end())
        _handlers.push_back(handler);
}

void StoreInventory::removeEventHandler(StoreEventHandler* handler) {
    _handlers.erase(std::remove(_handlers.begin(), _handlers.end(), handler), _handlers.end());
}

void StoreInventory::dispatch(const std::function<void(StoreEventHandler*)>& call) {
    // A handler may add or remove handlers while it runs; removed ones are skipped.
    const std::vector<StoreEventHandler*> snapshot = _handlers;
    // Walking a copy keeps the loop valid when the handler list grows or shrinks. A handler added
    // during the event first hears the next one, while the lookup in the live list avoids calling
    // one that was removed and perhaps already destroyed.
    for (StoreEventHandler* h : snapshot) {
        if (std::find(_handlers.begin(), _handlers.end(), h) != _handlers.end()) call(h);
    }
}

}  // namespace store
