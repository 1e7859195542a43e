#pragma once

#include <functional>
#include <string>

namespace engine {

// Shared instances that hold state register a hook that puts them back to their first-use
// state; tests call resetAllForTests() between cases. Hooks run newest first.
void addResetHook(const std::string& name, std::function<void()> hook);
void resetAllForTests();

}  // namespace engine
