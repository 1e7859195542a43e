// The host from start to the first frame: a first launch on a fresh data folder, and a later
// launch on the data folder a first launch left.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "framework/GameApplication.h"

namespace {

std::unique_ptr<GameApplication> startToFirstFrame() {
    auto application = std::make_unique<GameApplication>();
    application->launch();
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    return application;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const bool later = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto clean = std::make_unique<bench::CleanEngine>();
        engine::Device::setDPI(320);
        if (later) {
            startToFirstFrame().reset();
            clean->restart();
            engine::Device::setDPI(320);
        }
        state.ResumeTiming();
        auto application = startToFirstFrame();
        state.PauseTiming();
        application.reset();
        clean.reset();
        state.ResumeTiming();
    }
}
// 0: the first launch; 1: a later one.
BENCHMARK(BM_StartToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
