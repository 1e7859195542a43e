#pragma once

#include <string>
#include <vector>

#include "bridge/Bridge.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Input.h"
#include "engine/scene/Scene.h"
#include "framework/FrameworkTest.h"
#include "framework/RVBaseScene.h"
#include "menus/PKLevelSelectScene.h"
#include "model/PKModelGameController.h"
#include "model/PomkinStoreAssets.h"
#include "store/StoreInventory.h"

// A screen that counts the pop-ups that close through it.
class ParentProbe : public RVBaseScene {
public:
    ENGINE_CREATE_FUNC(ParentProbe)
    void popupDismissed() override { ++dismissed; }
    int dismissed = 0;
};

// Level selection as the unlock pop-up sees it.
class LevelSelectProbe : public PKLevelSelectScene {
public:
    ENGINE_CREATE_FUNC(LevelSelectProbe)
    void popupDismissed() override { ++dismissed; }
    void dismissPopupAfterLevelUnlocked(int level) override { unlocked.push_back(level); }
    int dismissed = 0;
    std::vector<int> unlocked;
};

// A catalogue of the coins alone: every give of a good fails.
class CoinsOnlyAssets : public store::StoreAssets {
public:
    CoinsOnlyAssets() : full(PomkinStoreAssets::create()) { autorelease(); }
    int getVersion() override { return full->getVersion(); }
    engine::Array* getCurrencies() override { return full->getCurrencies(); }
    engine::Array* getGoods() override { return engine::Array::create(); }
    engine::Array* getCategories() override { return engine::Array::create(); }
    engine::Array* getNonConsumableItems() override { return engine::Array::create(); }
    engine::RefPtr<PomkinStoreAssets> full;
};

// The sample package, its catalogue in the inventory and a running scene to put screens on.
class OverlayFixture : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        inventory()->initialize(PomkinStoreAssets::create());
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frame();
        engine::AudioEngine::getInstance()->clearJournal();
        bridge::clearOutbox();
    }
    static store::StoreInventory* inventory() { return store::StoreInventory::getInstance(); }
    static int balance(const char* item) { return inventory()->getItemBalance(item); }
    static void setCoins(int coins) {
        inventory()->takeItem("pomkin_coins", balance("pomkin_coins"));
        inventory()->giveItem("pomkin_coins", coins);
    }
    static void select(int level, int stage) {
        PKModelGameController::getInstance()->setSelectedLevel(level);
        PKModelGameController::getInstance()->setSelectedPhase(stage);
    }
    // The effects played since the last call, by file.
    static std::vector<std::string> effects() {
        std::vector<std::string> played;
        auto* audio = engine::AudioEngine::getInstance();
        for (const auto& line : audio->getJournal())
            if (line.rfind("playEffect ", 0) == 0) played.push_back(line.substr(11, line.find(' ', 11) - 11));
        audio->clearJournal();
        return played;
    }
    // The bridge messages since the last call: "name" or "trackEvent category/action/label".
    static std::vector<std::string> messages() {
        std::vector<std::string> sent;
        for (const auto& m : bridge::outbox()) {
            std::string line = m.name;
            if (m.name == "trackEvent")
                line += " " + m.param("category") + "/" + m.param("action") + "/" + m.param("label");
            sent.push_back(line);
        }
        bridge::clearOutbox();
        return sent;
    }
    // One finger down and up at a point (world points).
    static void press(const engine::Vec2& at) {
        engine::Input::touchBegan(9, at);
        engine::Input::touchEnded(9, at);
    }
    // The same, then a frame.
    static void tap(const engine::Vec2& at) {
        press(at);
        frame();
    }
    // A node under `parent` that counts the touches offered to it (a board below the overlays).
    static void addTouchCounter(engine::Node* parent, int* count, int zOrder = 1) {
        engine::Node* below = engine::Node::create();
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [count](engine::Touch*, engine::Event*) { return ++*count > 0; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
        parent->addChild(below, zOrder);
    }
    template <class T>
    static T* firstChild(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    template <class T>
    static int childrenOf(engine::Node* parent) {
        int count = 0;
        for (engine::Node* child : parent->getChildren())
            if (dynamic_cast<T*>(child)) ++count;
        return count;
    }
    engine::Scene* scene = nullptr;
};
