// One frame of 1,000 nodes, each running a MoveTo, drawn by the null renderer. The figure to
// watch is the time per frame against the 16.7 ms budget of 60 fps (reported as "budget_pct", the
// percentage of it one frame takes).
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Layer.h"
#include "support/NullRenderer.h"

namespace {

void BM_FrameOfMovingNodes(benchmark::State& state) {
    using namespace engine;
    const int nodes = static_cast<int>(state.range(0));
    testing_support::NullRenderer renderer;
    Scene* scene = bench::startScene(&renderer);
    for (int i = 0; i < nodes; ++i) {
        LayerColor* node = LayerColor::create(Color4B(200, 40, 40, 255), 8.f, 8.f);
        node->setPosition(static_cast<float>(i % 1280), static_cast<float>(i % 720));
        // Long enough that no action ends during the measurement.
        node->runAction(MoveTo::create(1e6f, Vec2(1280.f, 720.f)));
        scene->addChild(node);
    }
    Director* director = Director::getInstance();
    director->mainLoop();

    bench::runFrames(state);
    state.counters["nodes"] = nodes;
    director->reset();
}

BENCHMARK(BM_FrameOfMovingNodes)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
