/*
 * Runs the store against a small catalogue and checks balances, error codes, events and what
 * reaches the disk. SmallCatalogue supplies the items, and Recorder turns each callback into a
 * string so that a whole sequence can be compared. The shared inventory is set up by startStore(),
 * which a test calls again after reloading UserDefault to imitate a restart. Balances are read
 * through the inventory after each change, so a refused operation must leave them as they were.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Boxed.h"
#include "engine/io/UserDefault.h"
#include "store/StoreInventory.h"
#include "store/StoreLog.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

using namespace store;
using Code = StoreError::Code;

namespace {

engine::String* text(const char* s) { return engine::String::create(s); }
// The price is given in the currency whose item id is "coin", so the catalogue has to contain that
// currency.
PurchaseWithVirtualItem* costs(int coins) {
    return PurchaseWithVirtualItem::create(text("coin"), engine::Integer::create(coins));
}

// Coins, a single-use potion at 5 and a lifetime sword at 10.
class SmallCatalogue : public StoreAssets {
public:
    SmallCatalogue() {
        _currencies =
            engine::Array::createWithObjects(VirtualCurrency::create(text("Coins"), text(""), text("coin")));
        _goods = engine::Array::createWithObjects(
            SingleUseVG::create(text("Potion"), text(""), text("potion"), costs(5)),
            LifetimeVG::create(text("Sword"), text(""), text("sword"), costs(10)));
        // The arrays come autoreleased from their factory; these references keep them alive until
        // the destructor gives them back.
        _currencies->retain();
        _goods->retain();
    }
    ~SmallCatalogue() override {
        _currencies->release();
        _goods->release();
    }
    int getVersion() override { return 1; }
    engine::Array* getCurrencies() override { return _currencies; }
    engine::Array* getGoods() override { return _goods; }
    // A catalogue with no entries of a kind answers with an empty array, not with null.
    engine::Array* getCategories() override { return engine::Array::create(); }
    engine::Array* getNonConsumableItems() override { return engine::Array::create(); }

private:
    engine::Array* _currencies;
    engine::Array* _goods;
};

// Balance events read as kind, item id, new balance and signed change: paying 10 out of 20 coins
// gives "currency coin 10 -10".
struct Recorder : StoreEventHandler {
    std::vector<std::string> events;
    void onCurrencyBalanceChanged(VirtualCurrency* c, int balance, int added) override {
        events.push_back("currency " + c->getItemId() + " " + std::to_string(balance) + " " +
                         std::to_string(added));
    }
    void onGoodBalanceChanged(VirtualGood* g, int balance, int added) override {
        events.push_back("good " + g->getItemId() + " " + std::to_string(balance) + " " +
                         std::to_string(added));
    }
    void onItemPurchaseStarted(PurchasableVirtualItem* item) override {
        events.push_back("started " + item->getItemId());
    }
    void onItemPurchased(PurchasableVirtualItem* item, const std::string&) override {
        events.push_back("purchased " + item->getItemId());
    }
};

class StoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        startStore();
    }
    void startStore() {
        auto* catalogue = new SmallCatalogue();
        inventory()->initialize(catalogue);
        // This gives up the reference that came with new. From here on the catalogue lives only
        // through what the inventory holds.
        catalogue->release();
        inventory()->addEventHandler(&recorder);
    }
    StoreInventory* inventory() { return StoreInventory::getInstance(); }
    // No error is asked for here, so an unknown id simply reads as 0.
    int balance(const char* id) { return inventory()->getItemBalance(id); }
    Recorder recorder;
};

}  // namespace

TEST_F(StoreTest, GiveTakeAndBuyFollowTheirRules) {
    enum Op { GIVE, TAKE, BUY, EXCHANGE };  // an exchange pays `amount` coins for two of the item
    struct Step {
        Op op;
        const char* id;
        int amount;
        Code error;
        int coins, potions, swords;
    };
    // The rows build on one another, and the last three numbers are the balances after the row.
    // With 12 coins a potion at 5 leaves 7, too few for the sword at 10; ten more make 17, and the
    // sword then leaves 7 again. The final exchange pays those 7 coins and raises the potions from
    // 2 to 4. Inserting a row shifts the balances of the rows after it.
    const Step steps[] = {
        {GIVE, "coin", 12, Code::NONE, 12, 0, 0},
        {GIVE, "unknown", 1, Code::ITEM_NOT_FOUND, 12, 0, 0},
        {TAKE, "unknown", 1, Code::ITEM_NOT_FOUND, 12, 0, 0},
        {BUY, "unknown", 0, Code::ITEM_NOT_FOUND, 12, 0, 0},
        {BUY, "coin", 0, Code::NOT_PURCHASABLE, 12, 0, 0},
        {GIVE, "potion", 3, Code::NONE, 12, 3, 0},
        {TAKE, "potion", 4, Code::NOT_ENOUGH_BALANCE, 12, 3, 0},
        {TAKE, "potion", 2, Code::NONE, 12, 1, 0},
        {GIVE, "potion", -1, Code::INVALID_AMOUNT, 12, 1, 0},
        {BUY, "potion", 0, Code::NONE, 7, 2, 0},
        {BUY, "sword", 0, Code::INSUFFICIENT_FUNDS, 7, 2, 0},
        {GIVE, "sword", 5, Code::NONE, 7, 2, 1},  // a lifetime good is owned at most once
        {GIVE, "coin", 10, Code::NONE, 17, 2, 1},
        {BUY, "sword", 0, Code::ALREADY_OWNED, 17, 2, 1},
        {TAKE, "sword", 1, Code::NONE, 17, 2, 0},
        {BUY, "sword", 0, Code::NONE, 7, 2, 1},
        {TAKE, "coin", 8, Code::NOT_ENOUGH_BALANCE, 7, 2, 1},
        {EXCHANGE, "potion", 8, Code::NOT_ENOUGH_BALANCE, 7, 2, 1},
        {EXCHANGE, "potion", 7, Code::NONE, 0, 4, 1},
    };
    int n = 0;
    for (const Step& s : steps) {
        // A fresh error for each row, so that a code from an earlier row cannot pass for this
        // one's.
        StoreError error;
        if (s.op == GIVE) inventory()->giveItem(s.id, s.amount, &error);
        if (s.op == TAKE) inventory()->takeItem(s.id, s.amount, &error);
        if (s.op == BUY) inventory()->buyItem(s.id, &error);
        // The amount is what is paid in coins; the number received is fixed at two. For a purchase
        // the amount in the table is not used.
        if (s.op == EXCHANGE) inventory()->exchangeItems("coin", s.amount, s.id, 2, &error);
        // Adds the row number, counted from 0, and the item id to the message of a failing check
        // below.
        SCOPED_TRACE("step " + std::to_string(n++) + " " + s.id);
        EXPECT_EQ(error.code, s.error) << error.message;
        EXPECT_EQ(static_cast<bool>(error), s.error != Code::NONE);
        EXPECT_EQ(balance("coin"), s.coins);
        EXPECT_EQ(balance("potion"), s.potions);
        EXPECT_EQ(balance("sword"), s.swords);
    }
    StoreError error;
    // A balance of 0 alone does not tell an unknown item from one that is not owned; the error
    // code does.
    EXPECT_EQ(inventory()->getItemBalance("unknown", &error), 0);
    EXPECT_EQ(error.code, Code::ITEM_NOT_FOUND);
}

TEST_F(StoreTest, EventsCarryTheNewBalanceAndFailuresFireNone) {
    // After the two gifts, the purchase reports four events in a fixed order: started, coins paid,
    // good received, purchased. The last two calls fail, one for lack of potions and one because
    // the sword is already owned. Neither adds an event, not even "started".
    inventory()->giveItem("coin", 20);
    inventory()->giveItem("potion", 2);
    inventory()->buyItem("sword");
    inventory()->takeItem("potion", 5);
    inventory()->buyItem("sword");
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"currency coin 20 20", "good potion 2 2", "started sword",
                                        "currency coin 10 -10", "good sword 1 1", "purchased sword"}));
    inventory()->removeEventHandler(&recorder);
    inventory()->giveItem("coin", 1);
    EXPECT_EQ(recorder.events.size(), 6u);
}

TEST_F(StoreTest, BalancesSurviveARestartOfTheStore) {
    inventory()->giveItem("coin", 15);
    inventory()->buyItem("sword");
    inventory()->giveItem("potion", 4);
    // A restart drops everything not flushed to disk.
    engine::UserDefault::getInstance()->reloadFromDisk();
    // The store is started again after the reload, so the balances can come only from what was
    // written: 15 coins less 10 for the sword leave 5.
    startStore();
    EXPECT_EQ(balance("coin"), 5);
    EXPECT_EQ(balance("sword"), 1);
    EXPECT_EQ(balance("potion"), 4);
}

TEST_F(StoreTest, ErrorsAreLoggedWithTheOperationTag) {
    StoreError error;
    // Nothing was given before, so the balance is 0 and the message reads "0 < 1".
    inventory()->takeItem("coin", 1, &error);
    logError("PKGameScene::takeItem", error);
    logDebug("Tag >>>", "Message");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"PKGameScene::takeItem error: not enough balance of coin: 0 < 1",
                                        "Tag >>> Message"}));
}

TEST_F(StoreTest, AChangeThatCannotBeStoredFailsAndKeepsTheStoredBalance) {
    // Twenty coins cover each change below, including the sword at 10, so the failed write is the
    // one reason left for an error. This gift is stored while the disk still works, and its event
    // is cleared.
    inventory()->giveItem("coin", 20);
    recorder.events.clear();
    // Between them the entries pass through each operation that changes a balance, and the names
    // label a failing check.
    const std::pair<const char*, std::function<void(StoreError*)>> changes[] = {
        {"give", [this](StoreError* e) { inventory()->giveItem("coin", 5, e); }},
        {"take", [this](StoreError* e) { inventory()->takeItem("coin", 5, e); }},
        {"buy", [this](StoreError* e) { inventory()->buyItem("sword", e); }},
        {"give a lifetime good", [this](StoreError* e) { inventory()->giveItem("sword", 1, e); }},
        {"exchange", [this](StoreError* e) { inventory()->exchangeItems("coin", 5, "sword", 1, e); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        StoreError error;
        {
            // The full disk lasts until the end of this block, so the checks after it run under
            // normal conditions. If it were not in effect the changes would succeed, which is why
            // the test stops at once in that case.
            FullDisk full;
            ASSERT_TRUE(full.active());
            change.second(&error);
        }
        EXPECT_EQ(error.code, Code::NOT_STORED) << error.message;
        // The failed write must not leave a new balance in memory either. For the purchase and the
        // exchange this means both sides, the coins paid and the good received.
        EXPECT_EQ(balance("coin"), 20);
        EXPECT_EQ(balance("sword"), 0);
    }
    // The purchase did not even announce that it had started.
    EXPECT_TRUE(recorder.events.empty());
    // The same balances are read once more from disk, to show that no half-finished change was
    // written.
    engine::UserDefault::getInstance()->reloadFromDisk();
    startStore();
    EXPECT_EQ(balance("coin"), 20);
    EXPECT_EQ(balance("sword"), 0);
}
