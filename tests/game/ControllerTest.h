#pragma once

#include <functional>
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGBaseGamePlay.h"
#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "game/PKGlobalController.h"
#include "gameplay/BoardTest.h"
#include "model/PomkinStoreAssets.h"
#include "store/StoreInventory.h"

// A game scene hosting one stage controller: each frame it asks the controller whether the stage
// has finished and otherwise advances it, and it records the feedback the controller asks for.
template <class Base, class Controller>
class HostScene : public Base {
public:
    static HostScene* create() {
        auto* scene = new HostScene();
        return engine::finishCreate(scene, scene->init());
    }

    void update(float dt) override {
        ++frame;
        if (finishedFrame < 0 && controller.isGameFinished()) {
            finishedFrame = frame;
            return;
        }
        if (running && (!advance || advance())) updateController(dt);
    }
    void updateController(float dt) override { controller(dt); }
    void patternCompleted() override { feedback.push_back("completed"); }
    void patternFailed() override { feedback.push_back("failed"); }

    std::vector<std::string> takeFeedback() {
        std::vector<std::string> out;
        out.swap(feedback);
        return out;
    }

    Controller controller;
    // The stage has been started; the controller does not advance before.
    bool running = false;
    // When set, the controller advances only on frames where it answers true.
    std::function<bool()> advance;
    std::vector<std::string> feedback;
    int frame = 0;
    // The frame on which the scene saw the stage finished; -1 until then.
    int finishedFrame = -1;
};

// Where a board shows the object image over the cell of a path traced right.
const int kObjectZOrder = 3;

// A stage chosen in the model, the game's catalogue in the inventory, and a host scene running.
class ControllerTest : public BoardTest {
protected:
    // Selects the stage and hands the inventory its catalogue, as the application does at launch.
    void choose(const StageSetup& stage, bool withCatalogue = true) {
        selectStage(stage);
        if (withCatalogue) store::StoreInventory::getInstance()->initialize(PomkinStoreAssets::create());
    }

    // A host scene added to the running scene, with the controller set up as its kind scene
    // would: parent, current controller, board built and added at z-order 1.
    template <class Host, class Prepare>
    Host* hostController(Prepare prepare) {
        Host* hosting = Host::create();
        scene->addChild(hosting);
        hosting->controller.setParent(hosting);
        prepare(hosting->controller);
        PKGlobalController::getInstance()->setCurrentGameController(&hosting->controller);
        builtBoard = hosting->controller.getGamePlayType(hosting);
        hosting->addChild(builtBoard, 1);
        frames(1);
        takeStepSounds();
        return hosting;
    }

    // Starts the stage as the end of the stage instructions does.
    template <class Host>
    static void startStage(Host* hosting) {
        PKGlobalController::getInstance()->initGame();
        hosting->running = true;
    }

    static int coins() { return store::StoreInventory::getInstance()->getItemBalance("pomkin_coins"); }

    // Frames of 0.1 s until the board has shown its path (at most 10 s).
    template <class Board>
    void finishPlayback(Board* board) {
        for (int i = 0; i < 100 && !board->playbackPatternFinished(); ++i) frames(1, 0.1f);
    }

    // File name of the object image shown last over a cell of the board; empty when none was.
    static std::string lastObject(RVGBaseGamePlay* board) {
        std::string image;
        for (engine::Node* child : board->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                if (child->getLocalZOrder() == kObjectZOrder) image = sprite->getTexture()->getPath();
        return image.substr(image.rfind('/') + 1);
    }

    // The board the last hosted controller built.
    RVGBaseGamePlay* builtBoard = nullptr;
};
