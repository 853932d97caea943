// The cost of saving the player profile. setchip() rewrites the whole save file (atomically, kept
// on disk), so its time grows with the number of entries: run it on profiles of 10, 100 and 1,000
// entries to see the curve. The second benchmark plays one round's worth of profile changes as
// the table makes them and counts the file writes they cause ("writes_per_round" against
// "changed_values") and how many of them wait for the disk ("kept_writes_per_round"). The third
// puts a save beside the least a durable save could cost, a bare write, fsync and rename of the
// same bytes, timed in turn in the same run ("save_vs_bare"): a chip tap's save (budget 1.3) and
// a payout's, kept on disk.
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

// One won round at a table, as the game changes the profile: the deal puts the stake into play
// and uses up the x10 bonus, the win is counted overall, for the casino and towards the buy-coins
// offer, the payout arrives, the table's reset saves, and the same bet is staked again for the
// next round.
void BM_FileWritesOfOneRound(benchmark::State& state) {
    TemporaryWritableFolder folder;
    fillProfile(100);
    CountingSaveXml* store = CountingSaveXml::install();
    UserData* profile = UserData::share();
    const std::string casino = "casino1";
    const int bet = 50;
    profile->setchipAndTableStake(profile->getChip() - bet, bet);
    store->writes = store->writesWithoutSync = 0;
    int rounds = 0;
    for (auto _ : state) {
        profile->setTableBonus(false);
        profile->setchipAndTableStake(profile->getChip(), 0);
        profile->setWonGlobal(profile->getWonGlobal() + 1);
        profile->setWonWithCity(casino, profile->getWonWithCity(casino) + 1);
        profile->setNumWonForAskBuyCoin(profile->getNumWonForAskBuyCoin() + 1);
        profile->setchip(profile->getChip() + 2 * bet);
        profile->save();
        profile->setchipAndTableStake(profile->getChip() - bet, bet);
        ++rounds;
    }
    // The stake twice, the balance twice and three counters change in a round.
    state.counters["changed_values"] = 7;
    state.counters["writes_per_round"] = static_cast<double>(store->writes) / rounds;
    state.counters["kept_writes_per_round"] = static_cast<double>(store->writes - store->writesWithoutSync) / rounds;
}
BENCHMARK(BM_FileWritesOfOneRound)->Unit(benchmark::kMicrosecond);

// The least a save that survives a crash costs: the bytes to a new file, synced, renamed over the old.
void bareWrite(const std::string& bytes, const std::string& temporary, const std::string& target) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0 ||
        ::close(fd) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0)
        std::perror("bare write");
}

// A chip tap: one chip leaves the balance for the table's stake.
void tapAChip(UserData* profile) { profile->setchipAndTableStake(profile->getChip() - 1, profile->getTableStake() + 1); }
// A hand's payout: chips arrive on the balance.
void payAHand(UserData* profile) { profile->setchip(profile->getChip() + 2); }

void BM_SaveAgainstABareWrite(benchmark::State& state, void (*change)(UserData*)) {
    TemporaryWritableFolder folder;
    fillProfile(10);
    UserData* profile = UserData::share();
    profile->setchip(1000000);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    using Clock = std::chrono::steady_clock;
    Clock::duration saving{}, bare{};
    for (auto _ : state) {
        const auto start = Clock::now();
        change(profile);
        const auto saved = Clock::now();
        const std::string bytes = files->getStringFromFile(folder.saveFilePath());
        const auto read = Clock::now();
        bareWrite(bytes, folder.path() + "bare.tmp", folder.path() + "bare.xml");
        bare += Clock::now() - read;
        saving += saved - start;
    }
    state.counters["saves"] = static_cast<double>(state.iterations());
    state.counters["save_vs_bare"] = std::chrono::duration<double>(saving).count() /
                                     std::chrono::duration<double>(bare).count();
}
BENCHMARK_CAPTURE(BM_SaveAgainstABareWrite, ChipTap, tapAChip)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveAgainstABareWrite, Payout, payAHand)->Unit(benchmark::kMicrosecond);

}  // namespace
