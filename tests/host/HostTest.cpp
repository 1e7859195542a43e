#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"
#include "support/EngineTest.h"

namespace {

struct HostRun {
    int exitCode = -1;
    std::string output;
};

HostRun runHost(const std::string& arguments) {
    HostRun run;
    std::string command = std::string(VUDI_HOST_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> linesOf(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text after "] kind: " on a trace line, or null when the line is of another kind.
const char* traced(const std::string& line, const char* kind) {
    size_t at = line.find("] ");
    if (at == std::string::npos) return nullptr;
    std::string prefix = std::string(kind) + ": ";
    if (line.compare(at + 2, prefix.size(), prefix) != 0) return nullptr;
    return line.c_str() + at + 2 + prefix.size();
}

// The screens of the whole road in order, transitions aside.
const std::vector<std::string>& roadScreens() {
    static const std::vector<std::string> screens = [] {
        std::vector<std::string> s = {"PKSplashScreen", "PKInitialMenu", "PKLevelSelectScene"};
        for (const char* game : {"PKGamePatternScene", "PKGameChefScene", "PKGameMemoryScene",
                                 "PKGamePatternScene", "PKGameChefScene", "PKGameMemoryScene"})
            s.insert(s.end(), {"PKLevelLoadingScene", game});
        s.insert(s.end(), {"PKMovieLibraryScene", "PKGameMemoryScene", "PKLevelSelectScene", "PKInitialMenu",
                           "PKMovieLibraryScene", "PKInitialMenu"});
        return s;
    }();
    return screens;
}

// The overlays and pop-ups of the road, as the trace names them: an animation overlay or a pop-up by
// the scene file it shows, any other by its class.
const std::vector<std::string>& roadOverlays() {
    static const std::vector<std::string> overlays = [] {
        std::vector<std::string> o = {"PKBeginPhaseScene",       "PKStageInstructionsScreen",
                                      "PKEndPhaseScene",         "PKEndPhaseScene.scnb",
                                      "PKPhaseFailed",           "PKStageFailed.scnb",
                                      "PKEndLevelScene.scnb",    "PKPopupMovieBonus.scnb",
                                      "PKLevelUnlockPopup.scnb", "PKSettingsScreen",
                                      "PKInstructionsScreen",    "PKAbout.scnb"};
        for (int stage = 1; stage <= 6; ++stage)
            o.push_back("IntroLevel1Stage" + std::to_string(stage) + ".scnb");
        return o;
    }();
    return overlays;
}

// Level 2's price in the packaged configuration.
int levelTwoPrice() {
    engine::ValueMap configuration = engine::FileUtils::getInstance()->getValueMapFromFile(
        std::string(VUDI_PACKAGE_DIR) + "/game_configuration.plist");
    for (const engine::Value& level : configuration["levels"].asValueVector()) {
        engine::ValueMap fields = level.asValueMap();
        if (fields["ordinal"].asInt() == 1) return fields["price"].asInt();
    }
    return -1;
}

// What a stage pays for its next right path: 1, 1, 2, 2, 3, 3, 3 ... within a run. A failed path
// starts a new run; a path over the cooking hazard only sets the pay back to 1.
struct CoinRun {
    int streak = 0;
    int toggle = 0;
    int multiplier = 1;
    int completed() {
        int paid = multiplier;
        ++streak;
        toggle = (toggle + 1) % 2;
        if (toggle == 0 && streak <= 4) ++multiplier;
        return paid;
    }
};

struct Coins {
    bool gift = false;
    int balance = 0;
    int gains = 0;
    int losses = 0;
    int unlocks = 0;
};

// Follows the coins through the trace: past the first-launch gift, each gain is what the right
// path just traced earns by the run's rule, and each loss a replay or the unlock just tapped.
Coins followCoins(const std::vector<std::string>& lines, int unlockPrice) {
    Coins coins;
    CoinRun run;
    bool cooking = false;
    int owed = 0;  // the pay of the last right path, until it comes
    std::string lastTap;
    auto settle = [&owed](const std::string& line) {
        EXPECT_EQ(owed, 0) << "a right path went unpaid before " << line;
        owed = 0;
    };
    for (const std::string& line : lines) {
        if (const char* screen = traced(line, "scene")) {
            if (std::string(screen).rfind("PKGame", 0) == 0) {
                run = CoinRun();
                cooking = std::string(screen) == "PKGameChefScene";
            }
        } else if (const char* action = traced(line, "player")) {
            std::string what = action;
            if (what.rfind("tap ", 0) == 0) lastTap = what.substr(4);
            if (what == "tap btnReplayCallback") run = CoinRun();
            if (what.rfind("drag ", 0) != 0) continue;
            settle(line);
            if (what.find(" cells right") != std::string::npos) {
                owed = run.completed();
            } else if (cooking) {
                run.multiplier = 1;
            } else {
                run = CoinRun();
            }
        } else if (traced(line, "stage") || traced(line, "end")) {
            settle(line);
        } else if (const char* item = traced(line, "inventory")) {
            int balance = 0, added = 0;
            if (std::sscanf(item, "pomkin_coins = %d (%d)", &balance, &added) != 2) continue;
            EXPECT_EQ(balance, coins.balance + added) << line;
            if (!coins.gift && coins.gains == 0 && coins.losses == 0 && added == 20) {
                coins.gift = true;
            } else if (added > 0) {
                EXPECT_EQ(added, owed) << line;
                coins.gains += added;
                owed = 0;
            } else {
                const bool unlock = lastTap == "btnUnlockLevel" && added == -unlockPrice;
                const bool replay = lastTap == "btnReplayCallback" && added == -1;
                EXPECT_TRUE(unlock || replay) << line << " after the tap " << lastTap;
                coins.unlocks += unlock;
                coins.losses -= added;
            }
            coins.balance = balance;
        }
    }
    return coins;
}

// What the log may never show on the road: assertions, files not found or unread, reader
// failures, inventory errors, sanitizer reports.
constexpr const char* kErrorMarks[] = {
    "Assert failed", "could not", "Cannot", "cannot",        "not found", "no corresponding node loader",
    "Unexpected",    " error: ",  "ERROR",  "runtime error", "Sanitizer"};

class HostTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/vudi-host-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        data = pattern;
        for (const char* name : {"VUDI_BACKEND_REST_URL", "VUDI_BACKEND_APPLICATION_ID",
                                 "VUDI_BACKEND_REST_KEY", "VUDI_BACKEND_CONFIGURATION_URL"})
            unsetenv(name);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        EngineTest::TearDown();
    }
    std::string play(double seconds) {
        return std::string("--package ") + VUDI_PACKAGE_DIR + " --data " + data + " --fast --seconds " +
               std::to_string(seconds);
    }
    std::string autoplay(const std::string& package, const std::string& extra = "") {
        return "--package " + package + " --data " + data + " --autoplay " + extra;
    }
    // A fresh data folder at the same path, so that two runs log the same paths.
    void freshData() {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    }
    std::string data;
};

}  // namespace

TEST_F(HostTest, AFirstRunShowsTheSplashAndTheGiftAndASecondRunNoGift) {
    HostRun first = runHost(play(2));
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("scene: PKSplashScreen"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("inventory: pomkin_coins = 20 (+20)"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("inventory: accelerator_time = 5 (+5)"), std::string::npos);
    EXPECT_NE(first.output.find("inventory: accelerator_solve = 3 (+3)"), std::string::npos);
    EXPECT_EQ(first.output.find("log: "), std::string::npos);

    HostRun second = runHost(play(1) + " --log");
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("inventory: "), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("log: "), std::string::npos);
}

TEST_F(HostTest, HelpTellsEveryOptionAndBadOptionsAreRefused) {
    const std::string run1 = play(1);
    struct Case {
        std::string arguments;
        int exitCode;
        std::vector<std::string> shown;
    } cases[] = {
        // A line of its own for each option, saying what it does.
        {"--help",
         0,
         {"usage: vudidizer", "\n  --package DIR  ", "\n  --data DIR  ", "\n  --frame-size WxH  ",
          "\n  --dpi N  ", "\n  --language xx  ", "\n  --seconds S  ", "\n  --fast  ", "\n  --log  ",
          "\n  --autoplay  ", "\n  --seed N  ", "\n  --help  "}},
        {"--frame-size 640", 2, {"usage: vudidizer"}},
        {"--dpi x", 2, {"usage: vudidizer"}},
        {"--package", 2, {"usage: vudidizer"}},
        {"--unknown", 2, {"usage: vudidizer"}},
        {"--seed 2x", 2, {"usage: vudidizer"}},
        {"--seed", 2, {"usage: vudidizer"}},
        // Every number is read whole, with or without the rest of a good command line.
        {run1 + " --seconds 2x",
         2,
         {"vudidizer: --seconds: \"2x\" is not a number above 0", "usage: vudidizer"}},
        {run1 + " --seconds nan", 2, {"vudidizer: --seconds: \"nan\" is not a number above 0"}},
        {run1 + " --dpi 5x", 2, {"vudidizer: --dpi: \"5x\" is not a whole number above 0"}},
        {run1 + " --seed 5x", 2, {"vudidizer: --seed: \"5x\" is not a whole number"}},
        {run1 + " --frame-size 640x1136px", 2, {"vudidizer: --frame-size: \"640x1136px\" is not WxH"}},
        {run1 + " --frame-size 640x-1", 2, {"vudidizer: --frame-size: \"640x-1\" is not WxH"}},
    };
    for (const Case& c : cases) {
        HostRun run = runHost(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
        for (const std::string& text : c.shown)
            EXPECT_NE(run.output.find(text), std::string::npos) << c.arguments << ": no " << text << "\n"
                                                                << run.output;
    }
}

TEST_F(HostTest, TheRoadIsRefusedOnADataFolderAnEarlierRunLeft) {
    ASSERT_EQ(runHost(play(1)).exitCode, 0);
    // The settings file, then only the kept copy of it, which a start would read in its place.
    for (bool withFile : {true, false}) {
        if (!withFile) std::filesystem::rename(data + "/UserDefault.xml", data + "/UserDefault.xml.previous");
        // Capped, so that a road that is let go on a used folder still ends soon.
        HostRun run = runHost(autoplay(VUDI_PACKAGE_DIR, "--seconds 30"));
        EXPECT_EQ(run.exitCode, 2) << withFile << run.output;
        EXPECT_NE(run.output.find("vudidizer: --autoplay plays the road from a fresh data folder, and " +
                                  data + " holds the stored settings of an earlier run (" +
                                  (withFile ? "UserDefault.xml)" : "UserDefault.xml.previous)")),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("scene: "), std::string::npos) << run.output;
    }
}

TEST_F(HostTest, FastFramesStillDeliverTheSplashImageAndTheSplashFadesToTheMainMenu) {
    // The splash leaves only once its image has arrived and 6 s have passed.
    HostRun run = runHost(play(7) + " --log");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const size_t fade = run.output.find("scene: engine::TransitionFade");
    ASSERT_NE(fade, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("scene: PKInitialMenu", fade), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("bridge: trackEvent {category=screen, action=initial_menu"), std::string::npos);
}

TEST_F(HostTest, TheWholeRoadPlaysTheSameForOneSeedAndWithoutErrors) {
    HostRun first = runHost(autoplay(VUDI_PACKAGE_DIR, "--log --seed 7"));
    freshData();
    HostRun second = runHost(autoplay(VUDI_PACKAGE_DIR, "--log --seed 7"));
    EXPECT_EQ(first.output, second.output);
    EXPECT_EQ(first.exitCode, second.exitCode);
    // A 4:3 tablet shows 640 x 853 points: the same road, traced alike past the start line.
    freshData();
    HostRun tablet = runHost(autoplay(VUDI_PACKAGE_DIR, "--log --seed 7 --frame-size 768x1024"));
    EXPECT_EQ(tablet.exitCode, first.exitCode) << tablet.output;
    auto pastStart = [](const std::string& output) { return output.substr(output.find('\n') + 1); };
    EXPECT_EQ(pastStart(tablet.output), pastStart(first.output));

    std::vector<std::string> lines = linesOf(first.output);
    size_t endAt = 0;
    while (endAt < lines.size() && !traced(lines[endAt], "end")) ++endAt;
    ASSERT_LT(endAt, lines.size()) << first.output;
    const std::string& last = lines[endAt];
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(last.find("the game ended"), std::string::npos) << first.output;
    // The last stage of level 1, its bonus video and level 2 are owned by the road's end.
    for (const char* item : {"stage_1_7 = 1", "level_one_movie = 1", "level_two = 1"})
        EXPECT_NE(first.output.find(std::string("inventory: ") + item), std::string::npos) << item;

    std::vector<std::string> screens;
    std::set<std::string> shown, gone;
    for (const std::string& line : lines) {
        if (const char* log = traced(line, "log")) {
            for (const char* mark : kErrorMarks)
                EXPECT_EQ(std::string(log).find(mark), std::string::npos) << line;
        } else if (const char* screen = traced(line, "scene")) {
            // Transitions and the engine's plain nodes are no screens of the road, nor is the
            // empty director once the game has ended.
            std::string name = screen;
            if (name.rfind("engine::", 0) != 0 && name != "none") screens.push_back(name);
        } else if (const char* overlay = traced(line, "overlay")) {
            std::string text = overlay;
            size_t space = text.rfind(' ');
            if (space == std::string::npos) continue;
            (text.compare(space, std::string::npos, " shown") == 0 ? shown : gone)
                .insert(text.substr(0, space));
        }
    }
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens, roadScreens()) << first.output;
    for (const std::string& overlay : roadOverlays()) {
        EXPECT_EQ(shown.count(overlay), 1u) << overlay << " never shown";
        EXPECT_EQ(gone.count(overlay), 1u) << overlay << " never gone";
    }

    const int price = levelTwoPrice();
    ASSERT_GT(price, 0);
    Coins coins = followCoins(lines, price);
    EXPECT_TRUE(coins.gift);
    EXPECT_GT(coins.gains, 0);
    EXPECT_EQ(coins.unlocks, 1);
    size_t endCoins = last.find(", coins ");
    ASSERT_NE(endCoins, std::string::npos) << last;
    EXPECT_EQ(std::atoi(last.c_str() + endCoins + 8), 20 + coins.gains - coins.losses) << last;
}

TEST_F(HostTest, ARoadThatCannotGoOnEndsWithTheStuckLine) {
    // A package without the main menu's scene file, and a game-time cap that ends the road early.
    std::string package = data + "/package";
    std::filesystem::copy(VUDI_PACKAGE_DIR, package, std::filesystem::copy_options::recursive);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(package))
        if (entry.path().filename() == "PKInitialMenu.scnb") std::filesystem::remove(entry.path());
    struct Case {
        std::string arguments;
        std::string stuck;
    } cases[] = {
        {"--package " + package + " --data " + data + "/d1 --autoplay",
         "player: stuck on PKSplashScreen: waiting for PKInitialMenu"},
        {autoplay(VUDI_PACKAGE_DIR, "--seconds 3"),
         "player: stuck on PKSplashScreen: waiting for PKInitialMenu"},
    };
    for (const Case& c : cases) {
        HostRun run = runHost(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.stuck), std::string::npos) << c.arguments << "\n" << run.output;
    }
}
