#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "store/StoreEventHandler.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Prints what a person would watch: screens entered, overlays and pop-ups shown and gone, stage
// results, bridge messages and inventory changes, each stamped with the game time.
class HostTrace : public store::StoreEventHandler {
public:
    HostTrace();
    ~HostTrace() override;
    void printHeader(float width, float height, int dpi, const std::string& language);
    void setTime(double seconds) { _time = seconds; }
    double time() const { return _time; }
    // Reports what the frame changed.
    void afterFrame();
    // One line of the given kind ("player", "end", ...) at the current time.
    void line(const char* kind, const std::string& text) const;

    void onCurrencyBalanceChanged(store::VirtualCurrency* currency, int balance, int amountAdded) override;
    void onGoodBalanceChanged(store::VirtualGood* good, int balance, int amountAdded) override;

private:
    void balance(const std::string& itemId, int balance, int amountAdded);
    void traceOverlays(engine::Scene* running);
    void stageResult(const std::string& overlay) const;
    void traceBridge();

    double _time = 0;
    // Held so that a later scene or overlay cannot take a freed one's address unnoticed.
    engine::RefPtr<engine::Scene> _lastScene;
    std::vector<engine::RefPtr<engine::Node>> _overlays;
    size_t _bridgeSeen = 0;
};
