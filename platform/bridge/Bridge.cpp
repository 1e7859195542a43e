/*
 * Holds the outgoing messages and the named reply handlers in one shared BridgeState. Sending logs
 * a message and appends it to the outbox, where it stays until the outbox is cleared. A reply is
 * queued on the director's scheduler, and its handlers are looked up by name only when that queue
 * runs, so what counts is the handlers registered then, not at delivery.
 */
#include "bridge/Bridge.h"

#include <memory>

#include "PlatformInstances.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace bridge {

namespace {
struct Selector {
    std::string group;
    std::string name;
    Handler handler;
    engine::RefPtr<engine::Node> target;
};
}  // namespace

struct BridgeState {
    std::vector<Message> outbox;
    std::vector<Selector> selectors;
};

namespace {

BridgeState& state() {
    return *engine::sharedInstance<engine::PlatformInstances, BridgeState>([] { return new BridgeState(); });
}

std::string describe(const Message& m) {
    // No dictionary prints as "name", an empty one as "name {}", and a filled one as "name {a=1,
    // b=2}".
    if (!m.hasParams) return m.name;
    std::string out = m.name + " {";
    for (size_t i = 0; i < m.params.size(); ++i) {
        if (i) out += ", ";
        out += m.params[i].first + "=" + m.params[i].second;
    }
    return out + "}";
}

void send(Message m) {
    engine::log("bridge::sendMessage: %s", describe(m).c_str());
    state().outbox.push_back(std::move(m));
}

void dispatch(const std::string& name, const std::shared_ptr<engine::ValueMap>& params) {
    // Copies, which keep their targets alive, so that a handler may remove its own group.
    std::vector<Selector> matching;
    for (const auto& s : state().selectors)
        if (s.name == name) matching.push_back(s);
    ENGINE_FAIL_IF(matching.empty(), , "bridge::deliverReply: no handler for reply %s", name.c_str());
    for (auto& s : matching)
        if (s.handler) s.handler(s.target, params.get());
}

void post(const std::string& name, std::shared_ptr<engine::ValueMap> params) {
    // The queue lives in the director, which a rebuild destroys with this state.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [name, params] { dispatch(name, params); });
}

}  // namespace

std::string Message::param(const std::string& key) const {
    // The first of several equal keys wins.
    for (const auto& kv : params)
        if (kv.first == key) return kv.second;
    return "";
}

void sendMessage(const std::string& name) {
    Message m;
    m.name = name;
    send(std::move(m));
}

void sendMessage(const std::string& name, const Params& params) {
    Message m;
    m.name = name;
    m.hasParams = true;
    m.params = params;
    send(std::move(m));
}

// This is the live list: sending or clearing can invalidate references and iterators into it.
const std::vector<Message>& outbox() { return state().outbox; }

void clearOutbox() { state().outbox.clear(); }

void addSelector(const std::string& group, const std::string& name, const Handler& handler,
                 engine::Node* target) {
    state().selectors.push_back(Selector{group, name, handler, target});
}

void removeSelectorsInGroup(const std::string& group) {
    auto& selectors = state().selectors;
    std::vector<Selector> removed, kept;
    // Both halves keep their order, so the remaining handlers are still called in the order they
    // were added.
    for (auto& s : selectors) (s.group == group ? removed : kept).push_back(s);
    // Targets are released after the list no longer holds them.
    selectors.swap(kept);
}

bool hasSelector(const std::string& name) {
    for (const auto& s : state().selectors)
        if (s.name == name) return true;
    return false;
}

void deliverReply(const std::string& name) { post(name, nullptr); }

void deliverReply(const std::string& name, const engine::ValueMap& params) {
    // The map is copied, so the caller may change or drop its own at once.
    post(name, std::make_shared<engine::ValueMap>(params));
}

}  // namespace bridge
