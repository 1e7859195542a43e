// Reading a generated scene file against jansson parsing the writer's JSON of the same tree.
#include <benchmark/benchmark.h>
#include <jansson.h>
#include <malloc.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ScnWriter.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrameCache.h"
#include "scenefile/NodeLoaderLibrary.h"
#include "scenefile/ScnReader.h"

namespace {

const int kGroupSize = 10;  // a group node and nine children

std::string position(int x, int y) {
    return R"({"type": "Position", "name": "position", "value": [)" + std::to_string(x) + ", " +
           std::to_string(y) + ", 0, 0, 0]}";
}

// Sprites of package images and of atlas frames, TTF and bitmap-font labels, and a timeline on
// every group.
std::string child(int i) {
    // The remainders keep each child inside 640 by 1136, the size the reader is later given. Child
    // 1200 lands at (560, 64).
    std::string props = position(i % 640, i % 1136);
    if (i % 3 == 0) {
        props += R"(, {"type": "SpriteFrame", "name": "spriteFrame", "value": "game/step_normal.png"})";
        props += R"(, {"type": "Byte", "name": "opacity", "value": 200})";
        return R"({"class": "SESprite", "properties": [)" + props + "]}";
    }
    if (i % 3 == 1) {
        // The remainder picks a frame numbered 1 to 8: child 31 gets activityindicator_8.gif,
        // since 31 % 8 is 7.
        props += R"(, {"type": "SpriteFrame", "name": "spriteFrame", "value": "activityindicator_)" +
                 std::to_string(1 + i % 8) + R"(.gif"})";
        props += R"(, {"type": "Color4", "name": "color", "value": [255, 128, 0, 255]})";
        return R"({"class": "SESprite", "properties": [)" + props + "]}";
    }
    // What is left has i % 3 == 2, split by parity: child 2 becomes a TTF label and child 5 a
    // bitmap-font one.
    props +=
        R"(, {"type": "Text", "name": "string", "value": ["Level )" + std::to_string(i) + R"(", false]})";
    if (i % 2 == 0) {
        props +=
            R"(, {"type": "FontTTF", "name": "fontName", "value": "fonts/Raleway/Raleway-SemiBold.ttf"})";
        props += R"(, {"type": "FloatScale", "name": "fontSize", "value": [24, 0]})";
        return R"({"class": "SELabelTTF", "properties": [)" + props + "]}";
    }
    props += R"(, {"type": "FntFile", "name": "fntFile", "value": "fonts/TestLettersCol.fnt"})";
    return R"({"class": "SELabelBMFont", "properties": [)" + props + "]}";
}

// The keyframes name sequence 0, the one sceneJson declares and autoplays, and their times 0 and 1
// span its duration of 1. A change to the id or duration there has to be matched here.
std::string group(int g) {
    std::string json =
        R"({"class": "SENode", "animated": [{"sequence": 0, "properties": [)"
        R"({"name": "position", "type": "Position", "keyframes": [)"
        R"({"time": 0, "easing": 1, "value": [0, 0]}, {"time": 1, "easing": 1, "value": [10, 20]}]}]}],)"
        R"( "properties": [)" +
        position(g, g) + R"(], "children": [)";
    // Child numbers run on from group to group: group 3 makes children 31 to 39. Multiples of ten
    // are skipped because the group node itself is the tenth node.
    for (int i = 1; i < kGroupSize; ++i) json += (i > 1 ? ", " : "") + child(g * kGroupSize + i);
    return json + "]}";
}

// The root is not counted in `nodes`, and the division drops a remainder: 500 gives 50 groups and
// 501 nodes with the root, and so does 505. Sizes should stay multiples of kGroupSize, or the
// per-node figures are off.
std::string sceneJson(int nodes) {
    std::string json = R"({"sequences": [{"duration": 1, "name": "T", "id": 0}], "autoplay": 0,)"
                       R"( "root": {"class": "SENode", "children": [)";
    for (int g = 0; g < nodes / kGroupSize; ++g) json += (g ? ", " : "") + group(g);
    return json + "]}}";
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Builds and compiles the scene once, then in every pass times one read of the compiled bytes and
// one jansson parse of the JSON. Only the read counts as the benchmark's time; the parse is
// reported through the counters.
void BM_ReaderAgainstJansson(benchmark::State& state) {
    // jansson's malloc is not metered either.
    bench::HeapMeterOff unmetered;
    bench::CleanEngine clean;
    const int nodes = static_cast<int>(state.range(0));
    std::string json = sceneJson(nodes);
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    std::string error;
    // A scene that does not compile skips the run with the writer's message. The library is not
    // created yet, so this return has nothing to release.
    if (!scenewriter::compile(json, *bytes, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("activityindicator.plist");
    scenefile::ScnData data = bytes;
    // The reader logs two lines of its own per read; any more means a file or a loader is missing.
    double logLines = 0;
    engine::setLogSink([&logLines](const std::string&) { ++logLines; });
    auto* library = scenefile::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // Keeps the library through the pool clearing at the end of each pass; the release after the
    // loop balances it.
    library->retain();

    double readerTime = 0, janssonTime = 0;
    for (auto _ : state) {
        auto* reader = new scenefile::ScnReader(library);
        Clock::time_point start = Clock::now();
        engine::Node* root = reader->readNodeGraphFromData(data, nullptr, engine::Size(640, 1136));
        double read = seconds(start);
        // Keeps the optimizer from dropping a result nobody uses; the parsed tree below gets the
        // same treatment.
        benchmark::DoNotOptimize(root);

        // The clock restarts only after the read time is taken, so neither measurement includes
        // the other. All cleanup comes after both.
        start = Clock::now();
        json_error_t jsonError;
        json_t* parsed = json_loads(json.c_str(), 0, &jsonError);
        double parse = seconds(start);
        benchmark::DoNotOptimize(parsed);
        json_decref(parsed);

        // The autoplayed timelines hold their nodes; no frame runs here to end them.
        engine::Director::getInstance()->getActionManager()->removeAllActions();
        reader->release();
        engine::AutoreleasePool::getInstance()->clear();
        // Each side starts from a tidy heap, so neither pays for the other's frees.
        malloc_trim(0);
        // Manual timing needs this call in every pass, and it leaves the parse, the cleanup and
        // the heap trim out of the reported time.
        state.SetIterationTime(read);
        readerTime += read;
        janssonTime += parse;
    }
    library->release();
    double n = static_cast<double>(state.iterations());
    // The sums are in seconds, so dividing by the passes and multiplying by 1e6 gives mean
    // microseconds: 0.3 s over 100 passes is 3000.
    state.counters["reader_us"] = readerTime / n * 1e6;
    state.counters["jansson_us"] = janssonTime / n * 1e6;
    state.counters["reader_per_node_us"] = readerTime / n * 1e6 / nodes;
    // Above 1 the reader is the slower side: 3 ms against 2 ms gives 1.5. The number of passes
    // cancels out.
    state.counters["ratio_to_jansson"] = readerTime / janssonTime;
    state.counters["log_lines_per_read"] = logLines / n;
    // Complexity() fits the growth of the read time over the registered sizes and needs this N
    // from each run.
    state.SetComplexityN(nodes);
}
BENCHMARK(BM_ReaderAgainstJansson)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace
