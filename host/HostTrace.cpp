#include "HostTrace.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "bridge/Bridge.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"

namespace {
std::string className(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}
}  // namespace

HostTrace::~HostTrace() = default;

void HostTrace::printHeader(float width, float height, int dpi, const std::string& language) {
    std::printf("[%8.3f] start: frame %gx%g px, %d dpi, language %s\n", _time, width, height, dpi,
                language.c_str());
}

std::string HostTrace::screenName(engine::Scene* scene) {
    if (!scene) return "none";
    if (typeid(*scene) == typeid(engine::Scene) && scene->getChildrenCount() > 0) {
        engine::Node* child = scene->getChildren().front();
        return className(typeid(*child));
    }
    return className(typeid(*scene));
}

void HostTrace::afterFrame() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running != _lastScene) {
        // Held so that a later scene cannot take the freed one's address unnoticed.
        _lastScene = running;
        std::printf("[%8.3f] scene: %s\n", _time, screenName(running).c_str());
    }
    const auto& outbox = bridge::outbox();
    for (; _bridgeSeen < outbox.size(); ++_bridgeSeen) {
        const auto& message = outbox[_bridgeSeen];
        std::string params;
        for (const auto& p : message.params)
            params += (params.empty() ? "" : ", ") + p.first + "=" + p.second;
        std::printf("[%8.3f] bridge: %s {%s}\n", _time, message.name.c_str(), params.c_str());
    }
}

void HostTrace::onCurrencyBalanceChanged(store::VirtualCurrency* currency, int balance, int amountAdded) {
    this->balance(currency->getItemId(), balance, amountAdded);
}

void HostTrace::onGoodBalanceChanged(store::VirtualGood* good, int balance, int amountAdded) {
    this->balance(good->getItemId(), balance, amountAdded);
}

void HostTrace::balance(const std::string& itemId, int balance, int amountAdded) {
    std::printf("[%8.3f] inventory: %s = %d (%+d)\n", _time, itemId.c_str(), balance, amountAdded);
}
