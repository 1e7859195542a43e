/*
 * Tests the model controller on configurations written as plist text, into the package or into
 * internal storage. Small helpers nest the text from stage to level to list, and titles such as
 * "B.1" tell which level and stage a call really returned. A configuration has to be written
 * before the first call of model() in a test, since that call loads it; a newer one is taken up
 * through initialize().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTest.h"
#include "model/PKGameDynamics.h"
#include "model/PKModelGameController.h"

namespace {

std::string stage(const std::string& title) {
    return "<dict><key>title</key><string>" + title + "</string></dict>";
}

// A level whose stages are titled "<title>.1", "<title>.2", ...
std::string level(const std::string& title, int ordinal, int stages) {
    std::string body = "<dict><key>ordinal</key><integer>" + std::to_string(ordinal) +
                       "</integer><key>title</key><string>" + title + "</string><key>phases</key><array>";
    for (int i = 1; i <= stages; ++i) body += stage(title + "." + std::to_string(i));
    return body + "</array></dict>";
}

// With an empty body the key is still there and holds an empty array, which the test without
// levels relies on.
std::string levels(const std::string& body) { return "<key>levels</key><array>" + body + "</array>"; }

std::string accelerators(int first, int second) {
    return "<key>accelerators</key><array><dict><key>price</key><integer>" + std::to_string(first) +
           "</integer></dict><dict><key>price</key><integer>" + std::to_string(second) +
           "</integer></dict></array>";
}

// Counts the lines equal to `line` as a whole, not those that merely contain it. Each comparison
// adds 0 or 1.
int count(const LogCapture& log, const std::string& line) {
    int n = 0;
    for (const auto& l : log.lines()) n += l == line;
    return n;
}

}  // namespace

class Controller : public ModelTest {
protected:
    void package(const std::string& rootBody) {
        writePackageFile("game_configuration.plist", plist(rootBody));
    }
    // What a configuration download leaves behind.
    void store(const std::string& rootBody) {
        std::string text = plist(rootBody);
        ASSERT_TRUE(PKGameDynamics::getInstance()->writeDataToInternalStorage(
            std::vector<unsigned char>(text.begin(), text.end()), storedConfigurationPath()));
    }
    // Asks for the instance at each call; the first call in a test also loads what was written
    // before it.
    PKModelGameController* model() { return PKModelGameController::getInstance(); }
};

TEST_F(Controller, NumbersLevelsAndStagesFromOneByPlace) {
    // Ordinals that do not match the places are kept as configured.
    package(levels(level("A", 5, 3) + level("B", 0, 2)) + accelerators(5, 8));
    EXPECT_EQ(model()->getNumLevels(), 2);
    // Level B has only two stages, but the count is taken from the first level.
    EXPECT_EQ(model()->getNumPhasesPerLevel(), 3);
    EXPECT_EQ(model()->getLevelAt(1).getTitle(), "A");
    EXPECT_EQ(model()->getLevelAt(1).getOrdinal(), 5);
    EXPECT_EQ(model()->getLevelAt(2).getTitle(), "B");
    // The stage comes before the level in the arguments: (2, 1) is stage 2 of level 1, hence
    // "A.2".
    EXPECT_EQ(model()->getPhaseAtLevel(2, 1).getTitle(), "A.2");
    EXPECT_EQ(model()->getPhaseAtLevel(1, 2).getTitle(), "B.1");
    ASSERT_EQ(model()->getAccelerators().size(), 2u);
    EXPECT_EQ(model()->getAccelerators()[0].getPrice(), 5);
    EXPECT_EQ(model()->getAccelerators()[1].getPrice(), 8);
    EXPECT_FALSE(log.containsSubstring("Assert failed"));
}

TEST_F(Controller, HandsOutCopies) {
    package(levels(level("A", 0, 2)));
    // Each value is fetched, changed and fetched again below; a reference into the model would
    // show the change.
    PKLevel level = model()->getLevelAt(1);
    level.setTitle("changed");
    level.setPhases({});
    PKPhase phase = model()->getPhaseAtLevel(1, 1);
    phase.setTitle("changed");
    std::vector<PKAccelerator> list = model()->getAccelerators();
    list.push_back(PKAccelerator());
    EXPECT_EQ(model()->getLevelAt(1).getTitle(), "A");
    EXPECT_EQ(model()->getLevelAt(1).getPhases().size(), 2u);
    EXPECT_EQ(model()->getPhaseAtLevel(1, 1).getTitle(), "A.1");
    // The configuration lists no accelerators, so the one pushed above would show up here if the
    // list were shared.
    EXPECT_TRUE(model()->getAccelerators().empty());
}

TEST_F(Controller, SelectedStageIsLastByTheFirstLevelsCount) {
    package(levels(level("A", 0, 6) + level("B", 1, 5)));
    // Level A has six stages and B five. Stage 5 of B is not reported as last, because the limit
    // is A's six. Stage 6 of B is reported as last although B has no such stage, so its title is
    // not asked for.
    const struct {
        int level, phase;
        bool last;
        const char* title;
    } cases[] = {{2, 5, false, "B.5"}, {2, 6, true, nullptr}, {1, 6, true, "A.6"}, {1, 1, false, "A.1"}};
    for (const auto& c : cases) {
        model()->setSelectedLevel(c.level);
        model()->setSelectedPhase(c.phase);
        EXPECT_EQ(model()->isCurrentPhaseLast(), c.last) << c.level << "/" << c.phase;
        EXPECT_EQ(model()->getSelectedLevel().getTitle(), c.level == 1 ? "A" : "B");
        if (c.title) {
            EXPECT_EQ(model()->getSelectedPhase().getTitle(), c.title);
        }
    }
}

TEST_F(Controller, LoadsOnceAndReloadsWholesale) {
    package(levels(level("A", 0, 2)) + accelerators(5, 8));
    model();
    model();
    EXPECT_EQ(count(log, "Initializing dynamics..."), 1);
    // The selection outlives the reload as a pair of numbers: level 1, stage 2 is "A.2" before it
    // and "N.2" after it.
    model()->setSelectedLevel(1);
    model()->setSelectedPhase(2);
    PKPhase before = model()->getSelectedPhase();

    // A newer stored file without accelerators: levels replaced, accelerators kept.
    store(levels(level("N", 0, 3)));
    // With the log cleared, the count of one below stands for the reload alone.
    log.clear();
    model()->initialize();
    EXPECT_EQ(count(log, "Initializing dynamics..."), 1);
    EXPECT_TRUE(log.contains("File MAP does not find 'accelerators'"));
    EXPECT_FALSE(log.contains("File MAP does not find 'levels'"));
    EXPECT_EQ(model()->getNumLevels(), 1);
    EXPECT_EQ(model()->getNumPhasesPerLevel(), 3);
    EXPECT_EQ(model()->getSelectedPhase().getTitle(), "N.2");
    EXPECT_EQ(before.getTitle(), "A.2");
    EXPECT_EQ(model()->getAccelerators().size(), 2u);
}

TEST_F(Controller, RootWithoutListsIsLoggedAndLeavesThemEmpty) {
    package("<key>other</key><integer>1</integer>");
    EXPECT_EQ(model()->getNumLevels(), 0);
    EXPECT_TRUE(model()->getAccelerators().empty());
    EXPECT_TRUE(log.contains("File MAP does not find 'levels'"));
    EXPECT_TRUE(log.contains("File MAP does not find 'accelerators'"));
}

TEST_F(Controller, OutOfRangeNumbersGiveAnEmptyRecordAndAnAssertion) {
    package(levels(level("A", 0, 2) + level("B", 1, 1)));
    model();
    // The upper bound for a stage is that of the level asked for: stage 2 is valid in A but not in
    // B, which has one stage. Here the stage bound does not come from the first level.
    const struct {
        int phase, level;
        const char* message;
    } phases[] = {{0, 1, "Stage 0 is not between 1 and 2"}, {3, 1, "Stage 3 is not between 1 and 2"},
                  {2, 2, "Stage 2 is not between 1 and 1"}, {1, 0, "Level 0 is not between 1 and 2"},
                  {1, 3, "Level 3 is not between 1 and 2"}, {1, -1, "Level -1 is not between 1 and 2"}};
    for (const auto& c : phases) {
        log.clear();
        PKPhase phase = model()->getPhaseAtLevel(c.phase, c.level);
        EXPECT_EQ(phase.getOrdinal(), -1);
        EXPECT_TRUE(phase.getPaths().empty());
        EXPECT_TRUE(phase.getVectorResObjects().empty());
        EXPECT_TRUE(log.contains(std::string("Assert failed: ") + c.message)) << c.message;
    }
    log.clear();
    PKLevel level = model()->getLevelAt(3);
    EXPECT_EQ(level.getOrdinal(), -1);
    EXPECT_TRUE(level.getPhases().empty());
    EXPECT_TRUE(log.contains("Assert failed: Level 3 is not between 1 and 2"));

    // Nothing selected yet.
    log.clear();
    // The selection starts at level 0, which lies below the valid range, so these calls end like
    // those with a wrong number.
    EXPECT_EQ(model()->getSelectedPhase().getOrdinal(), -1);
    EXPECT_EQ(model()->getSelectedLevel().getOrdinal(), -1);
    EXPECT_TRUE(log.contains("Assert failed: Level 0 is not between 1 and 2"));
}

TEST_F(Controller, NoLevelsAtAllAreReportedNotFatal) {
    package(levels(""));
    EXPECT_EQ(model()->getNumPhasesPerLevel(), 0);
    // Stage 0 equals the stage count of 0, so comparing the two numbers alone would call this
    // stage the last one.
    model()->setSelectedPhase(0);
    EXPECT_FALSE(model()->isCurrentPhaseLast());
    EXPECT_EQ(count(log, "Assert failed: No levels configured"), 2);
}

TEST_F(Controller, PrintLevelsWritesLevelsAndStages) {
    package(levels(level("A", 0, 1) + level("B", 1, 1)));
    // Loads the model first, so that the lines written while loading are cleared and the
    // comparison below sees only the printed ones.
    model();
    log.clear();
    model()->printLevels();
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Level 0 (A)", "Phase: A.1", "Level 1 (B)", "Phase: B.1"}));
}
