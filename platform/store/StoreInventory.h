#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Map.h"
#include "engine/base/RefPtr.h"
#include "store/StoreAssets.h"
#include "store/StoreEventHandler.h"
#include "store/VirtualItems.h"

namespace store {

// Filled by a failed inventory operation; a successful one leaves it as it was.
struct StoreError {
    enum class Code {
        NONE,
        ITEM_NOT_FOUND,
        INSUFFICIENT_FUNDS,
        NOT_ENOUGH_BALANCE,
        ALREADY_OWNED,
        NOT_PURCHASABLE,
        INVALID_AMOUNT,
        // The settings could not be written: the balance stays as it was stored.
        NOT_STORED,
    };
    Code code = Code::NONE;
    std::string message;

    explicit operator bool() const { return code != Code::NONE; }
};

// Balances of the catalogue's items by item id. Every change is written to the stored settings
// and flushed at once, so a crash loses no coin. Nothing changes when an operation fails, also
// when the flush fails: the change is then reported as not stored and fires no event.
class StoreInventory {
public:
    static StoreInventory* getInstance();

    // Hands the inventory its catalogue (retained); replaces an earlier one and keeps the handlers.
    void initialize(StoreAssets* assets);
    StoreAssets* getStoreAssets() const { return _assets.get(); }
    VirtualItem* getItem(const std::string& itemId) const;

    int getItemBalance(const std::string& itemId, StoreError* error = nullptr) const;
    void giveItem(const std::string& itemId, int amount, StoreError* error = nullptr);
    void takeItem(const std::string& itemId, int amount, StoreError* error = nullptr);
    // Pays the item's price in its currency and gives one unit.
    void buyItem(const std::string& itemId, StoreError* error = nullptr);
    // Takes `price` of one item and gives `amount` of another as one stored change: both balances
    // reach the disk together or neither does.
    void exchangeItems(const std::string& paidItemId, int price, const std::string& itemId, int amount,
                       StoreError* error = nullptr);

    // Handlers are not owned; one added twice is called once.
    void addEventHandler(StoreEventHandler* handler);
    void removeEventHandler(StoreEventHandler* handler);

    // Key of an item's balance in the stored settings.
    static std::string balanceKey(const std::string& itemId);

private:
    StoreInventory();
    void clearCatalogue();
    VirtualItem* findItem(const std::string& itemId, StoreError* error) const;
    // The item when amount is positive; null (and an error for a negative amount) otherwise.
    VirtualItem* itemToChange(const std::string& itemId, int amount, const char* verb,
                              StoreError* error) const;
    // The balance after a give of amount; false (and an error) when it would overflow.
    bool balanceAfterGive(VirtualItem* item, int balance, int amount, int& newBalance,
                          StoreError* error) const;
    // False (and an error) when the balance does not cover the amount.
    bool covers(const VirtualItem* item, int balance, int amount, StoreError* error) const;
    void commitBalance(VirtualItem* item, int balance, int newBalance, StoreError* error);
    // Writes the balances and flushes them; on a failed flush puts the old ones back, so memory
    // keeps what the disk holds, and reports the change as not stored.
    bool storeBalances(const std::vector<std::pair<VirtualItem*, int>>& balances, StoreError* error);
    int readBalance(const VirtualItem* item) const;
    void writeBalance(const VirtualItem* item, int balance);
    void notifyBalance(VirtualItem* item, int balance, int amountAdded);
    void dispatch(const std::function<void(StoreEventHandler*)>& call);

    engine::RefPtr<StoreAssets> _assets;
    // Retained, so that a catalogue list changed later cannot free an item.
    engine::Map<std::string, VirtualItem*> _byId;
    std::vector<StoreEventHandler*> _handlers;
};

}  // namespace store
