#pragma once

#include <string>

namespace store {

struct StoreError;

// "<tag> <message>" in the engine log.
void logDebug(const std::string& tag, const std::string& message);
// "<tag> error: <message>" for a failed inventory operation.
void logError(const std::string& tag, const StoreError& error);

}  // namespace store
