#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/SharedInstance.h"

// A shared instance slow enough to build that threads arriving together find it half made.
struct Contended {
    static constexpr int kCells = 4096;
    Contended() {
        constructions.fetch_add(1);
        for (int i = 0; i < kCells; ++i) cells[i] = i + 1;
    }
    bool whole() const {
        for (int i = 0; i < kCells; ++i)
            if (cells[i] != i + 1) return false;
        return true;
    }
    static Contended* getInstance();
    int cells[kCells] = {};
    static inline std::atomic<int> constructions{0};
};

using ContendedOrder = engine::SharedOrder<8, Contended>;
inline Contended* Contended::getInstance() {
    return engine::sharedInstance<ContendedOrder, Contended>([] { return new Contended(); });
}

// Rounds of `threads` threads released together onto the first use of the instance, rebuilt
// between rounds. Empty when every thread of every round saw one whole instance, built once;
// else what went wrong.
inline std::string firstUseFromManyThreads(int threads, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        Contended::constructions = 0;
        std::atomic<bool> go{false};
        std::vector<Contended*> seen(threads, nullptr);
        std::vector<char> whole(threads, 0);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                while (!go.load(std::memory_order_acquire)) {
                }
                seen[t] = Contended::getInstance();
                whole[t] = seen[t]->whole();
            });
        go.store(true, std::memory_order_release);
        for (auto& worker : workers) worker.join();
        const std::string where = " in round " + std::to_string(round);
        if (Contended::constructions != 1)
            return std::to_string(Contended::constructions.load()) + " constructions" + where;
        for (int t = 0; t < threads; ++t) {
            if (seen[t] != seen[0]) return "two instances" + where;
            if (!whole[t]) return "a half-built instance" + where;
        }
        engine::rebuildSharedInstance<Contended>();
    }
    return "";
}
