/*
 * Makes the inventory refuse a level unlock, two exchanges and a solve accelerator, and checks the
 * red toast and the log line that result. The cases are a table of closures, run once in English
 * and once in Spanish. Pop-up cases open a package file on a parent screen, while the accelerator
 * case pushes a whole game scene. Every round restores the catalogue before it and clears the
 * scenes after it, so the cases do not depend on each other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/Application.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "framework/UTToastNotification.h"
#include "game/OverlayFixture.h"
#include "game/PKGamePatternScene.h"
#include "game/PKGameScene.h"
#include "game/PKPopUpBase.h"
#include "scenefile/ScnLocalizationManager.h"
#include "support/FullDisk.h"

using namespace engine;

namespace {

class FailureTextTest : public OverlayFixture {
protected:
    // A pop-up of the package's file on a new parent screen.
    template <class Parent>
    PKPopUpBase* open(const char* file) {
        Parent* parent = Parent::create();
        scene->addChild(parent);
        PKPopUpBase* popup = PKPopUpBase::create(file);
        parent->addChild(popup, 100);
        frame();
        return popup;
    }
    // The package's first stage, shown, past the accelerators' first block.
    PKGameScene* gameScene() {
        select(1, 1);
        Scene* wrapper = PKGamePatternScene::createScene();
        director()->pushScene(wrapper);
        frames(100);
        // The game sits in the wrapper under tag 1. The cast gives null for another type, which
        // the caller checks.
        return dynamic_cast<PKGameScene*>(wrapper->getChildByTag(1));
    }
};

// What the player reads when the inventory refuses a change: the game's own text in the player's
// language, never the store's message, which goes to the log.
TEST_F(FailureTextTest, EveryRefusedChangeShowsTheGamesTextAndLogsTheStoresMessage) {
    struct Case {
        const char* what;
        // A fatal assertion inside one of these closures leaves the closure alone, so the checks
        // after the call still run.
        std::function<void()> fail;
        const char* storeMessage;
        const char* english;
        const char* spanish;
    };
    const Case cases[] = {
        {"a level unlock the coins do not cover",
         [this] {
             select(2, 1);
             // One coin below the price of 40, the highest balance that is still refused.
             setCoins(39);
             open<LevelSelectProbe>("PKLevelUnlockPopup")->btnUnlockLevel(nullptr, 32);
         },
         "insufficient funds for level_two: 39 < 40", "The level could not be unlocked. Please try again.",
         "No se pudo desbloquear el nivel. Inténtalo de nuevo."},
        {"an exchange whose coins cannot be stored",
         [this] {
             setCoins(20);
             PKPopUpBase* popup = open<ParentProbe>("PKAcceleratorSolveExchange");
             // Created after the coins are set and the pop-up is open, so that the button press is
             // what meets the full disk. It goes at the end of the closure.
             FullDisk full;
             // Without a working full disk the exchange could succeed, and the case would test
             // nothing.
             ASSERT_TRUE(full.active());
             popup->btnExchange15Callback(nullptr, 32);
         },
         "could not store the balance of pomkin_coins", "The exchange could not be made. Please try again.",
         "No se pudo hacer el cambio. Inténtalo de nuevo."},
        {"an exchange whose item the catalogue lacks",
         [this] {
             inventory()->initialize(new CoinsOnlyAssets());
             // The coins are there, so the refusal must come from the missing item and not from
             // the balance.
             setCoins(20);
             open<ParentProbe>("PKAcceleratorSolveExchange")->btnExchange15Callback(nullptr, 32);
         },
         "item not found: accelerator_solve", "The exchange could not be made. Please try again.",
         "No se pudo hacer el cambio. Inténtalo de nuevo."},
        {"a solve accelerator that cannot be taken",
         [this] {
             // Given while the disk still has room, so the balance exists and the failure comes
             // from storing its change.
             inventory()->giveItem("accelerator_solve", 2);
             PKGameScene* game = gameScene();
             ASSERT_NE(game, nullptr);
             // The button must be usable at this point, or the press would not reach the
             // inventory.
             ASSERT_TRUE(game->areAcceleratorsAllowed());
             FullDisk full;
             ASSERT_TRUE(full.active());
             game->btnSolveCallback(nullptr, 32);
         },
         "could not store the balance of accelerator_solve",
         "The accelerator could not be used. Please try again.",
         "No se pudo usar el acelerador. Inténtalo de nuevo."},
    };
    for (const char* language : {"en", "es"}) {
        Application::setCurrentLanguageCode(language);
        // The texts are loaded after the language is set, so the second round does not keep those
        // of the first.
        scenefile::ScnLocalizationManager::sharedManager()->loadStringFile("Strings.scnLang");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + ": " + c.what);
            // Brings back the full catalogue, which one of the cases replaces with coins alone.
            inventory()->initialize(PomkinStoreAssets::create());
            log.clear();
            // A reference to the live list, so the toast added by the failing action shows up in
            // it without another call.
            const auto& labels = UTToastNotification::getInstance()->getLabels();
            // Older texts fade out of the list meanwhile; the new one comes last.
            WeakRef<Label> newest(labels.empty() ? nullptr : labels.back());
            c.fail();
            ASSERT_FALSE(labels.empty());
            // The list may have been non-empty before, so a new last label is what proves that
            // this case showed a text. The weak reference does not keep the old label alive.
            ASSERT_NE(labels.back(), newest.get());
            EXPECT_EQ(labels.back()->getString(), std::string(language) == "en" ? c.english : c.spanish);
            EXPECT_EQ(labels.back()->getTextColor(), Color4B(255, 0, 0, 255));
            EXPECT_TRUE(log.containsSubstring(std::string(" error: ") + c.storeMessage));
            // Both clean-ups are needed: the accelerator case pushed a scene on the stack, and the
            // pop-up cases added children to the base scene.
            director()->popToSceneStackLevel(1);
            scene->removeAllChildren();
            frame();
        }
    }
}

}  // namespace
