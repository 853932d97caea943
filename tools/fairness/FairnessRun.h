#pragma once

#include <cstdint>
#include <functional>

#include "HandStates.h"
#include "RoundDriver.h"

namespace fairness {

struct RunOptions {
    int64_t rounds = 10000000;
    uint64_t seed = 1;
    int threads = 1;
};

// Plays `options.rounds` rounds of one strategy on `options.threads` threads. The rounds are cut
// into blocks of a fixed size, each played from a full shoe with a generator seeded from the
// seed and the block's number, and the counts add up in whole numbers: the same seed gives the
// same figures whatever the number of threads. `progress` hears the rounds played so far, from
// the calling thread, a few times a second.
RoundTally runStrategy(const Catalogue& catalogue, const HandStates& states, const Strategy& strategy,
                       const RunOptions& options, const std::function<void(int64_t)>& progress = {});

// The generator of one block of rounds.
std::mt19937 blockRandom(uint64_t seed, uint64_t block);

}  // namespace fairness
