#pragma once

#include <cstddef>
#include <string>

// What the benchmarks share: a heap meter and a clean engine over the sample package.
namespace bench {

// Bytes allocated through operator new and not yet freed, and the most there were since the
// last resetPeakHeap().
size_t currentHeap();
size_t peakHeap();
void resetPeakHeap();

// Stops the heap meter for its lifetime. What is made and freed under it is not counted, so it
// should span everything the benchmark makes (its CleanEngine too) for the figures to stay true.
class HeapMeterOff {
public:
    HeapMeterOff();
    ~HeapMeterOff();
    HeapMeterOff(const HeapMeterOff&) = delete;
    HeapMeterOff& operator=(const HeapMeterOff&) = delete;

private:
    bool _was;
};

// Fresh shared instances, a fresh data folder and the sample package's search paths, as the
// game has them after start-up.
class CleanEngine {
public:
    CleanEngine();
    ~CleanEngine();
    const std::string& dataFolder() const { return _data; }
    // A new process on the same device: fresh shared instances, the data folder kept.
    void restart();

private:
    void setUp();

    std::string _data;
};

}  // namespace bench
