#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

// Collects every engine log line while alive.
class LogCapture {
public:
    LogCapture() {
        _previous = engine::setLogSink([this](const std::string& line) { _lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(const std::string& line) const {
        for (const auto& l : _lines)
            if (l == line) return true;
        return false;
    }
    bool containsSubstring(const std::string& part) const {
        for (const auto& l : _lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void clear() { _lines.clear(); }

private:
    engine::LogSink _previous;
    std::vector<std::string> _lines;
};
