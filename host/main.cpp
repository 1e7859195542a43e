// The desktop host: plays the engine's part for the game on an application package, headless,
// and prints a trace of what happens.
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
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
#include "engine/io/UserDefault.h"
#include "engine/scene/TextureCache.h"
#include "framework/GameApplication.h"
#include "store/StoreInventory.h"

namespace {

// The defaults are repeated as text in kOptionHelp, so the two must change together.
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
    // Tells a given "--seconds 10" from the untouched default of 10, which autoplay replaces.
    bool secondsGiven = false;
    long seed = 1;
};

// Long enough for the whole road; the player's own waits end a stuck road sooner.
constexpr double kAutoplaySeconds = 900;

// What --help prints, a line an option; defaults in parentheses at the end.
struct OptionHelp {
    const char* option;
    const char* text;
};
// This table also steers the parser: takesValue looks here for options written as a name, a space
// and a placeholder. A new option with a value needs an entry here and a branch in parseValue,
// which accepts a name it has no branch for and ignores the value.
constexpr OptionHelp kOptionHelp[] = {
    {"--package DIR", "the application package to play (needed)"},
    {"--data DIR", "the data folder: stored settings, coins, downloads; made when missing (needed)"},
    {"--frame-size WxH", "the frame in pixels (640x1136)"},
    {"--dpi N", "the screen density in dots per inch (320)"},
    {"--language xx", "the device language, two letters (en)"},
    {"--seconds S", "stop after S seconds of game time (10; 900 with --autoplay)"},
    {"--fast", "run the frames as fast as possible, not in real time"},
    {"--log", "print the engine log too, as log: lines"},
    {"--autoplay", "the built-in player plays the whole road, fast; it starts from a fresh data folder"},
    {"--seed N", "the seed of the game's random draws, so one seed always gives the same trace (1)"},
    {"--help", "print this and exit"},
};

const char* const kUsage =
    "usage: vudidizer --package DIR --data DIR [--frame-size WxH] [--dpi N] [--language xx]\n"
    "                 [--seconds S] [--fast] [--log] [--autoplay] [--seed N] [--help]\n";

// Goes to the error stream, so a refused command line leaves standard output to the trace; help()
// prints the same text to standard output because it was asked for.
void usage() { std::fprintf(stderr, "%s", kUsage); }

void help() {
    std::printf(
        "%s\nRuns the game headless on an application package and prints a trace of what happens.\n\n",
        kUsage);
    for (const OptionHelp& o : kOptionHelp) std::printf("  %-18s  %s\n", o.option, o.text);
    std::printf(
        "\nExit status: 0 when the run ends (or the status the game ends with), 1 when the player got\n"
        "stuck, 2 for a command line or data folder the host cannot use.\n");
}

// The whole text must be the number: "2x", "" and " 2" are refused alike.
bool readWhole(const std::string& text, long& out) {
    // strtol skips leading white space by itself, and for empty text it stops at the terminator as
    // if all had been read, so both are refused beforehand.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // For "2x" `end` stops at the "x"; for "12" it reaches the terminator. `out` is written only
    // after both tests pass.
    if (*end != '\0' || errno == ERANGE) return false;
    out = value;
    return true;
}

bool readPositive(const std::string& text, double& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The finite test refuses "inf" and "nan", which strtod accepts, and numbers too large for a
    // double, such as "1e999", which come back as infinity.
    if (*end != '\0' || !std::isfinite(value) || value <= 0) return false;
    out = value;
    return true;
}

bool readFrameSize(const std::string& text, float& width, float& height) {
    // The text is split at the first "x": "640x1136" gives "640" and "1136", while "640x" leaves
    // an empty height and is refused. Both parts must be read before either output changes.
    const size_t x = text.find('x');
    double w = 0, h = 0;
    if (x == std::string::npos || !readPositive(text.substr(0, x), w) || !readPositive(text.substr(x + 1), h))
        return false;
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    return true;
}

// The result is false in every case, so that a caller can report and fail in one return statement.
bool refuse(const std::string& option, const std::string& value, const char* wanted) {
    std::fprintf(stderr, "vudidizer: %s: \"%s\" is not %s\n", option.c_str(), value.c_str(), wanted);
    return false;
}

// Help and Refused are kept apart because both stop the run, but with exit status 0 and 2.
enum class Parsed { Run, Help, Refused };

// The options of the help that are followed by a value.
bool takesValue(const std::string& arg) {
    // The added space makes the match a whole name: "--seed " begins "--seed N", but "--se "
    // begins no entry, and "--fast" has no space after it and so takes no value.
    for (const OptionHelp& help : kOptionHelp)
        if (std::string(help.option).rfind(arg + " ", 0) == 0) return true;
    return false;
}

bool parseValue(const std::string& arg, const std::string& v, Options& o) {
    long whole = 0;
    if (arg == "--package") {
        o.package = v;
    } else if (arg == "--data") {
        o.data = v;
    } else if (arg == "--language") {
        if (v.size() != 2) return refuse(arg, v, "two letters");
        o.language = v;
    } else if (arg == "--frame-size") {
        if (!readFrameSize(v, o.frameWidth, o.frameHeight))
            return refuse(arg, v, "WxH (two numbers above 0)");
    } else if (arg == "--dpi") {
        // A long can be wider than an int, so the upper bound is tested before the cast below
        // could change the value.
        if (!readWhole(v, whole) || whole <= 0 || whole > INT_MAX)
            return refuse(arg, v, "a whole number above 0");
        o.dpi = static_cast<int>(whole);
    } else if (arg == "--seconds") {
        if (!readPositive(v, o.seconds)) return refuse(arg, v, "a number above 0");
        o.secondsGiven = true;
    } else if (arg == "--seed") {
        if (!readWhole(v, o.seed)) return refuse(arg, v, "a whole number");
    }
    return true;
}

// The option at i, and its value when it takes one.
bool parseOne(int argc, char** argv, int& i, Options& o) {
    const std::string arg = argv[i];
    if (arg == "--fast") {
        o.fast = true;
    } else if (arg == "--log") {
        o.log = true;
    } else if (arg == "--autoplay") {
        o.autoplay = true;
    } else if (!takesValue(arg)) {
        std::fprintf(stderr, "vudidizer: no option %s\n", arg.c_str());
        return false;
    } else if (i + 1 >= argc) {
        std::fprintf(stderr, "vudidizer: %s wants a value\n", arg.c_str());
        return false;
    } else {
        // Stepping `i` here also moves the loop in parse() past the value. The value is not
        // checked for looking like an option: "--data --fast" names a folder "--fast".
        return parseValue(arg, argv[++i], o);
    }
    return true;
}

Parsed parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        // Help wins as soon as it is reached, even without the needed folders, but a bad option
        // standing before it is refused first.
        if (std::string(argv[i]) == "--help") return Parsed::Help;
        if (!parseOne(argc, argv, i, o)) return Parsed::Refused;
    }
    if (o.package.empty() || o.data.empty()) {
        std::fprintf(stderr, "vudidizer: --package and --data are needed\n");
        return Parsed::Refused;
    }
    // Applied after the loop, so the order of --autoplay and --seconds on the command line makes
    // no difference.
    if (o.autoplay) {
        o.fast = true;
        if (!o.secondsGiven) o.seconds = kAutoplaySeconds;
    }
    return Parsed::Run;
}

// The road counts on a first launch: the gift, level 1 alone unlocked, no video owned.
bool freshForTheRoad(const Options& o) {
    if (!o.autoplay) return true;
    // A start reads the kept copy when the file itself is gone.
    for (const std::string& settings :
         {engine::UserDefault::getFilePath(), engine::UserDefault::getPreviousFilePath()}) {
        // Either file is enough to refuse the run, and the message names the one found first.
        if (!std::filesystem::exists(settings)) continue;
        std::fprintf(stderr,
                     "vudidizer: --autoplay plays the road from a fresh data folder, and %s holds the stored "
                     "settings of an earlier run (%s); give a new or empty folder\n",
                     o.data.c_str(), std::filesystem::path(settings).filename().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Line by line also into a file, so that a crash does not take the trace's last lines with it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    const Parsed parsed = parse(argc, argv, options);
    if (parsed == Parsed::Help) {
        help();
        return 0;
    }
    if (parsed == Parsed::Refused) {
        usage();
        return 2;
    }
    HostTrace trace;
    const bool printLog = options.log;
    // The sink holds a reference to `trace` for its clock, so that log lines carry the same game
    // time as the trace lines around them.
    engine::setLogSink([printLog, &trace](const std::string& line) {
        if (printLog) std::printf("[%8.3f] log: %s\n", trace.time(), line.c_str());
    });

    std::error_code error;
    // The error_code form does not throw; a folder that could not be made shows up in the test
    // below. Only the data folder is created, the package has to be there.
    std::filesystem::create_directories(options.data, error);
    if (!std::filesystem::is_directory(options.package) || !std::filesystem::is_directory(options.data)) {
        std::fprintf(stderr, "vudidizer: the package and data folders must exist\n");
        return 2;
    }
    auto* files = engine::FileUtils::getInstance();
    // Absolute paths keep both folders in place should the working directory change later.
    files->setResourceRoot(std::filesystem::absolute(options.package).string() + "/");
    files->setWritablePath(std::filesystem::absolute(options.data).string() + "/");
    // Asked before the launch, so that settings the game writes in this run cannot be taken for
    // those of an earlier one.
    if (!freshForTheRoad(options)) return 2;

    engine::Device::setDPI(options.dpi);
    engine::Application::setCurrentLanguageCode(options.language);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("vudidizer");
    view->setFrameSize(options.frameWidth, options.frameHeight);
    director->setOpenGLView(view);
    bool ended = false;
    // The hook only raises a flag: the current frame is finished, traced and shown to the player
    // before the loop looks at it.
    director->setExitHook([&ended] { ended = true; });
    // Fast frames outrun the image loader thread: without this the splash would wait for its
    // image for ever in game time.
    if (options.fast) engine::TextureCache::getInstance()->setAsyncLatencyFrames(1);

    trace.printHeader(options.frameWidth, options.frameHeight, options.dpi, options.language);
    // Added before the launch, so that store events raised while the game starts are traced too.
    store::StoreInventory::getInstance()->addEventHandler(&trace);
    // The player's road and the game's random draws depend on the seed alone.
    srand48(options.seed);
    auto application = std::make_unique<GameApplication>();
    application->launch();
    std::unique_ptr<HostPlayer> player;
    // Without a player `status` stays Playing, and only the time limit or the game's own end stops
    // the loop.
    if (options.autoplay) player = std::make_unique<HostPlayer>(playerRoad(), trace);

    const double interval = director->getAnimationInterval();
    const auto frameTime = std::chrono::duration<double>(interval);
    auto nextFrame = std::chrono::steady_clock::now();
    double gameTime = 0;
    unsigned frames = 0;
    HostPlayer::Status status = HostPlayer::Status::Playing;
    // The limit is tested before each frame: with an interval of 0.5 and 2 seconds, frames run at
    // 0, 0.5, 1 and 1.5, four in all.
    while (!ended && gameTime < options.seconds && status == HostPlayer::Status::Playing) {
        // Set before the frame runs, so that whatever is traced during it bears the frame's
        // starting time.
        trace.setTime(gameTime);
        director->mainLoop(static_cast<float>(interval));
        trace.afterFrame();
        // The player comes after the frame and its trace, so it judges a finished frame and what
        // it does is traced after what led to it.
        if (player) status = player->afterFrame(gameTime);
        // Game time grows by the fixed interval, not by measured time, so slow and fast machines
        // count the same frames.
        gameTime += interval;
        ++frames;
        if (!options.fast) {
            // Deadlines are added up from the start instead of sleeping a fixed span, so delays do
            // not pile up. With 20 ms frames, one that takes 30 ms misses its deadline at 20 and
            // is not slept after, and the next is still due at 40.
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
            std::this_thread::sleep_until(nextFrame);
        }
    }
    trace.setTime(gameTime);
    // With a player only Done is a success: running out of time or the game ending while the road
    // is still Playing counts as stuck too.
    const bool stuck = player && status != HostPlayer::Status::Done;
    if (stuck) trace.line("player", player->stuckLine());
    char end[96];
    std::snprintf(end, sizeof end, "%u frames%s, coins %d", frames, ended ? ", the game ended" : "",
                  store::StoreInventory::getInstance()->getItemBalance("pomkin_coins"));
    trace.line("end", end);
    const bool exitAsked = engine::Application::hasExitStatus();
    const int exitStatus = exitAsked ? engine::Application::getExitStatus() : 0;
    if (exitAsked) std::printf("[%8.3f] exit status %d\n", gameTime, exitStatus);
    // `trace` is a local of main, so the store must let go of its pointer before main returns.
    store::StoreInventory::getInstance()->removeEventHandler(&trace);
    // A stuck player outranks a status the game asked for, so a game that exits with 0 in the
    // middle of the road still gives 1.
    return stuck ? 1 : exitStatus;
}
