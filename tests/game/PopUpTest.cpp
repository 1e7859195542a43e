/*
 * Opens pop-ups from their scene files and checks buying accelerators with coins, unlocking a
 * level, closing, blocking touches and filling in label texts. Every pop-up is opened through
 * open, which puts it on a parent screen that records how it was closed and throws away the sounds
 * and messages of the opening. Taps go through the real buttons; handlers are called directly
 * where a button is disabled or a failure is wanted. The inventory is shared by the cases of a
 * test, so balances are set or compared with an earlier value each time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Input.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Label.h"
#include "framework/UTToastNotification.h"
#include "game/OverlayFixture.h"
#include "game/PKPopUpBase.h"
#include "support/FullDisk.h"

using namespace engine;

namespace {

using Handler = void (PKPopUpBase::*)(Ref*, unsigned int);

class PopUpTest : public OverlayFixture {
protected:
    // A pop-up of the file on a parent screen on the running scene.
    template <class Parent = ParentProbe>
    PKPopUpBase* open(const char* file, Parent** parentOut = nullptr) {
        Parent* parent = Parent::create();
        scene->addChild(parent);
        PKPopUpBase* popup = PKPopUpBase::create(file);
        // Not fatal, because the function returns a value; a null pop-up is reported before it is
        // used.
        EXPECT_NE(popup, nullptr);
        parent->addChild(popup, 100);
        if (parentOut) *parentOut = parent;
        frame();
        // Reading both journals empties them, so that a test sees only what its own action caused.
        effects();
        messages();
        return popup;
    }
    // Demands exactly one child, so a redraw that left the old label beside the new one would give
    // "(none)" and fail the comparison.
    static std::string coinLabel(PKPopUpBase* popup) {
        Node* container = popup->getLabelCurrentPK();
        if (!container || container->getChildrenCount() != 1) return "(none)";
        auto* label = dynamic_cast<Label*>(container->getChildren().at(0));
        return label ? label->getString() : "(not a label)";
    }
};

// One button of an exchange pop-up. The price is in coins and count is what the player receives,
// which need not match number, the figure in the tracking labels: solve_15_click costs 15 and
// gives 6, while solve_1_click costs 3 and gives 1.
struct ExchangeRow {
    const char* file;
    Handler handler;
    float buttonY;  // where the file puts the button, at x 320
    int price;
    const char* item;
    int count;
    const char* action;
    const char* number;  // in the labels
    const char* kind;
};

const ExchangeRow kRows[] = {
    {"PKAcceleratorTimeExchange", &PKPopUpBase::btnExchange1TimeCallback, 880, 1, "accelerator_time", 1,
     "time_1_click", "1", "extra time"},
    {"PKAcceleratorTimeExchange", &PKPopUpBase::btnExchange5TimeCallback, 760, 5, "accelerator_time", 6,
     "time_5_click", "5", "extra time"},
    {"PKAcceleratorTimeExchange", &PKPopUpBase::btnExchange10TimeCallback, 640, 10, "accelerator_time", 12,
     "time_10_click", "10", "extra time"},
    {"PKAcceleratorTimeExchange", &PKPopUpBase::btnExchange15TimeCallback, 520, 15, "accelerator_time", 18,
     "time_15_click", "15", "extra time"},
    {"PKAcceleratorSolveExchange", &PKPopUpBase::btnExchange1Callback, 880, 3, "accelerator_solve", 1,
     "solve_1_click", "1", "solve"},
    {"PKAcceleratorSolveExchange", &PKPopUpBase::btnExchange15Callback, 760, 15, "accelerator_solve", 6,
     "solve_15_click", "15", "solve"},
    {"PKAcceleratorSolveExchange", &PKPopUpBase::btnExchange30Callback, 640, 30, "accelerator_solve", 14,
     "solve_30_click", "30", "solve"},
    {"PKAcceleratorSolveExchange", &PKPopUpBase::btnExchange50Callback, 520, 50, "accelerator_solve", 20,
     "solve_50_click", "50", "solve"},
};

// Each row is run twice: first by a tap with 2 coins more than the price, then through the handler
// with 1 coin less. For the row time_5_click that is 7 coins, of which 2 remain for 6
// accelerators, and then 4 coins, which buy nothing.
TEST_F(PopUpTest, EveryExchangeTakesItsPriceGivesItsCountAndRedrawsTheBalance) {
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.action);
        setCoins(row.price + 2);
        // Several rows give the same item, so the gain is measured from the balance before the
        // row.
        const int before = balance(row.item);
        PKPopUpBase* popup = open(row.file);
        EXPECT_EQ(coinLabel(popup), std::to_string(row.price + 2) + "  PK");

        tap(Vec2(320, row.buttonY));
        // The attempt is reported whether or not it succeeds. The two texts differ in their ending
        // too: accelerator here, accelerators on success.
        const std::string attempt = std::string("trackEvent accelerator_exchange/") + row.action +
                                    "/User try to obtain " + row.number + " " + row.kind + " accelerator";
        const std::string success = std::string("trackEvent accelerator_exchange/") + row.action +
                                    "/User obtain " + row.number + " " + row.kind + " accelerators";
        EXPECT_EQ(messages(), (std::vector<std::string>{attempt, success}));
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/pastilla_button.mp3"});
        EXPECT_EQ(balance("pomkin_coins"), 2);
        EXPECT_EQ(balance(row.item), before + row.count);
        EXPECT_EQ(coinLabel(popup), "2  PK");
        EXPECT_EQ(popup->getParent() != nullptr, true);  // stays open for another exchange

        setCoins(row.price - 1);
        log.clear();
        (popup->*row.handler)(nullptr, 32);  // the handler alone, as a second tap would run it
        EXPECT_EQ(messages(), std::vector<std::string>{attempt});
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/pastilla_button.mp3"});
        EXPECT_TRUE(log.contains("Not enough pomkin coins"));
        EXPECT_EQ(balance("pomkin_coins"), row.price - 1);
        EXPECT_EQ(balance(row.item), before + row.count);
        // The label still shows 2 although the balance was changed behind it: setting coins does
        // not redraw it, and neither does a refused exchange.
        EXPECT_EQ(coinLabel(popup), "2  PK");
        popup->removeFromParent();
    }
}

TEST_F(PopUpTest, AFailedGiveTakesNoCoinsAndReportsNoSuccess) {
    // This catalogue has coins but no goods, so the price can be paid while the accelerator cannot
    // be given. It must be in place before the coins are set. The object autoreleases itself in
    // its constructor.
    inventory()->initialize(new CoinsOnlyAssets());
    setCoins(20);
    PKPopUpBase* popup = open("PKAcceleratorSolveExchange");
    popup->btnExchange15Callback(nullptr, 32);
    // 20 coins cover the price of 15, so the failure comes from the give alone, and the balance
    // must be whole afterwards.
    EXPECT_EQ(balance("pomkin_coins"), 20);
    EXPECT_EQ(messages(),
              std::vector<std::string>{
                  "trackEvent accelerator_exchange/solve_15_click/User try to obtain 15 solve accelerator"});
    EXPECT_TRUE(log.contains("PKGameScene::takeItem error: item not found: accelerator_solve"));
    EXPECT_EQ(coinLabel(popup), "20  PK");
    EXPECT_EQ(UTToastNotification::getInstance()->getLabels().size(), 1u);  // the player is told
}

TEST_F(PopUpTest, AnExchangeReachesTheDiskWholeOrNotAtAll) {
    // Fills the disk once the coins have been taken, as a kill or a full disk could between a
    // take and a give stored apart.
    struct FillsTheDisk : store::StoreEventHandler {
        std::optional<FullDisk> full;
        // Fires on the first change of the coin balance, which during the exchange is the taking
        // of the price. The check keeps a later change from making a second FullDisk.
        void onCurrencyBalanceChanged(store::VirtualCurrency*, int, int) override {
            if (!full) full.emplace();
        }
    };
    struct Case {
        const char* when;
        bool fullFromTheStart;
        int coins;  // on disk afterwards
        int solve;
        size_t toasts;  // the player is told when nothing was exchanged
    };
    // The exchange costs 15 and gives 6. Done, it turns 20 coins and 9 solves into 5 and 15;
    // undone, it leaves 20 and 9. A mix such as 5 and 9 would mean the coins were stored without
    // the goods.
    const Case cases[] = {
        {"full from the start", true, 20, 9, 1},
        {"full once the coins are taken", false, 5, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        setCoins(20);
        inventory()->takeItem("accelerator_solve", balance("accelerator_solve"));
        inventory()->giveItem("accelerator_solve", 9);
        PKPopUpBase* popup = open("PKAcceleratorSolveExchange");
        // The notification object is shared and keeps its labels between cases, so only the
        // increase is compared.
        const size_t toasts = UTToastNotification::getInstance()->getLabels().size();
        FillsTheDisk filler;
        // Registered only after the balances are set up, since setting the coins would already
        // fill the disk.
        inventory()->addEventHandler(&filler);
        {
            std::optional<FullDisk> full;
            if (c.fullFromTheStart) full.emplace();
            popup->btnExchange15Callback(nullptr, 32);
            // The filler outlives this block, so its full disk is ended by hand; the other one
            // ends with the block.
            filler.full.reset();
        }
        // The inventory was given a pointer to a local object, which must be taken back before the
        // object goes out of scope.
        inventory()->removeEventHandler(&filler);
        // Drops what is held in memory, so that the balances below are those that were really
        // stored. The label was drawn before this and must agree with them.
        engine::UserDefault::getInstance()->reloadFromDisk();
        EXPECT_EQ(balance("pomkin_coins"), c.coins);
        EXPECT_EQ(balance("accelerator_solve"), c.solve);
        EXPECT_EQ(coinLabel(popup), std::to_string(c.coins) + "  PK");
        EXPECT_EQ(UTToastNotification::getInstance()->getLabels().size(), toasts + c.toasts);
        popup->removeFromParent();
    }
}

// Both ways of closing must reach popupDismissed of the parent exactly once, play one sound and
// free the pop-up. The menu key and another key code must leave it open and silent.
TEST_F(PopUpTest, CloseButtonAndBackKeyCloseThroughTheParent) {
    struct Case {
        const char* how;
        bool key;
    } cases[] = {{"button", false}, {"back key", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ParentProbe* parent = nullptr;
        WeakRef<PKPopUpBase> popup = open("PKAbout", &parent);
        if (c.key) {
            Input::keyReleased(EventKeyboard::KeyCode::KEY_BACK);
            frame();
        } else {
            tap(Vec2(320, 300));  // the file's close button
        }
        EXPECT_EQ(parent->dismissed, 1);
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/circle_button.mp3"});
        EXPECT_EQ(popup.get(), nullptr);
    }
    PKPopUpBase* popup = open("PKAbout");
    Input::keyReleased(EventKeyboard::KeyCode::KEY_MENU);
    Input::keyReleased(18);
    frame();
    EXPECT_NE(popup->getParent(), nullptr);
    EXPECT_TRUE(effects().empty());
}

TEST_F(PopUpTest, NoTouchReachesTheScreensBelow) {
    int below = 0;
    // The counter is added to the scene before the parent screen and the pop-up, so it lies under
    // both.
    addTouchCounter(scene, &below, 0);
    open("PKAbout");
    // Two opposite corners and the middle, so that the pop-up is shown to take touches over the
    // whole screen and not just on its panel.
    for (Vec2 at : {Vec2(5, 5), Vec2(320, 568), Vec2(635, 1130)}) {
        Input::touchBegan(3, at);
        Input::touchEnded(3);
    }
    EXPECT_EQ(below, 0);
}

// The pop-up is created even though its file cannot be read. It then has no close button, so the
// back key is the only way out for the player.
TEST_F(PopUpTest, AnUnreadableFileLeavesAPopUpWhoseBackKeyWorks) {
    ParentProbe* parent = nullptr;
    WeakRef<PKPopUpBase> popup = open("PKNoSuchPopup", &parent);
    EXPECT_TRUE(log.contains("could not read the scene file 'PKNoSuchPopup'"));
    Input::keyReleased(EventKeyboard::KeyCode::KEY_BACK);
    frame();
    EXPECT_EQ(parent->dismissed, 1);
    EXPECT_EQ(popup.get(), nullptr);
}

class UnlockTest : public PopUpTest {
protected:
    // The unlock pop-up of the package for level 2 (price 40).
    PKPopUpBase* openUnlock(int coins, LevelSelectProbe** parent) {
        // The level is selected before opening, because the pop-up sets its button and text for
        // the selected level.
        select(2, 1);
        setCoins(coins);
        PKPopUpBase* popup = open<LevelSelectProbe>("PKLevelUnlockPopup", parent);
        EXPECT_NE(popup->getUnlockLevelButton(), nullptr);
        EXPECT_NE(popup->getLabelUnlockLevel(), nullptr);
        return popup;
    }
    static const Vec2 kUnlockButton;
};

// Defined outside the class, as a static member of this type cannot be initialised inside it
// without constexpr or inline.
const Vec2 UnlockTest::kUnlockButton(320, 600);

TEST_F(UnlockTest, TheButtonAndTextFollowTheBalanceAgainstThePrice) {
    // The table is worked out for a price of 40; if the package changes, the test stops here
    // rather than failing in every row.
    ASSERT_EQ(PKModelGameController::getInstance()->getLevelAt(2).getPrice(), 40);
    struct Case {
        int coins;
        bool enabled;
        uint8_t opacity;
        const char* text;
    } cases[] = {
        {40, true, 255, "You have 40 coins. Unlock this level?"},
        {39, false, 80, "You have 39 coins. You need 1 more to unlock this level."},
        {0, false, 80, "You have 0 coins. You need 40 more to unlock this level."},
    };
    for (const auto& c : cases) {
        LevelSelectProbe* parent = nullptr;
        // A purchase closes the pop-up, so a plain pointer could dangle by the check of its parent
        // below.
        RefPtr<PKPopUpBase> popup = openUnlock(c.coins, &parent);  // checked after it closes
        EXPECT_EQ(popup->getUnlockLevelButton()->isEnabled(), c.enabled) << c.coins;
        EXPECT_EQ(popup->getUnlockLevelButton()->getOpacity(), c.opacity) << c.coins;
        EXPECT_EQ(popup->getLabelUnlockLevel()->getString(), c.text);
        tap(kUnlockButton);  // a greyed button does nothing
        EXPECT_EQ(parent->unlocked.size(), c.enabled ? 1u : 0u);
        EXPECT_EQ(balance("pomkin_coins"), c.enabled ? 0 : c.coins);
        // Takes the level back, so that the next case starts without owning it.
        inventory()->takeItem("level_two", balance("level_two"));
        if (popup->getParent()) popup->removeFromParent();
    }
}

// 45 coins less the price of 40 leave 5. The parent hears of the unlocked level instead of a
// dismissal, and the closing adds no sound of its own to that of the button.
TEST_F(UnlockTest, BuyingLevelTwoTellsLevelSelectionAndClosesWithoutDismissing) {
    LevelSelectProbe* parent = nullptr;
    WeakRef<PKPopUpBase> popup = openUnlock(45, &parent);
    tap(kUnlockButton);
    EXPECT_EQ(parent->unlocked, std::vector<int>{2});
    EXPECT_EQ(parent->dismissed, 0);
    EXPECT_EQ(balance("pomkin_coins"), 5);
    EXPECT_EQ(balance("level_two"), 1);
    EXPECT_EQ(popup.get(), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/pastilla_button.mp3"});
}

TEST_F(UnlockTest, AFailedPurchaseKeepsThePopUpAndTheCoins) {
    LevelSelectProbe* parent = nullptr;
    PKPopUpBase* popup = openUnlock(39, &parent);
    // With 39 coins the button is disabled and a tap would do nothing, so the handler is called to
    // reach the failing purchase itself.
    popup->btnUnlockLevel(nullptr, 32);
    frame();
    EXPECT_TRUE(parent->unlocked.empty());
    EXPECT_EQ(balance("pomkin_coins"), 39);
    EXPECT_EQ(balance("level_two"), 0);
    EXPECT_EQ(popup->getParent(), parent);
    EXPECT_TRUE(log.containsSubstring("PKLevelSelectScene::buyItem"));
    EXPECT_EQ(UTToastNotification::getInstance()->getLabels().size(), 1u);
}

// 100 coins would pay for the level in both parts, so the price cannot be what stops the purchase.
// First the selection is moved to level 1 after opening; then level 2 is selected again, but the
// pop-up sits on a screen that is not level selection.
TEST_F(UnlockTest, LevelOneOrAnotherParentBuysNothing) {
    LevelSelectProbe* parent = nullptr;
    PKPopUpBase* popup = openUnlock(100, &parent);
    select(1, 1);
    popup->btnUnlockLevel(nullptr, 32);
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/pastilla_button.mp3"});
    EXPECT_EQ(balance("pomkin_coins"), 100);

    select(2, 1);
    PKPopUpBase* elsewhere = open("PKAbout");
    elsewhere->btnUnlockLevel(nullptr, 32);
    EXPECT_TRUE(log.contains("PKPopUpBase: the unlock pop-up is not on level selection"));
    EXPECT_EQ(balance("pomkin_coins"), 100);
    EXPECT_EQ(balance("level_two"), 0);
}

TEST_F(PopUpTest, TheCompletePreviousLevelTextNamesBothLevels) {
    select(3, 1);
    PKPopUpBase* popup = open("PKCompletePreviousLevelPopup");
    ASSERT_NE(popup->getLabelCompletePreviousLevel(), nullptr);
    EXPECT_EQ(popup->getLabelCompletePreviousLevel()->getString(), "Complete level 2 to unlock level 3");
}

// The first %d takes the level before the selected one and the second the selected level.
// Everything else stays as written: a lone percent sign, %s, %% and a third %d. The text therefore
// cannot be handed to a printf-style function as it stands.
TEST_F(PopUpTest, FileTextsFillOnlyTheirNumbers) {
    struct Case {
        int level;
        const char* format;
        const char* shown;
    } cases[] = {
        {2, "Complete level %d to unlock level %d", "Complete level 1 to unlock level 2"},
        {3, "Level %d first, then %d", "Level 2 first, then 3"},
        {2, "100% of level %d, %s and %d%%", "100% of level 1, %s and 2%%"},
        {2, "%d, %d and %d", "1, 2 and %d"},
    };
    for (const auto& c : cases) {
        select(c.level, 1);
        PKPopUpBase* popup = open("PKAbout");
        RefPtr<Label> label = Label::createWithSystemFont(c.format, "Arial", 20);
        // Assigns the label by its member name, as loading a scene file would; the text is filled
        // in during this call, with no frame needed.
        popup->onAssignScnMemberVariable(popup, "_labelCompletePreviousLevel", label);
        EXPECT_EQ(label->getString(), c.shown);
        EXPECT_EQ(popup->getLabelCompletePreviousLevel(), label.get());
    }
}

}  // namespace
