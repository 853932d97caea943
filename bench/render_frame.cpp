// Frames of a table-like scene drawn offscreen at 1280x720 by SDL's software renderer: an opaque
// full-screen background, 150 sprites from one sheet (50 cards, 40 of them turned a little, and
// 100 scaled chips) and 20 labels. "budget_pct" is the share of the 16.7 ms budget of 60 fps that one frame takes.
// The full-screen layer benchmarks draw one opaque colour layer over the frame (Arg 0), and a
// half-transparent one above it (Arg 1), as a dimmed pop-up's shade does.
// The label benchmarks draw only the 20 labels with the null renderer: unchanged, they must not
// rasterise ("rebuilds_per_frame" 0); changed every frame, they show what rasterising costs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "engine/platform/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "support/NullRenderer.h"

namespace {

using namespace engine;
using bench::startScene;

constexpr int kWidth = 1280, kHeight = 720;

Texture2D* makeTexture(const std::string& key, int width, int height, uint8_t shade, bool roundCorners) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const size_t texel = i / 4;
        rgba[i] = static_cast<uint8_t>(shade + texel % 37);
        rgba[i + 1] = static_cast<uint8_t>(shade / 2 + texel % 53);
        rgba[i + 2] = static_cast<uint8_t>(texel % 29);
        // Round-cornered pictures have transparent corners, so blending has work to do.
        const int x = static_cast<int>(texel % width), y = static_cast<int>(texel / width);
        const bool corner = roundCorners && (x < 4 || x >= width - 4) && (y < 4 || y >= height - 4);
        rgba[i + 3] = corner ? 0 : 255;
    }
    Image* image = Image::create();
    image->initWithRawData(std::move(rgba), width, height);
    return TextureCache::getInstance()->addImage(image, key);
}

std::vector<Label*> addLabels(Scene* scene) {
    std::vector<Label*> labels;
    const std::string font = std::string(BLACKJACK_TEST_DATA) + "/engine/DejaVuSans.ttf";
    for (int i = 0; i < 20; ++i) {
        Label* label = Label::createWithTTF("BET : $" + std::to_string(1500 * (i + 1)), font, 18.f + i % 3 * 6);
        label->setPosition(80.f + (i % 5) * 260.f, 120.f + (i / 5) * 150.f);
        scene->addChild(label);
        labels.push_back(label);
    }
    return labels;
}

long rebuildsOf(const std::vector<Label*>& labels) {
    long total = 0;
    for (const Label* label : labels) total += label->getTextureBuildCount();
    return total;
}

// Arg 0: a still table. Arg 1: every chip changes its scale every frame, as flying chips do, so
// no turned or scaled picture can be reused.
void BM_TableFrameOffscreen(benchmark::State& state) {
    const bool chipsScaling = state.range(0) != 0;
    auto offscreen = OffscreenRenderer::create(kWidth, kHeight);
    if (!offscreen) {
        state.SkipWithError("no software renderer");
        return;
    }
    Scene* scene = startScene(offscreen.get());
    Sprite* background = Sprite::createWithTexture(makeTexture("felt", kWidth, kHeight, 20, false));
    background->setPosition(kWidth / 2.f, kHeight / 2.f);
    scene->addChild(background);
    Texture2D* sheet = makeTexture("sheet", 512, 256, 120, true);
    std::vector<Sprite*> chips;
    for (int i = 0; i < 150; ++i) {
        // Cards (96 x 128) and chips (64 x 64) from one sheet, as the table's atlas holds them.
        const bool card = i % 3 == 0;
        Rect rect = card ? Rect((i % 4) * 100.f, 0.f, 96.f, 128.f) : Rect((i % 7) * 70.f, 140.f, 64.f, 64.f);
        Sprite* sprite = Sprite::createWithTexture(sheet, rect);
        sprite->setPosition(60.f + (i * 83) % 1160, 60.f + (i * 47) % 600);
        sprite->setRotation(card ? (i % 5) * 4.f - 8.f : 0.f);
        sprite->setScale(card ? 1.f : 0.8f);
        scene->addChild(sprite);
        if (!card) chips.push_back(sprite);
    }
    const std::vector<Label*> labels = addLabels(scene);
    Director* director = Director::getInstance();
    director->mainLoop();
    const long rebuildsBefore = rebuildsOf(labels);

    bench::runFrames(state, [&](long frame) {
        if (chipsScaling)
            for (Sprite* chip : chips) chip->setScale(0.6f + (frame % 40) * 0.01f);
    });
    state.counters["batches"] = static_cast<double>(offscreen->getLastFrameBatchCount());
    state.counters["label_rebuilds"] = static_cast<double>(rebuildsOf(labels) - rebuildsBefore);
    director->reset();
    TextureCache::getInstance()->removeAllTextures();
}

void BM_FullScreenLayers(benchmark::State& state) {
    auto offscreen = OffscreenRenderer::create(kWidth, kHeight);
    if (!offscreen) {
        state.SkipWithError("no software renderer");
        return;
    }
    Scene* scene = startScene(offscreen.get());
    scene->addChild(LayerColor::create(Color4B(20, 90, 40, 255)));
    if (state.range(0) != 0) scene->addChild(LayerColor::create(Color4B(0, 0, 0, 128)));
    Director::getInstance()->mainLoop();
    bench::runFrames(state);
    Director::getInstance()->reset();
}

void labelFrames(benchmark::State& state, bool changeEveryFrame) {
    testing_support::NullRenderer renderer;
    Scene* scene = startScene(&renderer);
    const std::vector<Label*> labels = addLabels(scene);
    Director* director = Director::getInstance();
    director->mainLoop();
    const long rebuildsBefore = rebuildsOf(labels);

    bench::runFrames(state, [&](long frame) {
        if (changeEveryFrame)
            for (Label* label : labels) label->setString("$ " + std::to_string(frame));
    });
    state.counters["rebuilds_per_frame"] = static_cast<double>(rebuildsOf(labels) - rebuildsBefore) /
                                           static_cast<double>(state.iterations());
    director->reset();
}

void BM_TwentyLabelsUnchanged(benchmark::State& state) { labelFrames(state, false); }
void BM_TwentyLabelsChangedEveryFrame(benchmark::State& state) { labelFrames(state, true); }

BENCHMARK(BM_TableFrameOffscreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenLayers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwentyLabelsUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwentyLabelsChangedEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
