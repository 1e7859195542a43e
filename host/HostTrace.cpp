/*
 * Prints what changed in the game by comparing every frame with what was remembered from the one
 * before. afterFrame checks the scene, then the overlays, then the bridge messages, while
 * inventory changes arrive as store callbacks and are printed at once. All output goes through
 * line, which stamps it with the time last given to setTime, so that has to be set before the
 * frame's events are reported.
 */
#include "HostTrace.h"

#include <algorithm>
#include <cstdio>

#include "PlayerScene.h"
#include "bridge/Bridge.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "model/PKModelGameController.h"
#include "store/StoreInventory.h"

namespace {

// The overlays that tell how a stage ended.
struct StageEnd {
    const char* overlay;
    const char* result;
};
// Overlays not listed here are still traced, but give no stage line.
constexpr StageEnd kStageEnds[] = {{"PKEndPhaseScene", "won"}, {"PKPhaseFailed", "failed"}};

bool contains(const std::vector<engine::Node*>& nodes, engine::Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

bool contains(const std::vector<engine::RefPtr<engine::Node>>& nodes, engine::Node* node) {
    return std::any_of(nodes.begin(), nodes.end(),
                       [node](const engine::RefPtr<engine::Node>& held) { return held.get() == node; });
}

}  // namespace

// Defined here, where Scene.h is included, because the header only declares the types its RefPtr
// members hold.
HostTrace::HostTrace() = default;
HostTrace::~HostTrace() = default;

void HostTrace::printHeader(float width, float height, int dpi, const std::string& language) {
    char text[128];
    std::snprintf(text, sizeof text, "frame %gx%g px, %d dpi, language %s", width, height, dpi,
                  language.c_str());
    line("start", text);
}

void HostTrace::line(const char* kind, const std::string& text) const {
    // The time is padded to eight characters, so 12.5 prints as [  12.500] and the lines stay
    // aligned.
    std::printf("[%8.3f] %s: %s\n", _time, kind, text.c_str());
}

void HostTrace::afterFrame() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // The remembered scene starts as null, so the first one is reported, and nothing is printed
    // while none runs.
    if (running != _lastScene.get()) {
        _lastScene = running;
        line("scene", PlayerScene::screenName(running));
    }
    traceOverlays(running);
    traceBridge();
}

void HostTrace::traceOverlays(engine::Scene* running) {
    std::vector<engine::Node*> now = PlayerScene::overlays(PlayerScene::screen(running));
    // Overlays that went are printed before new ones. After a change of scene this also reports
    // those of the old screen.
    for (auto& held : _overlays)
        if (!contains(now, held.get())) line("overlay", PlayerScene::overlayName(held.get()) + " gone");
    for (engine::Node* node : now) {
        if (contains(_overlays, node)) continue;
        std::string name = PlayerScene::overlayName(node);
        line("overlay", name + " shown");
        stageResult(name);
    }
    // Must come after both loops, which compare with the previous frame's list. It also lets go of
    // the overlays that have gone.
    _overlays.assign(now.begin(), now.end());
}

void HostTrace::stageResult(const std::string& overlay) const {
    for (const StageEnd& end : kStageEnds) {
        if (overlay != end.overlay) continue;
        auto* model = PKModelGameController::getInstance();
        char text[96];
        std::snprintf(text, sizeof text, "level %d stage %d %s, coins %d",
                      model->getSelectedLevel().getOrdinal() + 1, model->getSelectedPhase().getOrdinal() + 1,
                      end.result, store::StoreInventory::getInstance()->getItemBalance("pomkin_coins"));
        line("stage", text);
    }
}

void HostTrace::traceBridge() {
    const auto& outbox = bridge::outbox();
    // The index is kept between frames, so each message is printed once; this relies on the outbox
    // only growing.
    for (; _bridgeSeen < outbox.size(); ++_bridgeSeen) {
        const auto& message = outbox[_bridgeSeen];
        std::string params;
        for (const auto& p : message.params)
            params += (params.empty() ? "" : ", ") + p.first + "=" + p.second;
        line("bridge", message.name + " {" + params + "}");
    }
}

void HostTrace::onCurrencyBalanceChanged(store::VirtualCurrency* currency, int balance, int amountAdded) {
    // The parameter hides the method of the same name, hence the explicit this.
    this->balance(currency->getItemId(), balance, amountAdded);
}

void HostTrace::onGoodBalanceChanged(store::VirtualGood* good, int balance, int amountAdded) {
    this->balance(good->getItemId(), balance, amountAdded);
}

void HostTrace::balance(const std::string& itemId, int balance, int amountAdded) {
    char text[32];
    // The change carries its sign, as in " = 150 (+50)". Two ints of full length take 28
    // characters, which fits the buffer.
    std::snprintf(text, sizeof text, " = %d (%+d)", balance, amountAdded);
    line("inventory", itemId + text);
}
