#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/scene/Scene.h"

namespace bench {

constexpr float kDesignWidth = 1280.f, kDesignHeight = 720.f;
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// A fresh director that draws with `renderer` into a 1280x720 frame of the same design size.
inline void setUpDirector(engine::Renderer* renderer) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setRenderer(renderer);
    engine::View* view = engine::View::create("bench");
    view->setFrameSize(kDesignWidth, kDesignHeight);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::NO_BORDER);
    director->setOpenGLView(view);
}

// The same, running an empty scene for the benchmark to fill.
inline engine::Scene* startScene(engine::Renderer* renderer) {
    setUpDirector(renderer);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    return scene;
}

// Reports "budget_pct": the share of `budgetSeconds` that one iteration took, in percent.
inline void reportBudget(benchmark::State& state, double seconds, double budgetSeconds) {
    const auto iterations = std::max<benchmark::IterationCount>(state.iterations(), 1);
    state.counters["budget_pct"] = 100.0 * seconds / static_cast<double>(iterations) / budgetSeconds;
}

// Runs one frame per iteration, `beforeFrame(frame)` first when given, and reports each frame's
// share of the 60 fps budget.
inline void runFrames(benchmark::State& state, const std::function<void(long frame)>& beforeFrame = nullptr) {
    engine::Director* director = engine::Director::getInstance();
    long frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (beforeFrame) beforeFrame(frame);
        director->mainLoop();
        ++frame;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    reportBudget(state, elapsed.count(), kFrameBudgetSeconds);
}

}  // namespace bench
