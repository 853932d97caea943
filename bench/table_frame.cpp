// Frames of the Blackjack table while rounds are played, from the real scene files: a player
// stakes, deals, hits below 17 and stands, round after round. "budget_pct" is one frame's share
// of the 16.7 ms budget of 60 fps.
// Headless: the round's logic and the scene graph with the null renderer (aim: under 1 %).
// Offscreen: the same frames drawn at 1280x720 by SDL's software renderer (aim: under 25 %, and
// at most 6 times the full-screen copy below, which is what an unchanged frame could cost at least).
// It draws only what changed since the frame before; "redrawn_pct" is the share of the screen's
// pixels a frame drew, on average. Offscreen, drawn whole: the same frames, each drawn whole.
// Full-screen copy: one memcpy of a 1280x720 frame of 4-byte pixels, the yardstick of the offscreen frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/ImageView.h"
#include "lobby/CasinoData.h"
#include "profile/SaveXml.h"
#include "profile/UserData.h"
#include "support/EngineFixture.h"
#include "support/Kit.h"
#include "support/NullRenderer.h"
#include "table/CardGroup.h"
#include "table/CardManager.h"
#include "table/WorldGame.h"

namespace {

// The table with its round state in view, and a player who plays it.
class PlayedTable : public WorldGame {
public:
    static PlayedTable* create() {
        auto* table = new PlayedTable();
        if (table->init()) return static_cast<PlayedTable*>(table->autorelease());
        delete table;
        return nullptr;
    }
    // One decision before a frame.
    void play() {
        if (!_isPlaying) {
            if (_bet == 0) cb_bet(_chipButtons.begin()->second, TouchType::BEGAN, _chipButtons.begin()->first, "");
            cb_deal(nullptr, TouchType::BEGAN);
            if (_isPlaying) ++_rounds;
        } else if (isPlayersTurn() && !_isStandPending && canDistributeTheCard()) {
            if (currentGroup()->bestScore() < 17) {
                cb_hit(nullptr, TouchType::BEGAN);
            } else {
                cb_stand(nullptr, TouchType::BEGAN);
            }
        }
        _finishedFrames = _isFinished ? _finishedFrames + 1 : 0;
    }
    // A round that stays in its settlement longer than a settlement takes.
    bool isStuck() const { return _finishedFrames > 600; }
    long rounds() const { return _rounds; }

private:
    long _finishedFrames = 0;
    long _rounds = 0;
};

class TableBench {
public:
    explicit TableBench(engine::Renderer* renderer) : _writable(testing_support::makeTempFolder()) {
        // The same cards every run, so runs (and instruction counts) compare like with like.
        engine::seedRandom(1);
        _scene = bench::startScene(renderer);
        auto* files = engine::FileUtils::getInstance();
        files->setWritablePath(_writable);
        files->setDefaultResourceRootPath(std::string(BLACKJACK_RESOURCES) + "/");
        files->setSearchPaths({"cos"});
        Kit::loadResource("data/loading.json");
        const std::string packaged = "data/card_data.xml";
        CardManager::share()->loadData(files->isFileExist(files->fullPathForFilename(packaged))
                                           ? packaged
                                           : std::string(BLACKJACK_TEST_DATA) + "/game/table/card_data.xml");
        SaveXml::destroyInstance();
        UserData::share()->Load();
        UserData::share()->setchip(100000000);
        _casino = new CasinoData();
        _casino->min_bet = "10";
        _casino->max_bet = "1000";
        _casino->card_icon = "card_back_vegas.png";
        _casino->sabot_bot = "sabot_bot_vegas.png";
        _casino->sabot_top = "sabot_top_vegas.png";
        for (int value : {10, 25, 50, 100, 250}) _casino->chips[value] = "chip_" + std::to_string(value) + ".png";
        openTable();
    }
    ~TableBench() {
        engine::Director::getInstance()->reset();
        _casino->release();
        SaveXml::destroyInstance();
        testing_support::removeFolder(_writable);
    }
    bool ready() const { return _table != nullptr; }

    void frames(benchmark::State& state, const engine::SdlRenderer* drawing = nullptr) {
        double redrawnPixels = 0.0;
        bench::runFrames(state, [&](long frame) {
            if (drawing && frame > 0) redrawnPixels += static_cast<double>(drawing->getLastFrameRedrawnPixels());
            if (_table->isStuck()) openTable();
            _table->play();
        });
        state.counters["rounds"] = static_cast<double>(_rounds + _table->rounds());
        if (drawing && state.iterations() > 1) {
            const engine::Size screen = drawing->getOutputSize();
            state.counters["redrawn_pct"] = 100.0 * redrawnPixels / static_cast<double>(state.iterations() - 1) /
                                            (screen.width * screen.height);
        }
    }

private:
    void openTable() {
        if (_table) {
            _rounds += _table->rounds();
            _table->removeFromParent();
        }
        _table = PlayedTable::create();
        if (!_table) return;
        _scene->addChild(_table);
        _table->newGame(_casino);
    }

    std::string _writable;
    engine::Scene* _scene = nullptr;
    CasinoData* _casino = nullptr;
    PlayedTable* _table = nullptr;
    long _rounds = 0;
};

void BM_TableInPlayHeadless(benchmark::State& state) {
    testing_support::NullRenderer renderer;
    TableBench table(&renderer);
    if (!table.ready()) return state.SkipWithError("the table could not be built");
    table.frames(state);
}

void tableInPlayOffscreen(benchmark::State& state, bool changesOnly) {
    auto offscreen = engine::OffscreenRenderer::create(1280, 720);
    if (!offscreen) return state.SkipWithError("no software renderer");
    offscreen->setDrawsOnlyChanges(changesOnly);
    TableBench table(offscreen.get());
    if (!table.ready()) return state.SkipWithError("the table could not be built");
    table.frames(state, offscreen.get());
}

void BM_TableInPlayOffscreen(benchmark::State& state) { tableInPlayOffscreen(state, true); }

void BM_TableInPlayOffscreenDrawnWhole(benchmark::State& state) { tableInPlayOffscreen(state, false); }

void BM_FullScreenCopy(benchmark::State& state) {
    const size_t bytes = 1280u * 720u * 4u;
    std::vector<uint8_t> from(bytes, 0x5a), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableInPlayHeadless)->Iterations(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableInPlayOffscreen)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableInPlayOffscreenDrawnWhole)->Iterations(1200)->Unit(benchmark::kMillisecond);
