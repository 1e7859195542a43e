// The host from start to the first frame: launch on a fresh data folder, then one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "framework/GameApplication.h"

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto clean = std::make_unique<bench::CleanEngine>();
        engine::Device::setDPI(320);
        state.ResumeTiming();
        auto application = std::make_unique<GameApplication>();
        application->launch();
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        state.PauseTiming();
        application.reset();
        clean.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
