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

// The one guard form: when `cond` holds, logs the line exactly and returns `value` (leave
// `value` empty in a function returning void).
#define ENGINE_FAIL_IF(cond, value, ...) \
    do {                                 \
        if (cond) {                      \
            ::engine::log(__VA_ARGS__);  \
            return value;                \
        }                                \
    } while (0)

// An engine assertion that also returns: when `cond` does not hold, logs the assertion and
// returns `value`.
#define ENGINE_ASSERT_OR_RETURN(cond, value, msg)                           \
    do {                                                                    \
        if (!(cond)) {                                                      \
            ::engine::assertFailed((msg), __FILE__, __func__, __LINE__);    \
            return value;                                                   \
        }                                                                   \
    } while (0)
