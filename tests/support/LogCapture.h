/*
 * Replaces the engine's log sink with one that appends to a list, and puts the earlier sink back
 * on destruction. A mutex guards the appends, the searches and the clearing.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

// Collects every engine log line while alive; worker threads may log too.
class LogCapture {
public:
    LogCapture() {
        _previous = engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(_mutex);
            _lines.push_back(line);
        });
    }
    // Captures that overlap must end in reverse order of creation, since each restores the sink it
    // found.
    ~LogCapture() { engine::setLogSink(_previous); }
    // The installed sink holds this object's address, so the object must stay where it was built.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Read it while no other thread logs.
    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(const std::string& line) const {
        std::lock_guard<std::mutex> lock(_mutex);
        for (const auto& l : _lines)
            if (l == line) return true;
        return false;
    }
    bool containsSubstring(const std::string& part) const {
        std::lock_guard<std::mutex> lock(_mutex);
        for (const auto& l : _lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(_mutex);
        _lines.clear();
    }

private:
    engine::LogSink _previous;
    // Mutable so that the const searches can lock it.
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};
