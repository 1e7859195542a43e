// The desktop host: plays the engine's part for the game on an application package, headless,
// and prints a trace of what happens.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "HostPlayer.h"
#include "HostTrace.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/TextureCache.h"
#include "framework/GameApplication.h"
#include "store/StoreInventory.h"

namespace {

struct Options {
    std::string package;
    std::string data;
    float frameWidth = 640;
    float frameHeight = 1136;
    int dpi = 320;
    std::string language = "en";
    double seconds = 10;
    bool fast = false;
    bool log = false;
    bool autoplay = false;
    bool secondsGiven = false;
    long seed = 1;
};

// Long enough for the whole road; the player's own waits end a stuck road sooner.
constexpr double kAutoplaySeconds = 900;

void usage() {
    std::fprintf(stderr,
                 "usage: vudidizer --package DIR --data DIR [--frame-size WxH] [--dpi N] [--language xx]\n"
                 "                 [--seconds S] [--fast] [--log] [--autoplay] [--seed N]\n");
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--fast") {
            o.fast = true;
        } else if (arg == "--log") {
            o.log = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--seed") {
            char* end = nullptr;
            if (!value(v) || (o.seed = std::strtol(v.c_str(), &end, 10), *end != '\0' || v.empty()))
                return false;
        } else if (arg == "--package") {
            if (!value(o.package)) return false;
        } else if (arg == "--data") {
            if (!value(o.data)) return false;
        } else if (arg == "--language") {
            if (!value(o.language) || o.language.size() != 2) return false;
        } else if (arg == "--frame-size") {
            if (!value(v) || std::sscanf(v.c_str(), "%fx%f", &o.frameWidth, &o.frameHeight) != 2 ||
                o.frameWidth <= 0 || o.frameHeight <= 0)
                return false;
        } else if (arg == "--dpi") {
            if (!value(v) || (o.dpi = std::atoi(v.c_str())) <= 0) return false;
        } else if (arg == "--seconds") {
            if (!value(v) || (o.seconds = std::atof(v.c_str())) <= 0) return false;
            o.secondsGiven = true;
        } else {
            return false;
        }
    }
    if (o.autoplay) {
        o.fast = true;
        if (!o.secondsGiven) o.seconds = kAutoplaySeconds;
    }
    return !o.package.empty() && !o.data.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }
    HostTrace trace;
    const bool printLog = options.log;
    engine::setLogSink([printLog, &trace](const std::string& line) {
        if (printLog) std::printf("[%8.3f] log: %s\n", trace.time(), line.c_str());
    });

    std::error_code error;
    std::filesystem::create_directories(options.data, error);
    if (!std::filesystem::is_directory(options.package) || !std::filesystem::is_directory(options.data)) {
        std::fprintf(stderr, "vudidizer: the package and data folders must exist\n");
        return 2;
    }
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(std::filesystem::absolute(options.package).string() + "/");
    files->setWritablePath(std::filesystem::absolute(options.data).string() + "/");

    engine::Device::setDPI(options.dpi);
    engine::Application::setCurrentLanguageCode(options.language);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("vudidizer");
    view->setFrameSize(options.frameWidth, options.frameHeight);
    director->setOpenGLView(view);
    bool ended = false;
    director->setExitHook([&ended] { ended = true; });
    // Fast frames outrun the image loader thread: without this the splash would wait for its
    // image for ever in game time.
    if (options.fast) engine::TextureCache::getInstance()->setAsyncLatencyFrames(1);

    trace.printHeader(options.frameWidth, options.frameHeight, options.dpi, options.language);
    store::StoreInventory::getInstance()->addEventHandler(&trace);
    // The player's road and the game's random draws depend on the seed alone.
    srand48(options.seed);
    auto application = std::make_unique<GameApplication>();
    application->launch();
    std::unique_ptr<HostPlayer> player;
    if (options.autoplay) player = std::make_unique<HostPlayer>(playerRoad(), trace);

    const double interval = director->getAnimationInterval();
    const auto frameTime = std::chrono::duration<double>(interval);
    auto nextFrame = std::chrono::steady_clock::now();
    double gameTime = 0;
    unsigned frames = 0;
    HostPlayer::Status status = HostPlayer::Status::Playing;
    while (!ended && gameTime < options.seconds && status == HostPlayer::Status::Playing) {
        trace.setTime(gameTime);
        director->mainLoop(static_cast<float>(interval));
        trace.afterFrame();
        if (player) status = player->afterFrame(gameTime);
        gameTime += interval;
        ++frames;
        if (!options.fast) {
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
            std::this_thread::sleep_until(nextFrame);
        }
    }
    trace.setTime(gameTime);
    const bool stuck = player && status != HostPlayer::Status::Done;
    if (stuck) trace.line("player", player->stuckLine());
    char end[96];
    std::snprintf(end, sizeof end, "%u frames%s, coins %d", frames, ended ? ", the game ended" : "",
                  store::StoreInventory::getInstance()->getItemBalance("pomkin_coins"));
    trace.line("end", end);
    const bool exitAsked = engine::Application::hasExitStatus();
    const int exitStatus = exitAsked ? engine::Application::getExitStatus() : 0;
    if (exitAsked) std::printf("[%8.3f] exit status %d\n", gameTime, exitStatus);
    store::StoreInventory::getInstance()->removeEventHandler(&trace);
    return stuck ? 1 : exitStatus;
}
