#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/Director.h"

// Runs frames of 1/60 s until done() holds or the wall-clock limit passes. For tests whose point
// is a real worker thread or socket; everything else steps frames without waiting.
inline bool pumpFramesUntil(const std::function<bool()>& done, double seconds = 5.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
