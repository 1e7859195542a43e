#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style, one line per call. The sink defaults to stderr.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Replaces the sink; an empty function restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);

void assertFailed(const char* message, const char* file, const char* function, int line);

}  // namespace engine

// Logs "Assert failed: <msg>" and where, then carries on.
#define ENGINE_ASSERT(cond, msg)                                                  \
    do {                                                                          \
        if (!(cond)) ::engine::assertFailed((msg), __FILE__, __func__, __LINE__); \
    } while (0)
