// A board frame with a drag in progress, over an empty scene or a large one; the same after ten
// games; and the heap of a whole played game.
#include <benchmark/benchmark.h>

#include <memory>

#include "3_Gameplay_New/RVGGamePlayPattern.h"
#include "BenchSupport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/events/Input.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/PKModelGameController.h"

namespace {

// A pattern board of the sample package's first stage on a 640 x 1136 host layer, with
// `background` nodes (sprites in groups of ten, no listeners) behind it.
class BoardOnScreen {
public:
    explicit BoardOnScreen(int background) {
        PKModelGameController* model = PKModelGameController::getInstance();
        model->setSelectedLevel(1);
        model->setSelectedPhase(1);
        engine::Scene* scene = engine::Scene::create();
        for (int g = 0; g < background / 10; ++g) {
            engine::Node* group = engine::Node::create();
            for (int i = 1; i < 10; ++i)
                group->addChild(engine::Sprite::create("game/step_normal.png"), i % 3);
            scene->addChild(group);
        }
        engine::Layer* host = engine::Layer::create();
        host->setContentSize(engine::Size(640, 1136));
        scene->addChild(host);
        engine::Director::getInstance()->runWithScene(scene);
        frame();
        _board = RVGGamePlayPattern::create(host, engine::Color4B(255, 255, 255, 255));
        _board->setPosition(engine::Vec2::ZERO);
        host->addChild(_board);
        frame();
    }

    engine::Vec2 cell(int step) const {
        return _board->convertToWorldSpace(_board->calculatePositionForStepNumber(step));
    }
    static void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Finger down, along a column and up, then two seconds for the trail and the particles.
    void playGame() {
        engine::Input::touchBegan(0, cell(0));
        frame();
        for (int step = 1; step < 5; ++step) {
            engine::Input::touchMoved(0, cell(step));
            frame();
        }
        engine::Input::touchEnded(0);
        frames(120);
    }
    // One frame of a finger going back and forth between two cells.
    void dragFrame(int i) {
        engine::Input::touchMoved(0, cell(i % 2 ? 1 : 0));
        frame();
    }
    RVGGamePlayPattern* board() const { return _board; }
    // Shows that the frames measured do trace: cells light with their step sounds.
    double stepSoundsIn(int frameCount, int i) {
        auto* audio = engine::AudioEngine::getInstance();
        audio->clearJournal();
        for (int f = 0; f < frameCount; ++f) dragFrame(++i);
        return static_cast<double>(audio->getJournal().size());
    }

private:
    RVGGamePlayPattern* _board = nullptr;
};

void BM_BoardFrameDuringDrag(benchmark::State& state) {
    bench::CleanEngine clean;
    BoardOnScreen screen(static_cast<int>(state.range(0)));
    engine::Input::touchBegan(0, screen.cell(0));
    BoardOnScreen::frame();
    int i = 0;
    for (auto _ : state) screen.dragFrame(++i);
    state.counters["scene_nodes"] = static_cast<double>(state.range(0));
    state.counters["step_sounds_per_10_frames"] = screen.stepSoundsIn(10, i);
    engine::Input::touchEnded(0);
}
BENCHMARK(BM_BoardFrameDuringDrag)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_BoardFrameAfterGames(benchmark::State& state) {
    bench::CleanEngine clean;
    BoardOnScreen screen(0);
    screen.playGame();
    // The audio journal is bounded but fills over a hundred games; it is left out here.
    engine::AudioEngine::getInstance()->clearJournal();
    size_t afterFirst = bench::currentHeap();
    for (int game = 1; game < state.range(0); ++game) screen.playGame();
    engine::AutoreleasePool::getInstance()->clear();
    engine::AudioEngine::getInstance()->clearJournal();
    double growth = static_cast<double>(bench::currentHeap()) - static_cast<double>(afterFirst);
    engine::Input::touchBegan(0, screen.cell(0));
    BoardOnScreen::frame();
    int i = 0;
    for (auto _ : state) screen.dragFrame(++i);
    engine::Input::touchEnded(0);
    state.counters["games"] = static_cast<double>(state.range(0));
    state.counters["heap_growth_since_game_1_kB"] = growth / 1024;
    state.counters["board_children"] = static_cast<double>(screen.board()->getChildrenCount());
}
BENCHMARK(BM_BoardFrameAfterGames)->Arg(1)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_WholeGamePeakHeap(benchmark::State& state) {
    double peakAbove = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto clean = std::make_unique<bench::CleanEngine>();
        size_t start = bench::currentHeap();
        bench::resetPeakHeap();
        state.ResumeTiming();
        BoardOnScreen screen(0);
        screen.playGame();
        state.PauseTiming();
        peak = static_cast<double>(bench::peakHeap());
        peakAbove = peak - static_cast<double>(start);
        clean.reset();
        state.ResumeTiming();
    }
    state.counters["peak_heap_kB"] = peak / 1024;
    state.counters["peak_above_start_kB"] = peakAbove / 1024;
}
BENCHMARK(BM_WholeGamePeakHeap)->Unit(benchmark::kMillisecond);

}  // namespace
