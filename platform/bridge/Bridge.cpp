#include "bridge/Bridge.h"

#include <memory>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/ResetHooks.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace bridge {

namespace {

struct Selector {
    std::string group;
    std::string name;
    Handler handler;
    engine::Node* target = nullptr;  // retained when given
};

struct State {
    std::vector<Message> outbox;
    std::vector<Selector> selectors;
    unsigned generation = 0;
};

void releaseAll(std::vector<Selector>& selectors) {
    std::vector<Selector> old;
    old.swap(selectors);
    for (auto& s : old)
        if (s.target) s.target->release();
}

State& state() {
    static State* s = engine::lastingInstance(new State(), "bridge", [](State* st) {
        st->outbox.clear();
        releaseAll(st->selectors);
        ++st->generation;
    });
    return *s;
}

std::string describe(const Message& m) {
    if (!m.hasParams) return m.name;
    std::string out = m.name + " {";
    for (size_t i = 0; i < m.params.size(); ++i) {
        if (i) out += ", ";
        out += m.params[i].first + "=" + m.params[i].second;
    }
    return out + "}";
}

void send(Message m) {
    engine::log("bridge: %s", describe(m).c_str());
    state().outbox.push_back(std::move(m));
}

void dispatch(const std::string& name, const std::shared_ptr<engine::ValueMap>& params) {
    // Copies, so that a handler may remove its own group.
    std::vector<Selector> matching;
    for (const auto& s : state().selectors)
        if (s.name == name) matching.push_back(s);
    if (matching.empty()) {
        engine::log("bridge: no handler for reply %s", name.c_str());
        return;
    }
    for (auto& s : matching)
        if (s.target) s.target->retain();
    for (auto& s : matching) {
        if (s.handler) s.handler(s.target, params.get());
        if (s.target) s.target->release();
    }
}

void post(const std::string& name, std::shared_ptr<engine::ValueMap> params) {
    unsigned generation = state().generation;
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([name, params, generation] {
        if (generation == state().generation) dispatch(name, params);
    });
}

}  // namespace

std::string Message::param(const std::string& key) const {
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

const std::vector<Message>& outbox() { return state().outbox; }

void clearOutbox() { state().outbox.clear(); }

void addSelector(const std::string& group, const std::string& name, const Handler& handler,
                 engine::Node* target) {
    if (target) target->retain();
    state().selectors.push_back(Selector{group, name, handler, target});
}

void removeSelectorsInGroup(const std::string& group) {
    auto& selectors = state().selectors;
    std::vector<Selector> removed, kept;
    for (auto& s : selectors) (s.group == group ? removed : kept).push_back(s);
    selectors.swap(kept);
    releaseAll(removed);
}

bool hasSelector(const std::string& name) {
    for (const auto& s : state().selectors)
        if (s.name == name) return true;
    return false;
}

void deliverReply(const std::string& name) { post(name, nullptr); }

void deliverReply(const std::string& name, const engine::ValueMap& params) {
    post(name, std::make_shared<engine::ValueMap>(params));
}

}  // namespace bridge
