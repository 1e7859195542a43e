/*
 * Formats store messages and inventory errors as printf-style lines for the engine log, with the
 * caller's tag in front.
 */
#include "store/StoreLog.h"

#include "engine/base/Log.h"
#include "store/StoreInventory.h"

namespace store {

void logDebug(const std::string& tag, const std::string& message) {
    engine::log("%s %s", tag.c_str(), message.c_str());
}

void logError(const std::string& tag, const StoreError& error) {
    engine::log("%s error: %s", tag.c_str(), error.message.c_str());
}

}  // namespace store
