// Rounds of the fairness tool's round driver on one core: the table's rules for the "split-all"
// strategy, without the table. "rounds_per_second" is one core's rate against a budget of
// 1,000,000 a second per core; "budget_pct" is one round's share of its microsecond (aim: under 100 %).
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchEngine.h"

#include "FairnessRun.h"
#include "RoundDriver.h"
#include "table/CardManager.h"

namespace {

void BM_FairnessDriverRounds(benchmark::State& state) {
    CardManager::share()->loadData(std::string(BLACKJACK_RESOURCES) + "/data/card_data.xml");
    std::string why;
    const fairness::Catalogue catalogue = fairness::Catalogue::from(CardManager::share()->getAvailableCards(), why);
    if (catalogue.cards.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    const fairness::HandStates states(catalogue);
    const fairness::Strategy strategy = fairness::Strategy::hitBelow(states, "split-all", 17, true);
    fairness::RoundDriver driver(catalogue, states);
    fairness::RoundTally tally;
    std::mt19937 random = fairness::blockRandom(1, 0);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(driver.playRound(strategy, random, tally));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["rounds_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
    bench::reportBudget(state, elapsed.count(), 1e-6);
}
BENCHMARK(BM_FairnessDriverRounds)->Unit(benchmark::kNanosecond);

}  // namespace
