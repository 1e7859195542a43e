/*
 * Checks the small data records of the model without any configuration file. Phases and paths are
 * filled through their setters, then the tests look at number conversion, step lookup and the
 * random choice of paths. The log serves as the witness for that choice, since it names the index
 * of each path drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/PKPath.h"
#include "model/PKPhase.h"
#include "support/EngineTest.h"

namespace {

PKPath pathOf(std::vector<int> steps) {
    PKPath path;
    // The size is read before the steps are moved away; the other way round it would be taken from
    // an emptied vector.
    path.setNumberOfSteps(static_cast<int>(steps.size()));
    path.setSteps(std::move(steps));
    return path;
}

int countLines(const LogCapture& log, const std::string& prefix) {
    int n = 0;
    // rfind with position 0 matches only at the start of a line, and each match adds 1.
    for (const auto& line : log.lines()) n += line.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace

class Records : public EngineTest {};

TEST_F(Records, ConfiguredKindAndExtraHardNumbersMapOntoTheirEnumerations) {
    // One number feeds both setters, which read it differently: 0 is an ordinary kind but also the
    // one value that selects the extra hard variant.
    const struct {
        int configured;
        PHASE_TYPE kind;
        EXTRA_HARD_TYPE extra;
    } cases[] = {
        {0, PHASE_TYPE_COMPLETE, EXTRA_HARD_TYPE_VARIANT},
        {1, PHASE_TYPE_COLLECT, EXTRA_HARD_TYPE_NONE},
        {2, PHASE_TYPE_COMPLETE_WITH_TIME, EXTRA_HARD_TYPE_NONE},
        {3, PHASE_TYPE_REPEAT, EXTRA_HARD_TYPE_NONE},
        {4, PHASE_TYPE_NONE, EXTRA_HARD_TYPE_NONE},
        {7, PHASE_TYPE_NONE, EXTRA_HARD_TYPE_NONE},
        {-1, PHASE_TYPE_NONE, EXTRA_HARD_TYPE_NONE},
        {-7, PHASE_TYPE_NONE, EXTRA_HARD_TYPE_NONE},
    };
    for (const auto& c : cases) {
        PKPhase phase;
        phase.setPhaseType(c.configured);
        phase.setExtraHardType(c.configured);
        EXPECT_EQ(phase.getPhaseType(), c.kind) << c.configured;
        EXPECT_EQ(phase.getExtraHardType(), c.extra) << c.configured;
        // Pins the numeric values of the enumeration: 0 to 3 keep their number and anything else
        // becomes -1.
        EXPECT_EQ(static_cast<int>(phase.getPhaseType()),
                  c.configured >= 0 && c.configured <= 3 ? c.configured : -1);
    }
}

TEST_F(Records, ContainsStepNumberScansTheSteps) {
    // A new path has no steps, so even 0 is not found.
    EXPECT_FALSE(PKPath().containsStepNumber(0));
    PKPath path = pathOf({0, 5, 10});
    EXPECT_TRUE(path.containsStepNumber(5));
    EXPECT_TRUE(path.containsStepNumber(0));
    EXPECT_FALSE(path.containsStepNumber(6));
}

TEST_F(Records, NumberOfPathsIsLoggedOnEveryCall) {
    PKPhase phase;
    phase.setNumberOfPaths(4);
    EXPECT_EQ(phase.getNumberOfPaths(), 4);
    EXPECT_EQ(phase.getNumberOfPaths(), 4);
    // Two lines for two reads also show that the setter logs nothing.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Consulting number of paths: 4", "Consulting number of paths: 4"}));
}

TEST_F(Records, MemorySequenceDrawsFromThePool) {
    PKPhase phase;
    phase.setPaths({pathOf({3, 8, 13})});
    // More draws than paths: the same path may be drawn again, so a pool of one still gives three.
    phase.setNumberOfPaths(3);
    std::vector<PKPath> drawn = phase.getRandomPathsForMemory();
    ASSERT_EQ(drawn.size(), 3u);
    for (const PKPath& p : drawn) EXPECT_EQ(p.getSteps(), (std::vector<int>{3, 8, 13}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Paths size: 1", "Number of paths: 3", "Adding path: 0",
                                                     "Adding path: 0", "Adding path: 0"}));

    // Every draw stays inside a larger pool and names the path it took.
    phase.setPaths({pathOf({0}), pathOf({1}), pathOf({2})});
    phase.setNumberOfPaths(40);
    log.clear();
    drawn = phase.getRandomPathsForMemory();
    ASSERT_EQ(drawn.size(), 40u);
    for (size_t i = 0; i < drawn.size(); ++i) {
        ASSERT_EQ(drawn[i].getSteps().size(), 1u);
        // The first two lines give the pool size and the number of paths, so draw i is on line i +
        // 2.
        EXPECT_EQ(log.lines()[i + 2], "Adding path: " + std::to_string(drawn[i].getSteps()[0]));
    }
}

TEST_F(Records, MemorySequenceIsEmptyWithoutPathsToPlayOrAPool) {
    // The number of paths is judged before the pool. With 0 paths and no pool, the line about the
    // empty pool is therefore absent; it appears only when 2 paths are wanted.
    const struct {
        int numberOfPaths;
        bool withPool;
        bool emptyPoolLine;
    } cases[] = {{-1, true, false}, {0, true, false}, {2, false, true}, {0, false, false}};
    for (const auto& c : cases) {
        PKPhase phase;
        if (c.withPool) phase.setPaths({pathOf({1, 2})});
        phase.setNumberOfPaths(c.numberOfPaths);
        log.clear();
        EXPECT_TRUE(phase.getRandomPathsForMemory().empty());
        // Both sizes are logged even when nothing is drawn.
        EXPECT_EQ(countLines(log, "Paths size: "), 1);
        EXPECT_EQ(countLines(log, "Number of paths: "), 1);
        EXPECT_EQ(countLines(log, "Adding path: "), 0);
        EXPECT_EQ(log.containsSubstring("No paths in the pool"), c.emptyPoolLine) << c.numberOfPaths;
    }
}
