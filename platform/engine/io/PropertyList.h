#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Value.h"

namespace engine {

// XML property lists: dict, array, key, string, integer, real, true, false; date and data
// are kept as their text. Any structural fault rejects the whole document, so a caller
// never works on half a configuration.
bool parsePropertyList(const char* data, size_t size, Value& out, std::string& error);

// The inverse of parsePropertyList; dictionary keys are written sorted so files diff well.
std::string writePropertyList(const Value& root);

}  // namespace engine
