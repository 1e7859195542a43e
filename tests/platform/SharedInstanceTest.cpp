/*
 * Checks the lifetime of shared instances: creation on first use, destruction in a declared order
 * and rebuilding one at a time. Base, Middle and Top write each construction and destruction to a
 * common journal, which is cleared before each test and compared as a whole. The last test starts
 * first use from several threads at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SharedInstance.h"
#include "support/ContendedFirstUse.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::string> journal;

struct Base;
struct Middle;
// The position in this list settles the order of destruction, last one first, whatever was used
// first. Naming the types is enough, so forward declarations do.
struct Top;
using Order = engine::SharedOrder<7, Base, Middle, Top>;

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
    // Top comes later in the order and is already destroyed by now, so this call builds a second
    // one. The base class writes "destroy middle" after this body has run, so "make top" comes
    // before it in the journal.
    ~Middle() { Top::getInstance(); }
    static Middle* getInstance() {
        return engine::sharedInstance<Order, Middle>([] { return new Middle(); });
    }
};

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
    // First use went top, base, middle, yet destruction goes top, middle, base. The top that
    // Middle brought back is destroyed before base as well.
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
    // Middle was never used here, so this call leaves no trace in the journal; the next one
    // replaces Base and leaves Top with its value.
    engine::rebuildSharedInstance<Middle>();
    engine::rebuildSharedInstance<Base>();
    EXPECT_EQ(Base::getInstance()->value, 0);
    EXPECT_EQ(Top::getInstance()->value, 3);
    const std::vector<std::string> expected = {"make base", "make top", "destroy base", "make base"};
    EXPECT_EQ(journal, expected);
    // This runs after the comparison, so its own entries do not count, and it leaves no used
    // instances behind.
    engine::rebuildSharedInstances();
}

TEST_F(SharedInstanceTest, FirstUseFromManyThreadsAtOnceBuildsOneWholeInstance) {
    EXPECT_EQ(firstUseFromManyThreads(8, 50), "");
}
