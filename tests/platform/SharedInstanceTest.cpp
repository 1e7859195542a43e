#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/SharedInstance.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::string> journal;

struct Base;
struct Middle;
struct Top;
struct Contended;
using Order = engine::SharedOrder<7, Base, Middle, Top, Contended>;

template <class Self>
struct Recorded {
    explicit Recorded(const char* name) : name(name) { journal.push_back(std::string("make ") + name); }
    ~Recorded() { journal.push_back(std::string("destroy ") + name); }
    const char* name;
    int value = 0;
};

struct Base : Recorded<Base> {
    Base() : Recorded("base") {}
    static Base* getInstance() {
        return engine::sharedInstance<Order, Base>([] { return new Base(); });
    }
};
struct Top : Recorded<Top> {
    Top() : Recorded("top") {}
    static Top* getInstance() {
        return engine::sharedInstance<Order, Top>([] { return new Top(); });
    }
};
// Reaches the one declared after it while it is destroyed, which makes that one again.
struct Middle : Recorded<Middle> {
    Middle() : Recorded("middle") {}
    ~Middle() { Top::getInstance(); }
    static Middle* getInstance() {
        return engine::sharedInstance<Order, Middle>([] { return new Middle(); });
    }
};

// Slow enough to build that threads arriving together find it half made.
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
    static Contended* getInstance() {
        return engine::sharedInstance<Order, Contended>([] { return new Contended(); });
    }
    int cells[kCells] = {};
    static std::atomic<int> constructions;
};
std::atomic<int> Contended::constructions{0};

class SharedInstanceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

}  // namespace

TEST_F(SharedInstanceTest, RebuildDestroysInReverseDeclaredOrderWhateverTheOrderOfFirstUse) {
    Top::getInstance()->value = 3;
    Base::getInstance()->value = 1;
    Middle::getInstance();
    EXPECT_EQ(Top::getInstance()->value, 3);  // one object until the rebuild
    engine::rebuildSharedInstances();
    const std::vector<std::string> expected = {"make top", "make base",      "make middle", "destroy top",
                                               "make top", "destroy middle", "destroy top", "destroy base"};
    EXPECT_EQ(journal, expected);
    // The next use builds a fresh one.
    EXPECT_EQ(Base::getInstance()->value, 0);
    EXPECT_EQ(Top::getInstance()->value, 0);
}

TEST_F(SharedInstanceTest, OneInstanceRebuildsAloneAndOnlyWhenItExists) {
    Base::getInstance()->value = 1;
    Top::getInstance()->value = 3;
    engine::rebuildSharedInstance<Middle>();
    engine::rebuildSharedInstance<Base>();
    EXPECT_EQ(Base::getInstance()->value, 0);
    EXPECT_EQ(Top::getInstance()->value, 3);
    const std::vector<std::string> expected = {"make base", "make top", "destroy base", "make base"};
    EXPECT_EQ(journal, expected);
    engine::rebuildSharedInstances();
}

TEST_F(SharedInstanceTest, FirstUseFromManyThreadsAtOnceBuildsOneWholeInstance) {
    const int kThreads = 8;
    for (int round = 0; round < 50; ++round) {
        Contended::constructions = 0;
        std::atomic<bool> go{false};
        std::vector<Contended*> seen(kThreads, nullptr);
        std::vector<char> whole(kThreads, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                while (!go.load(std::memory_order_acquire)) {
                }
                seen[t] = Contended::getInstance();
                whole[t] = seen[t]->whole();
            });
        go.store(true, std::memory_order_release);
        for (auto& thread : threads) thread.join();
        ASSERT_EQ(Contended::constructions, 1) << "round " << round;
        for (int t = 0; t < kThreads; ++t) {
            ASSERT_EQ(seen[t], seen[0]) << "round " << round;
            ASSERT_TRUE(whole[t]) << "round " << round;
        }
        engine::rebuildSharedInstance<Contended>();
    }
}
