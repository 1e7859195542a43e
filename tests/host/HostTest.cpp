#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vudi-host-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        data = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    std::string play(double seconds) {
        return std::string("--package ") + VUDI_PACKAGE_DIR + " --data " + data + " --fast --seconds " +
               std::to_string(seconds);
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

TEST_F(HostTest, BadOptionsAreRefused) {
    for (const std::string& arguments : {std::string("--frame-size 640"), std::string("--dpi x"),
                                         std::string("--package"), std::string("--unknown")}) {
        HostRun run = runHost(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("usage: vudidizer"), std::string::npos);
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
