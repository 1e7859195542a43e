/*
 * Checks the shipped game configuration for consistency by loading it through
 * PKModelGameController and walking its levels, phases and paths. The fixture points the resource
 * root at the package before a test body first asks for the model. The helpers recompute from the
 * loaded data what a flawless run should earn and which images are named, and the tests compare
 * that with the configured values and with a list on disk. Levels are fetched by 1-based number,
 * while the ordinals stored in levels and phases count from 0.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "model/PKModelGameController.h"
#include "support/EngineTest.h"

namespace {

// Coins of a run of n paths done right: 1, 1, 2, 2, then 3 each.
int runCoins(int n) {
    // A run of 5 paths gives 1 + 1 + 2 + 2 + 3 = 9 coins, and a run of 0 gives none.
    int coins = 0;
    for (int i = 0; i < n; ++i) coins += i < 2 ? 1 : i < 4 ? 2 : 3;
    return coins;
}

// Turns the phase type into the length of its longest unbroken run, then prices that run with
// runCoins. Collect phases count bonuses instead of paths.
int perfectStageCoins(const PKPhase& phase) {
    switch (phase.getPhaseType()) {
        case PHASE_TYPE_COLLECT:
            return runCoins(phase.getNumberOfBonus());
        case PHASE_TYPE_REPEAT: {
            // The rounds add up to 1 + 2 + ... + k retraced paths. With k = 3 that is 6 paths,
            // worth 12 coins.
            int k = phase.getNumberOfPaths();
            return runCoins(k * (k + 1) / 2);  // round r retraces r paths
        }
        default:
            return runCoins(phase.getNumberOfPaths());
    }
}

// Cells are numbered row by row on a grid five wide, so a step of 5 is vertical. A step of 1 also
// needs the same row: 4 and 5 are consecutive numbers, but 4 ends row 0 and 5 starts row 1.
bool adjacent(int a, int b) {
    int d = b - a;
    if (d == 5 || d == -5) return true;
    return (d == 1 || d == -1) && a / 5 == b / 5;
}

// Gathers names into a set, so an image shared by several stages counts once.
std::set<std::string> imagesOf(const PKModelGameController& model) {
    std::set<std::string> names;
    for (int l = 1; l <= model.getNumLevels(); ++l) {
        PKLevel level = model.getLevelAt(l);
        names.insert(level.getResLevelIndicator());
        for (const PKPhase& p : level.getPhases()) {
            // Single names may be blank, since the start and end step images are required just for
            // collect stages, so blanks are skipped here.
            for (const std::string& n : {p.getResStageIndicator(), p.getResBg6401136(), p.getResStepNormal(),
                                         p.getResStepOver(), p.getResStepStart(), p.getResStepEnd()})
                if (!n.empty()) names.insert(n);
            // List entries go in unfiltered. A blank entry would therefore reach the set and fail
            // the comparison with the image list, which never holds a blank name.
            for (const auto& list :
                 {p.getVectorResObjects(), p.getVectorResTvNormal(), p.getVectorResTvGood(),
                  p.getVectorResTvBad(), p.getVectorResCoin(), p.getVectorResHazards()})
                names.insert(list.begin(), list.end());
        }
    }
    return names;
}

}  // namespace

class SampleConfiguration : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(VUDI_PACKAGE_SOURCE_DIR);
    }
};

TEST_F(SampleConfiguration, LoadsThreeLevelsOfSixStagesAndTwoAccelerators) {
    PKModelGameController* model = PKModelGameController::getInstance();
    ASSERT_EQ(model->getNumLevels(), 3);
    EXPECT_EQ(model->getNumPhasesPerLevel(), 6);
    ASSERT_EQ(model->getAccelerators().size(), 2u);
    for (const PKAccelerator& a : model->getAccelerators()) EXPECT_GT(a.getPrice(), 0);
    EXPECT_EQ(model->getLevelAt(1).getPrice(), 0);
    // The counts above could still come out right after a logged complaint, so the log is searched
    // for the loader's messages too.
    EXPECT_FALSE(log.containsSubstring("Assert failed"));
    EXPECT_FALSE(log.containsSubstring("dropped"));
    EXPECT_FALSE(log.containsSubstring("not well-formed"));
    EXPECT_FALSE(log.containsSubstring("does not"));
}

TEST_F(SampleConfiguration, EveryStageIsPlayable) {
    PKModelGameController* model = PKModelGameController::getInstance();
    for (int l = 1; l <= model->getNumLevels(); ++l) {
        PKLevel level = model->getLevelAt(l);
        EXPECT_EQ(level.getOrdinal(), l - 1);
        EXPECT_FALSE(level.getResLevelIndicator().empty());
        // Collects the phase types met in this level. The check after the stage loop wants all
        // four, so the six stages must cover each type at least once.
        std::set<int> kinds;
        std::vector<PKPhase> phases = level.getPhases();
        ASSERT_EQ(phases.size(), 6u);
        for (size_t s = 0; s < phases.size(); ++s) {
            const PKPhase& p = phases[s];
            SCOPED_TRACE("level " + std::to_string(l) + " stage " + std::to_string(s + 1));
            kinds.insert(p.getPhaseType());
            EXPECT_EQ(p.getOrdinal(), static_cast<int>(s));
            // The coin total written in the configuration must equal the computed one, so changing
            // a stage's number of paths or bonuses means changing its coins as well.
            EXPECT_EQ(p.getPomkinCoins(), perfectStageCoins(p));
            for (const std::string& n :
                 {p.getResStageIndicator(), p.getResBg6401136(), p.getResStepNormal(), p.getResStepOver()})
                EXPECT_FALSE(n.empty());
            for (const auto& list : {p.getVectorResObjects(), p.getVectorResTvNormal(),
                                     p.getVectorResTvGood(), p.getVectorResTvBad(), p.getVectorResCoin()})
                EXPECT_FALSE(list.empty());
            if (p.getPhaseType() == PHASE_TYPE_COLLECT) {
                EXPECT_GT(p.getNumberOfBonus(), 0);
                EXPECT_GT(p.getBonusDurationInSeconds(), 0);
                EXPECT_FALSE(p.getVectorResHazards().empty());
                EXPECT_FALSE(p.getResStepStart().empty());
                EXPECT_FALSE(p.getResStepEnd().empty());
                // Collect stages have no path requirements, so they skip the path, lives and time
                // limit checks below.
                continue;
            }
            EXPECT_GT(p.getNumberOfPaths(), 0);
            EXPECT_GE(p.getPaths().size(), 8u);
            // A stage may not ask for more paths than its pool holds.
            EXPECT_LE(p.getNumberOfPaths(), static_cast<int>(p.getPaths().size()));
            if (p.getPhaseType() == PHASE_TYPE_REPEAT) {
                EXPECT_GT(p.getMemoryLives(), 0);
            }
            // Compares two conditions, so it fails both for a timed stage without a limit and for
            // an untimed one that has a limit.
            EXPECT_EQ(p.getTimeLimitInSeconds() > 0, p.getPhaseType() == PHASE_TYPE_COMPLETE_WITH_TIME);
            for (const PKPath& path : p.getPaths()) {
                std::vector<int> steps = path.getSteps();
                // The set drops duplicates, so equal sizes mean that the path never visits a cell
                // twice.
                EXPECT_EQ(std::set<int>(steps.begin(), steps.end()).size(), steps.size());
                for (size_t i = 1; i < steps.size(); ++i) EXPECT_TRUE(adjacent(steps[i - 1], steps[i]));
            }
        }
        EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
    }
}

TEST_F(SampleConfiguration, PlayingALevelThroughPaysForTheNext) {
    PKModelGameController* model = PKModelGameController::getInstance();
    // Stops one short of the last level because the body reads level l + 1.
    for (int l = 1; l < model->getNumLevels(); ++l) {
        // Starts again at 0 for each level: a single perfect playthrough must pay for the next
        // level without savings from earlier ones.
        int earned = 0;
        for (const PKPhase& p : model->getLevelAt(l).getPhases()) earned += perfectStageCoins(p);
        EXPECT_GE(earned, model->getLevelAt(l + 1).getPrice()) << l;
        EXPECT_GT(model->getLevelAt(l + 1).getPrice(), 0);
    }
}

TEST_F(SampleConfiguration, NamesExactlyTheListedImages) {
    std::ifstream in(std::string(VUDI_SOURCE_DIR) + "/package/configuration_images.txt");
    ASSERT_TRUE(in.good());
    std::set<std::string> listed;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') listed.insert(line);
    // Set equality works both ways: it fails for an image that the configuration names but the
    // list lacks, and for a listed image that no level uses.
    EXPECT_EQ(imagesOf(*PKModelGameController::getInstance()), listed);
}
