/*
 * Checks the store catalogue, a purchase made from it and the handler that passes store events on
 * to the game. The fixture writes a configuration with known prices, from which PomkinStoreAssets
 * builds its goods; the first test compares these one by one with a list built independently here.
 * The purchase test feeds the same assets to the inventory. The handler test calls each callback
 * directly and compares the log line and the notification it causes.
 */
#include <functional>
#include <string>
#include <vector>

#include "CatalogueConfig.h"
#include "engine/base/Array.h"
#include "engine/base/Boxed.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/UserDefault.h"
#include "model/PomkinStoreAssets.h"
#include "model/PomkinStoreEventHandler.h"
#include "store/StoreInventory.h"

namespace {

// One row per good, in catalogue order. The position matters, because the test compares entry i
// with good i.
struct Expected {
    std::string name, description, itemId;
    // Also selects the expected class: false requires a SingleUseVG, true requires a good that is
    // not one.
    bool lifetime;
    int price;
};

// The catalogue as the game's design lists it, for accelerator prices 5 and 10 and level
// prices 100 and 200.
std::vector<Expected> expectedGoods() {
    // Only these four carry a price from the configuration. Level 1 is not for sale, so the first
    // level price, 0, has no row here.
    std::vector<Expected> goods = {
        {"Extra time", "Extra time accelerator", "accelerator_time", false, 5},
        {"Solve accelerator", "Solve accelerator", "accelerator_solve", false, 10},
        {"Unlock level 2", "Unlocking level 2 forever", "level_two", true, 100},
        {"Unlock level 3", "Unlocking level 3 forever", "level_three", true, 200},
    };
    // The label joins the digits while the id separates them: level 1, number 2 gives "Unlock
    // stage 12" and "stage_1_2". Stages cost 0 coins.
    auto stage = [&](int level, int number) {
        std::string digits = std::to_string(level) + std::to_string(number);
        goods.push_back({"Unlock stage " + digits, "Unlocking stage " + digits + " forever",
                         "stage_" + std::to_string(level) + "_" + std::to_string(number), true, 0});
    };
    // Numbers 2 to 6 come first for all three levels, and the three sevenths follow as a group.
    // Folding 7 into this loop would change the order. Number 1 is not sold.
    for (int level = 1; level <= 3; ++level)
        for (int number = 2; number <= 6; ++number) stage(level, number);
    for (int level = 1; level <= 3; ++level) stage(level, 7);
    const char* movies[] = {"level_one_movie", "level_two_movie", "level_three_movie"};
    // The ids spell the number out but the labels use digits counted from 1, so index 0 gives
    // "Unlock video 1" with "level_one_movie".
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        goods.push_back({"Unlock video " + n, "Unlocking video " + n + " forever", movies[i], true, 0});
    }
    return goods;
}

class PomkinStoreTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Level prices come first, then accelerator prices. The file must be in place before a
        // test creates the assets, which take their prices from it.
        writePackageFile("game_configuration.plist", catalogueConfig({0, 100, 200}, {5, 10}));
    }
};

}  // namespace

TEST_F(PomkinStoreTest, DeclaresTheCurrencyAndTheGoodsInOrderPricedFromTheModel) {
    PomkinStoreAssets* assets = PomkinStoreAssets::create();
    ASSERT_EQ(assets->getCurrencies()->count(), 1u);
    // The array hands out general objects, so the cast also checks the type; a wrong class gives
    // null and stops the test at the next line.
    auto* currency = dynamic_cast<store::VirtualCurrency*>(assets->getCurrencies()->getObjectAtIndex(0));
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->getName(), "Pomkin coins");
    EXPECT_EQ(currency->getDescription(), "Coins earned while playing the game");
    EXPECT_EQ(currency->getItemId(), "pomkin_coins");

    const std::vector<Expected> expected = expectedGoods();
    // Must stop the test on a mismatch, since the loop below uses the expected size to index the
    // goods.
    ASSERT_EQ(assets->getGoods()->count(), expected.size());
    // Guards the list built above: 2 accelerators, 2 levels, 15 stages, 3 sevenths and 3 videos
    // make 25.
    ASSERT_EQ(expected.size(), 25u);
    for (size_t i = 0; i < expected.size(); ++i) {
        auto* good = dynamic_cast<store::VirtualGood*>(assets->getGoods()->getObjectAtIndex(i));
        ASSERT_NE(good, nullptr) << i;
        SCOPED_TRACE(expected[i].itemId);
        EXPECT_EQ(good->getItemId(), expected[i].itemId);
        EXPECT_EQ(good->getName(), expected[i].name);
        EXPECT_EQ(good->getDescription(), expected[i].description);
        EXPECT_EQ(good->isLifetime(), expected[i].lifetime);
        // The two sides are booleans, so this fails both for a single-use good marked lifetime and
        // for the reverse.
        EXPECT_EQ(dynamic_cast<store::SingleUseVG*>(good) != nullptr, !expected[i].lifetime);
        auto* price = dynamic_cast<store::PurchaseWithVirtualItem*>(good->getPurchaseType());
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getTargetItemId(), "pomkin_coins");
        EXPECT_EQ(price->getAmount(), expected[i].price);
    }
}

TEST_F(PomkinStoreTest, VersionIsReadOnEveryCallAndSideListsAreNewAndEmpty) {
    PomkinStoreAssets* assets = PomkinStoreAssets::create();
    EXPECT_EQ(assets->getVersion(), 0);
    engine::UserDefault::getInstance()->setIntegerForKey("game_configuration_version", 4);
    // The same assets object answered 0 a moment ago, so the version cannot have been kept from
    // creation.
    EXPECT_EQ(assets->getVersion(), 4);

    engine::Array* first = assets->getCategories();
    engine::Array* second = assets->getCategories();
    EXPECT_NE(first, second);
    // Counts are not negative, so a sum of 0 means that both lists are empty.
    EXPECT_EQ(first->count() + second->count(), 0u);
    engine::Array* items = assets->getNonConsumableItems();
    EXPECT_NE(items, assets->getNonConsumableItems());
    EXPECT_EQ(items->count(), 0u);
}

TEST_F(PomkinStoreTest, TheInventoryBuysALevelAtItsCataloguePrice) {
    auto* inventory = store::StoreInventory::getInstance();
    inventory->initialize(PomkinStoreAssets::create());
    // 120 lies between the two level prices: too little for level 3 at 200, enough for level 2 at
    // 100, which leaves 20. The final balance also shows that the refused purchase took nothing.
    inventory->giveItem("pomkin_coins", 120);
    store::StoreError error;
    inventory->buyItem("level_three", &error);
    EXPECT_EQ(error.code, store::StoreError::Code::INSUFFICIENT_FUNDS);
    inventory->buyItem("level_two", &error);
    EXPECT_EQ(inventory->getItemBalance("level_two"), 1);
    EXPECT_EQ(inventory->getItemBalance("pomkin_coins"), 20);
}

namespace {
// The catalogue declares no equippable good; the handler still reports one.
struct TestEquippable : store::EquippableVG {
    TestEquippable()
        : store::EquippableVG(engine::String::create("Hat"), engine::String::create(""),
                              engine::String::create("hat"), nullptr) {}
};
}  // namespace

TEST_F(PomkinStoreTest, TheHandlerLogsEveryEventAndPostsBalanceEquipAndUpgradeEvents) {
    PomkinStoreAssets* assets = PomkinStoreAssets::create();
    auto* coins = dynamic_cast<store::VirtualCurrency*>(assets->getCurrencies()->getObjectAtIndex(0));
    auto* good = dynamic_cast<store::VirtualGood*>(assets->getGoods()->getObjectAtIndex(0));
    auto* hat = new TestEquippable();
    // Leaves the release to the engine's pool, so the test must not delete the object itself.
    hat->autorelease();

    // Keeps bare pointers without retaining them, so each case checks its objects right after the
    // event that posted them.
    std::vector<std::pair<std::string, engine::Ref*>> posted;
    auto* center = engine::NotificationCenter::getInstance();
    // Has no behaviour; its address is the identity under which the handlers are registered and
    // later removed together.
    struct Observer : engine::Ref {
    } observer;
    // The two purchase events are watched as well, although none is expected for them. Without
    // that, a wrongly posted one would go unnoticed.
    for (const char* name :
         {store::EVENT_CURRENCY_BALANCE_CHANGED, store::EVENT_GOOD_BALANCE_CHANGED,
          store::EVENT_GOOD_EQUIPPED, store::EVENT_GOOD_UNEQUIPPED, store::EVENT_GOOD_UPGRADE,
          store::EVENT_ITEM_PURCHASE_STARTED, store::EVENT_ITEM_PURCHASED})
        center->addObserver(
            &observer,
            [&posted, name](engine::Ref* o) {
                posted.push_back({name, o});
            },
            name);

    PomkinStoreEventHandler handler;
    struct Case {
        std::function<void()> event;
        const char* message;
        const char* notification;  // null: none is posted
        // Checks the object sent along. It stays null where no notification is expected, and the
        // loop moves on before calling it.
        std::function<bool(engine::Ref*)> carries;
    };
    // A null or differently typed object makes the cast null and the answer false, so no separate
    // check is needed.
    auto isInteger = [](engine::Ref* o, int v) {
        auto* i = dynamic_cast<engine::Integer*>(o);
        return i && i->getValue() == v;
    };
    // The numbers differ on purpose: with a balance of 42 and a change of 2, the notification must
    // carry 42. For goods it carries the good and its new balance, 3, as a pair.
    const Case cases[] = {
        {[&] { handler.onCurrencyBalanceChanged(coins, 42, 2); }, "CurrencyBalanceChanged",
         store::EVENT_CURRENCY_BALANCE_CHANGED, [&](engine::Ref* o) { return isInteger(o, 42); }},
        {[&] { handler.onGoodBalanceChanged(good, 3, 1); }, "GoodBalanceChanged",
         store::EVENT_GOOD_BALANCE_CHANGED,
         [&](engine::Ref* o) {
             auto* pair = dynamic_cast<engine::Array*>(o);
             return pair && pair->count() == 2 && pair->getObjectAtIndex(0) == good &&
                    isInteger(pair->getObjectAtIndex(1), 3);
         }},
        {[&] { handler.onGoodEquipped(hat); }, "GoodEquipped", store::EVENT_GOOD_EQUIPPED,
         [&](engine::Ref* o) { return o == hat; }},
        {[&] { handler.onGoodUnEquipped(hat); }, "GoodUnEquipped", store::EVENT_GOOD_UNEQUIPPED,
         [&](engine::Ref* o) { return o == hat; }},
        {[&] { handler.onGoodUpgrade(good, nullptr); }, "GoodUpgrade", store::EVENT_GOOD_UPGRADE,
         [&](engine::Ref* o) { return o == good; }},
        {[&] { handler.onItemPurchaseStarted(good); }, "ItemPurchaseStarted", nullptr, nullptr},
        {[&] { handler.onItemPurchased(good, "payload"); }, "ItemPurchased", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        log.clear();
        posted.clear();
        c.event();
        // Compares the full log, so each event must write exactly one line.
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>{std::string("Pomkin Store Event Handler >>> ") + c.message});
        if (!c.notification) {
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].first, c.notification);
        EXPECT_TRUE(c.carries(posted[0].second));
    }
    // The handlers refer to local variables of this test, so they must be removed before those go
    // out of scope.
    center->removeAllObservers(&observer);
}
