// One frame of 1,000 nodes, each running a MoveTo, drawn by the null renderer. The figure to
// watch is the time per frame against the 16.7 ms budget of 60 fps (reported as "budget_pct", the
// percentage of it one frame takes).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

void BM_FrameOfMovingNodes(benchmark::State& state) {
    using namespace engine;
    const int nodes = static_cast<int>(state.range(0));
    Director* director = Director::getInstance();
    director->reset();
    NullRenderer renderer;
    director->setRenderer(&renderer);
    View* view = View::create("bench");
    view->setFrameSize(1280.f, 720.f);
    view->setDesignResolutionSize(1280.f, 720.f, ResolutionPolicy::NO_BORDER);
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < nodes; ++i) {
        LayerColor* node = LayerColor::create(Color4B(200, 40, 40, 255), 8.f, 8.f);
        node->setPosition(static_cast<float>(i % 1280), static_cast<float>(i % 720));
        // Long enough that no action ends during the measurement.
        node->runAction(MoveTo::create(1e6f, Vec2(1280.f, 720.f)));
        scene->addChild(node);
    }
    director->mainLoop();

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) director->mainLoop();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    state.counters["nodes"] = nodes;
    state.counters["budget_pct"] =
        100.0 * elapsed.count() / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
    director->reset();
}

BENCHMARK(BM_FrameOfMovingNodes)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
