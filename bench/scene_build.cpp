// Building a store-like screen of 200 widgets from scene-file bytes already in memory: a list of
// 50 rows, each a panel holding a button with a title, a text and an image. The figure to watch
// is the time per tree against a budget of 1 ms (reported as "budget_pct"). BM_FactoryTree is
// what a screen pays: the tree, its timeline read from the same bytes and started on the root;
// BM_TreeFromBytes is the tree alone. Both include taking the tree down again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scenefile/CSLoader.h"
#include "support/Factory.h"
#include "support/NullRenderer.h"

namespace {

constexpr double kBudgetSeconds = 1e-3;
constexpr int kRows = 50;
// The list, and a panel, a button, a text and an image per row.
constexpr int kWidgets = 1 + 4 * kRows;
const char* const kScene = "cos/bench_store.csb";

std::string row(int index) {
    std::string n = std::to_string(index);
    return R"({"type": "Layout", "name": "item)" + n + R"(", "size": [600, 90], "children": [
      {"type": "Button", "name": "button", "position": [500, 45], "normal": {"frame": "chip_small.png"},
       "pressed": {"frame": "chip_small.png"}, "title": ")" +
           n + R"( 000", "titleFont": "DejaVuSans.ttf",
       "titleFontSize": 24, "size": [160, 60]},
      {"type": "Text", "name": "coinvalue", "position": [250, 45], "text": "1,000,000", "font": "DejaVuSans.ttf",
       "fontSize": 30, "textColor": [255, 220, 0]},
      {"type": "ImageView", "name": "icon", "position": [50, 45], "image": {"file": "scenefile/chip.png"}}]})";
}

std::vector<uint8_t> storeScene() {
    std::string items;
    for (int i = 0; i < kRows; ++i) items += (i ? ",\n" : "") + row(i);
    std::string text = R"({"version": 1, "root": {"type": "Node", "name": "root", "children": [
      {"type": "ListView", "name": "listview", "size": [600, 500], "itemsMargin": 6, "items": [)" +
                       items + R"(]}]},
      "timeline": {"animations": [{"name": "show", "start": 0, "end": 20}],
        "tracks": [{"node": "listview", "property": "opacity", "frames": [{"frame": 0, "value": 0},
                                                                       {"frame": 20, "value": 255}]}]}})";
    return {text.begin(), text.end()};
}

void setUpEngine(testing_support::NullRenderer& renderer) {
    using namespace engine;
    bench::setUpDirector(&renderer);
    FileUtils::getInstance()->setDefaultResourceRootPath(std::string(BLACKJACK_TEST_DATA) + "/engine/");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("scenefile/chip.png", Rect(0, 0, 4, 3)),
                                                    "chip_small.png");
}

template <typename Build>
void measure(benchmark::State& state, Build build) {
    testing_support::NullRenderer renderer;
    setUpEngine(renderer);
    auto* pool = engine::AutoreleasePool::getInstance();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine::Node* root = build();
        if (!root) {
            state.SkipWithError("the scene did not build");
            break;
        }
        benchmark::DoNotOptimize(root);
        root->stopAllActions();
        pool->clear();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["widgets"] = kWidgets;
    bench::reportBudget(state, elapsed.count(), kBudgetSeconds);
    engine::Director::getInstance()->reset();
}

void BM_FactoryTree(benchmark::State& state) {
    Factory::_dataCSB[kScene] = storeScene();
    measure(state, [] { return Factory::share()->getNodeCSB(kScene); });
}
BENCHMARK(BM_FactoryTree)->Unit(benchmark::kMicrosecond);

void BM_TreeFromBytes(benchmark::State& state) {
    const std::vector<uint8_t> bytes = storeScene();
    measure(state, [&bytes] { return engine::CSLoader::createNode(bytes); });
}
BENCHMARK(BM_TreeFromBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
