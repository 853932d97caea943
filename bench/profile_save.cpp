// The cost of saving the player profile. setchip() rewrites the whole save file (atomically, with
// a flush to disk), so its time grows with the number of entries: run it on profiles of 10, 100
// and 1,000 entries to see the curve. The second benchmark plays one round's worth of profile
// changes and counts the file writes it causes ("writes_per_round" against "changed_values").
#include <benchmark/benchmark.h>

#include "game/profile/SaveFileFixture.h"

namespace {

// A profile of `entries` entries in a fresh save file: the balance and per-casino counters.
void fillProfile(int entries) {
    UserData* profile = UserData::share();
    profile->Load();
    for (int city = 1; city < entries; ++city) profile->setWonWithCity("casino" + std::to_string(city), city);
    profile->setchip(1000);
}

void BM_SetchipOnProfileOf(benchmark::State& state) {
    TemporaryWritableFolder folder;
    fillProfile(static_cast<int>(state.range(0)));
    UserData* profile = UserData::share();
    int balance = 1000;
    for (auto _ : state) profile->setchip(++balance);
    state.counters["entries"] = static_cast<double>(state.range(0));
    state.counters["file_bytes"] =
        static_cast<double>(engine::FileUtils::getInstance()->getStringFromFile(folder.saveFilePath()).size());
}
BENCHMARK(BM_SetchipOnProfileOf)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One won round at a table, as the game changes the profile: the stake leaves the balance, the
// win is counted overall, for the casino and towards the buy-coins offer, the payout arrives,
// the same bet is staked again for the next round, and the table's reset saves.
void BM_FileWritesOfOneRound(benchmark::State& state) {
    TemporaryWritableFolder folder;
    fillProfile(100);
    CountingSaveXml* store = CountingSaveXml::install();
    UserData* profile = UserData::share();
    const std::string casino = "casino1";
    const int bet = 50;
    int rounds = 0;
    for (auto _ : state) {
        profile->setchip(profile->getChip() - bet);
        profile->setWonGlobal(profile->getWonGlobal() + 1);
        profile->setWonWithCity(casino, profile->getWonWithCity(casino) + 1);
        profile->setNumWonForAskBuyCoin(profile->getNumWonForAskBuyCoin() + 1);
        profile->setchip(profile->getChip() + 2 * bet);
        profile->setchip(profile->getChip() - bet);
        profile->save();
        ++rounds;
    }
    // Three balance changes and three counters change in a round.
    state.counters["changed_values"] = 6;
    state.counters["writes_per_round"] = static_cast<double>(store->writes) / rounds;
}
BENCHMARK(BM_FileWritesOfOneRound)->Unit(benchmark::kMicrosecond);

}  // namespace
