/*
 * Plays one strategy's rounds on several threads and returns their combined tally. Workers claim
 * block numbers from a shared atomic counter, play each block with their own driver and tally, and
 * merge under a mutex once no blocks remain. Meanwhile the calling thread reports progress, if
 * asked, and then joins the workers.
 */
#include "FairnessRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace fairness {

namespace {

// Part of what makes a run repeatable: another block size reseeds at other rounds and so changes
// the figures for the same seed.
constexpr int64_t kBlockRounds = 1 << 16;

}  // namespace

std::mt19937 blockRandom(uint64_t seed, uint64_t block) {
    // seed_seq keeps only 32 bits of each word, so both numbers are passed in halves.
    std::seed_seq words{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32), static_cast<uint32_t>(block),
                        static_cast<uint32_t>(block >> 32)};
    return std::mt19937(words);
}

RoundTally runStrategy(const Catalogue& catalogue, const HandStates& states, const Strategy& strategy,
                       const RunOptions& options, const std::function<void(int64_t)>& progress) {
    // Rounds up: 10,000,000 rounds make 153 blocks, the last with 38,528 rounds.
    const int64_t blocks = (options.rounds + kBlockRounds - 1) / kBlockRounds;
    std::atomic<int64_t> nextBlock{0}, played{0};
    std::mutex merging;
    std::condition_variable progressed;
    RoundTally total;

    auto work = [&] {
        RoundDriver driver(catalogue, states);
        RoundTally mine;
        for (int64_t block; (block = nextBlock++) < blocks;) {
            std::mt19937 random = blockRandom(options.seed, static_cast<uint64_t>(block));
            driver.shoe().load(catalogue.shoe);
            const int64_t rounds = std::min(kBlockRounds, options.rounds - block * kBlockRounds);
            for (int64_t round = 0; round < rounds; ++round) driver.playRound(strategy, random, mine);
            played += rounds;
            progressed.notify_one();
        }
        std::lock_guard<std::mutex> lock(merging);
        total.add(mine);
    };

    std::vector<std::thread> threads;
    for (int t = 0; t < std::max(1, options.threads); ++t) threads.emplace_back(work);
    if (progress) {
        std::mutex waiting;
        std::unique_lock<std::mutex> lock(waiting);
        while (played.load() < options.rounds) {
            progress(played.load());
            // Workers notify without holding this mutex, so a wake-up can be missed; the time
            // limit bounds the wait and paces the reports.
            progressed.wait_for(lock, std::chrono::milliseconds(200), [&] { return played.load() >= options.rounds; });
        }
        progress(played.load());
    }
    // The played count is complete before the last tallies are merged, so total may be read only
    // after the joins.
    for (std::thread& thread : threads) thread.join();
    return total;
}

}  // namespace fairness
