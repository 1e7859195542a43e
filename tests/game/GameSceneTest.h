#pragma once

#include <string>
#include <vector>

#include "3_Gameplay_New/RVGBaseGamePlay.h"
#include "bridge/Bridge.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/events/Input.h"
#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"
#include "game/ControllerTest.h"
#include "game/PKBeginPhaseScene.h"
#include "game/PKGameScene.h"

// A game scene read from the package's scene file, over a level selection screen over a main
// menu, as the loading scene leaves it.
class GameSceneTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        levelSelection = engine::Scene::create();
        engine::Director::getInstance()->pushScene(levelSelection);
        frames(1);
    }

    // The kind scene of the stage, entered and shown; its intro overlay is up.
    template <class Kind>
    Kind* open(const StageSetup& stage, const std::vector<std::pair<const char*, int>>& gifts = {}) {
        choose(stage);
        // Balances are stored: a stage opened again in the same test starts from the gifts alone.
        for (const char* item : {"pomkin_coins", "accelerator_time", "accelerator_solve"})
            if (int left = balance(item)) store::StoreInventory::getInstance()->takeItem(item, left);
        for (const auto& gift : gifts) give(gift.first, gift.second);
        log.clear();
        engine::Scene* wrapper = Kind::createScene();
        if (!wrapper) {
            for (const auto& l : log.lines()) ADD_FAILURE() << l;
            return nullptr;
        }
        engine::Director::getInstance()->pushScene(wrapper);
        frames(1);
        auto* kind = dynamic_cast<Kind*>(wrapper->getChildByTag(1));
        if (kind) builtBoard = kind->getBoard();
        return kind;
    }

    // The stage instructions close: the intro overlay starts the stage.
    static void startStage(PKGameScene* scene) {
        auto* intro = dynamic_cast<PKBeginPhaseScene*>(scene->getStageOverlay());
        ASSERT_NE(intro, nullptr);
        intro->resumeGame();
    }

    void playChef(PKGameScene* scene, char move) {
        chefMove(static_cast<RVGGamePlayChef*>(scene->getBoard()), move);
    }

    // Where the package's game scene files put each button.
    static engine::Vec2 buttonPosition(const std::string& callback) {
        static const std::pair<const char*, engine::Vec2> buttons[] = {
            {"btnCloseCallback", {300, 1100}},    {"btnPauseCallback", {420, 1100}},
            {"btnSettingsCallback", {540, 1100}}, {"btnReplayCallback", {100, 90}},
            {"btnExtraTimeCallback", {320, 90}},  {"btnSolveCallback", {540, 90}},
        };
        for (const auto& button : buttons)
            if (callback == button.first) return button.second;
        ADD_FAILURE() << "no button " << callback;
        return {};
    }

    template <class T>
    static T* findButton(engine::Node* scene, const std::string& callback) {
        for (engine::Node* child : scene->getChildren())
            if (auto* button = dynamic_cast<T*>(child))
                if (button->getPosition() == buttonPosition(callback)) return button;
        return nullptr;
    }

    // A finger down and up on the button, a frame after each.
    void press(engine::Node* scene, const std::string& callback) {
        tap(scene->convertToWorldSpace(buttonPosition(callback)));
    }

    void key(engine::EventKeyboard::KeyCode code) {
        engine::Input::keyReleased(code);
        frames(1);
    }

    static void give(const char* item, int amount) {
        store::StoreInventory::getInstance()->giveItem(item, amount);
    }
    static int balance(const char* item) {
        return store::StoreInventory::getInstance()->getItemBalance(item);
    }

    // The text the counter container shows.
    static std::string counter(engine::Node* container) {
        if (!container || container->getChildren().empty()) return "";
        auto* label = dynamic_cast<engine::Label*>(container->getChildren().front());
        return label ? label->getString() : "";
    }

    // Effects played since the last call, in order.
    static std::vector<std::string> takeEffects() {
        const std::string prefix = "playEffect ";
        std::vector<std::string> effects;
        engine::AudioEngine* audio = engine::AudioEngine::getInstance();
        for (const std::string& line : audio->getJournal())
            if (line.compare(0, prefix.size(), prefix) == 0) {
                std::string file = line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size());
                if (file.compare(0, 12, "audio/steps/") != 0) effects.push_back(file);
            }
        audio->clearJournal();
        return effects;
    }

    // Bridge messages sent since the last call, by name (analytics left out); a '*' marks one
    // whose "to_be_called" is its own name.
    static std::vector<std::string> takeMessages() {
        std::vector<std::string> names;
        for (const bridge::Message& m : bridge::outbox())
            if (m.name != "trackEvent")
                names.push_back(m.name + (m.param("to_be_called") == m.name ? "*" : ""));
        bridge::clearOutbox();
        return names;
    }

    // The children of the scene at a z-order, of a type.
    template <class T>
    static std::vector<T*> childrenAt(engine::Node* scene, int zOrder) {
        std::vector<T*> found;
        for (engine::Node* child : scene->getChildren())
            if (child->getLocalZOrder() == zOrder)
                if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        return found;
    }

    // Pops the running scene and lets the one below come back.
    void closeScene() {
        engine::Director::getInstance()->popScene();
        frames(1);
    }

    engine::Scene* runningScene() const { return engine::Director::getInstance()->getRunningScene(); }

    engine::Scene* levelSelection = nullptr;
};
