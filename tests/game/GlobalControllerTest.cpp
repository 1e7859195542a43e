/*
 * Checks the global controller with small recording listeners: initGame must start the subscribers
 * in the order they were added and then the current controller, and the finished flag must follow
 * its setter and its reset. The recorders share one journal, so a single vector shows both who was
 * started and in what order, and the captured log is compared beside it.
 */
#include <string>
#include <vector>

#include "engine/base/SharedInstance.h"
#include "game/PKGlobalController.h"
#include "support/EngineTest.h"

namespace {

// Writes its name into a shared journal when started.
class Recorder : public PKGlobalControllerListener {
public:
    Recorder(std::string name, std::vector<std::string>* journal)
        : _name(std::move(name)), _journal(journal) {}
    void initGame() override { _journal->push_back(_name); }
    void solveCurrentPattern() override {}
    void addExtraTime() override {}

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

}  // namespace

class GlobalControllerTest : public EngineTest {
protected:
    PKGlobalController* global() { return PKGlobalController::getInstance(); }
    // Declared ahead of the recorders that hold its address, so it is built before them and
    // destroyed after them.
    std::vector<std::string> journal;
    Recorder current{"current", &journal};
    Recorder a{"a", &journal};
    Recorder b{"b", &journal};
};

TEST_F(GlobalControllerTest, InitGameStartsTheSubscribersInOrderThenTheCurrentController) {
    struct Case {
        const char* name;
        std::vector<Recorder*> added;
        std::vector<Recorder*> removed;
        bool withCurrent;
        std::vector<std::string> started;
        // The log must match exactly. "current init game" is expected even with a null controller,
        // so that line alone does not prove that a controller was started.
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no subscribers", {}, {}, true, {"current"}, {"current init game"}},
        {"no controller", {}, {}, false, {}, {"current init game"}},
        {"two subscribers",
         {&a, &b},
         {},
         true,
         {"a", "b", "current"},
         {"suscriptor 0 init game", "suscriptor 1 init game", "current init game"}},
        // Every copy of a removed listener goes, also two in a row.
        {"removed twice in a row",
         {&a, &a, &b, &a},
         {&a},
         true,
         {"b", "current"},
         {"suscriptor 0 init game", "current init game"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller is shared, so without a rebuild the subscribers of one row would still be
        // there in the next.
        engine::rebuildSharedInstances();
        log.clear();
        journal.clear();
        for (Recorder* r : c.added) global()->addSuscriptor(r);
        // From a, a, b, a one removal of a leaves only b, which then logs as number 0: the number
        // is the current position in the list, not a fixed id.
        for (Recorder* r : c.removed) global()->removeSuscriptor(r);
        global()->setCurrentGameController(c.withCurrent ? &current : nullptr);
        global()->initGame();
        EXPECT_EQ(journal, c.started);
        EXPECT_EQ(log.lines(), c.lines);
    }
}

TEST_F(GlobalControllerTest, TheFinishedFlagIsWrittenAndClearedByItsOwners) {
    EXPECT_FALSE(global()->getCurrentGameFinished());
    EXPECT_EQ(global()->getCurrentGameController(), nullptr);
    global()->setCurrentGameFinished(true);
    EXPECT_TRUE(global()->getCurrentGameFinished());
    global()->resetCurrentGame();
    EXPECT_FALSE(global()->getCurrentGameFinished());
    global()->setCurrentGameController(&current);
    EXPECT_EQ(global()->getCurrentGameController(), &current);
}
