// Cold start: from a fresh process to the first drawn frame of the splash, headless. Each
// iteration forks a child that has loaded nothing yet (no pictures, sheets, catalogues, fonts or
// sounds in its caches), which sets up audio and an offscreen 1280x720 frame as the desktop app
// does, runs the game's launch (every sheet, catalogue, the profile and the welcome scene) and
// draws one frame. "budget_pct" is the share of the 150 ms aim (3 % of the 5 s Android counts as
// a slow cold start) that one start takes; "cpu_ms" is the processor time a start used, which a
// busy machine inflates less than the wall-clock time.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "BenchEngine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/OffscreenRenderer.h"
#include "shell/AppDelegate.h"
#include "support/EngineFixture.h"

namespace {

constexpr double kBudgetSeconds = 0.150;

// The child's whole life: what a headless start does up to its first frame on screen.
[[noreturn]] void startAndDrawOnce(const std::string& writable) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(BLACKJACK_RESOURCES);
    files->setWritablePath(writable);
    if (auto mixer = engine::SdlMixerAudioBackend::create()) engine::AudioEngine::setBackend(std::move(mixer));
    auto renderer = engine::OffscreenRenderer::create(static_cast<int>(bench::kDesignWidth),
                                                      static_cast<int>(bench::kDesignHeight));
    if (!renderer) _exit(2);
    auto* director = engine::Director::getInstance();
    director->setRenderer(renderer.get());
    engine::View* view = engine::View::create("bench");
    view->setFrameSize(bench::kDesignWidth, bench::kDesignHeight);
    director->setOpenGLView(view);
    AppDelegate app;
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) _exit(3);
    director->mainLoop();
    director->drawScene();
    _exit(0);
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const std::string writable = testing_support::makeTempFolder();
    double seconds = 0.0, cpuSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) startAndDrawOnce(writable);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the start failed");
            break;
        }
    }
    bench::reportBudget(state, seconds, kBudgetSeconds);
    state.counters["cpu_ms"] = 1000.0 * cpuSeconds /
                               static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    testing_support::removeFolder(writable);
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
