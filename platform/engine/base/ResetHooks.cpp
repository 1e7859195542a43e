#include "engine/base/ResetHooks.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
std::vector<std::pair<std::string, std::function<void()>>>& hooks() {
    static std::vector<std::pair<std::string, std::function<void()>>> h;
    return h;
}
}  // namespace

void addResetHook(const std::string& name, std::function<void()> hook) {
    for (auto& h : hooks())
        if (h.first == name) return;
    hooks().emplace_back(name, std::move(hook));
}

void resetAllForTests() {
    // A hook may make another shared instance, which registers its hook meanwhile.
    auto h = hooks();
    for (auto it = h.rbegin(); it != h.rend(); ++it) it->second();
}

}  // namespace engine
