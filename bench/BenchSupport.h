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
