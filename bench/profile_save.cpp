// The cost of saving the player profile. setchip() rewrites the whole save file (atomically, with
// a flush to disk), so its time grows with the number of entries: run it on profiles of 10, 100
// and 1,000 entries to see the curve. The second benchmark plays one round's worth of profile
// changes and counts the file writes it causes ("writes_per_round" against "changed_values").
// The third puts a chip tap's save beside the least a durable save could cost, a bare write, fsync
// and rename of the same bytes, timed in turn in the same run ("save_vs_bare", budget 1.3).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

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
    state.counters["file_bytes"] = static_cast<double>(
        engine::FileUtils::getInstance()->getStringFromFile(folder.saveFilePath()).size());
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

// The least a save that survives a crash costs: the bytes to a new file, synced, renamed over the old.
void bareWrite(const std::string& bytes, const std::string& temporary, const std::string& target) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0 ||
        ::close(fd) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0)
        std::perror("bare write");
}

void BM_ChipTapSaveAgainstABareWrite(benchmark::State& state) {
    TemporaryWritableFolder folder;
    fillProfile(10);
    UserData* profile = UserData::share();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    int balance = 1000;
    using Clock = std::chrono::steady_clock;
    Clock::duration saving{}, bare{};
    for (auto _ : state) {
        const auto start = Clock::now();
        profile->setchip(++balance);
        const auto saved = Clock::now();
        bareWrite(files->getStringFromFile(folder.saveFilePath()), folder.path() + "bare.tmp", folder.path() + "bare.xml");
        bare += Clock::now() - saved;
        saving += saved - start;
    }
    state.counters["save_vs_bare"] = std::chrono::duration<double>(saving).count() /
                                     std::chrono::duration<double>(bare).count();
}
BENCHMARK(BM_ChipTapSaveAgainstABareWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
