#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Value.h"

namespace engine {
class Node;
}

// The phone platform's message bridge: one-way named messages out, replies by name in.
namespace bridge {

// Text parameters in the order they were given.
using Params = std::vector<std::pair<std::string, std::string>>;

struct Message {
    std::string name;
    bool hasParams = false;  // a message may carry no dictionary at all, or an empty one
    Params params;
    // "" when absent.
    std::string param(const std::string& key) const;
};

// Appends to the outbox and logs the message.
void sendMessage(const std::string& name);
void sendMessage(const std::string& name, const Params& params);
const std::vector<Message>& outbox();
void clearOutbox();

// A reply handler gets its target and the reply's dictionary (null when the reply has none).
using Handler = std::function<void(engine::Node* target, const engine::ValueMap* params)>;

// Handlers are kept by group; the target (may be null) is retained until its group is removed.
void addSelector(const std::string& group, const std::string& name, const Handler& handler,
                 engine::Node* target);
void removeSelectorsInGroup(const std::string& group);
bool hasSelector(const std::string& name);

// For the host and tests: the reply reaches every handler of that name on the main thread, in
// the next frame. A reply nobody listens for is logged and dropped.
void deliverReply(const std::string& name);
void deliverReply(const std::string& name, const engine::ValueMap& params);

}  // namespace bridge
