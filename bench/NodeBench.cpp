// Freeing, removing and reordering n nodes, and n actions on them ending together: the time per n
// should grow as n or n log n.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// A parent in the running scene with n touch-enabled children.
engine::Node* parentOf(int n) {
    // Needs a scene already running, which RunningScene provides.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (int i = 0; i < n; ++i) {
        engine::Node* child = engine::Node::create();
        // Orders run from 0 to 6 and repeat, so children are added out of z order and many share a
        // value.
        parent->addChild(child, i % 7);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Refuses every touch; the listener is there for the cost of registering and removing it.
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, child);
    }
    // Drops the pool's references, leaving the scene graph as owner. Without this the nodes would
    // outlive their removal and the timed part would not include freeing them.
    engine::AutoreleasePool::getInstance()->clear();
    return parent;
}

// The member `clean` is built before the constructor body runs, so the director used there already
// belongs to the fresh engine.
struct RunningScene {
    bench::CleanEngine clean;
    RunningScene() {
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        // One frame of zero length lets the director take up the scene without moving time on.
        engine::Director::getInstance()->mainLoop(0);
    }
};

void BM_FreeTouchEnabledNodes(benchmark::State& state) {
    RunningScene running;
    for (auto _ : state) {
        // Building the nodes costs far more than wanted in the figure, so only the removal is
        // timed.
        state.PauseTiming();
        engine::Node* parent = parentOf(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        parent->removeFromParent();  // the last reference: the parent and its children go
    }
    state.SetComplexityN(state.range(0));
}

void BM_RemoveChildrenOneByOne(benchmark::State& state) {
    RunningScene running;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Node* parent = parentOf(static_cast<int>(state.range(0)));
        // A copy, because removeChild() changes the list being walked. The pointers are not used
        // again once their child has been removed.
        std::vector<engine::Node*> children(parent->getChildren().begin(), parent->getChildren().end());
        state.ResumeTiming();
        for (engine::Node* child : children) parent->removeChild(child);
        // Removing the empty parent is not timed. The clock must run again before the round ends,
        // as the next PauseTiming() expects it running.
        state.PauseTiming();
        parent->removeFromParent();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_ReorderChildren(benchmark::State& state) {
    RunningScene running;
    engine::Node* parent = parentOf(static_cast<int>(state.range(0)));
    std::vector<engine::Node*> children(parent->getChildren().begin(), parent->getChildren().end());
    int z = 0;
    for (auto _ : state) {
        // z carries on between rounds, and none of the counts used is a multiple of 13, so each
        // child gets a new order every round: with 1000 children the first gets 1, then 1001 % 13
        // = 0.
        for (engine::Node* child : children) child->setLocalZOrder(++z % 13);
        // Reads the child list inside the timed part, so any work put off until the list is asked
        // for is included, and keeps the compiler from dropping the read.
        benchmark::DoNotOptimize(parent->getChildren().front());
    }
    parent->removeFromParent();
    state.SetComplexityN(state.range(0));
}

// One move on each of n nodes, all run in one frame, so that all end in the same frame.
void BM_ActionsEndingInOneFrame(benchmark::State& state) {
    RunningScene running;
    engine::Director* director = engine::Director::getInstance();
    engine::Node* parent = engine::Node::create();
    director->getRunningScene()->addChild(parent);
    // Plain pointers are enough, since the parent keeps the nodes alive until it is removed.
    std::vector<engine::Node*> nodes;
    for (int64_t i = 0; i < state.range(0); ++i) {
        nodes.push_back(engine::Node::create());
        parent->addChild(nodes.back());
    }
    for (auto _ : state) {
        // All moves last the same 0.05 s, three steps of 1/60 s, so the last node having no action
        // left stands for all of them. The nodes are reused, and each round starts with none of
        // them moving.
        for (engine::Node* node : nodes) node->runAction(engine::MoveBy::create(0.05f, engine::Vec2(1, 0)));
        while (nodes.back()->getNumberOfRunningActions() > 0) director->mainLoop(1.0f / 60);
    }
    parent->removeFromParent();
    state.SetComplexityN(state.range(0));
}

// Starts with an arrow so that it chains onto what BENCHMARK() returns. Complexity() fits the
// times to a growth curve from the n that each benchmark passes to SetComplexityN().
#define NODE_COUNTS ->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond)->Complexity()
BENCHMARK(BM_FreeTouchEnabledNodes) NODE_COUNTS;
BENCHMARK(BM_RemoveChildrenOneByOne) NODE_COUNTS;
BENCHMARK(BM_ReorderChildren) NODE_COUNTS;
#undef NODE_COUNTS
// Written out because it stops at 4000 nodes, where the others go on to 8000.
BENCHMARK(BM_ActionsEndingInOneFrame)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace
