#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "store/StoreEventHandler.h"

// Prints what a person would watch: screens entered, bridge messages and inventory changes,
// each stamped with the game time.
class HostTrace : public store::StoreEventHandler {
public:
    ~HostTrace() override;
    void printHeader(float width, float height, int dpi, const std::string& language);
    void setTime(double seconds) { _time = seconds; }
    double time() const { return _time; }
    // Reports what the frame changed.
    void afterFrame();

    void onCurrencyBalanceChanged(store::VirtualCurrency* currency, int balance, int amountAdded) override;
    void onGoodBalanceChanged(store::VirtualGood* good, int balance, int amountAdded) override;

    // The class a person would name the screen by: the scene's own class, or that of its only child.
    static std::string screenName(engine::Scene* scene);

private:
    void balance(const std::string& itemId, int balance, int amountAdded);

    double _time = 0;
    engine::RefPtr<engine::Scene> _lastScene;
    size_t _bridgeSeen = 0;
};
