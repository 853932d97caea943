#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The process's random source for engine-level draws. Seeded once from the platform's random
// device unless a run asks for a fixed seed (reproducible runs and tests).
std::mt19937& randomEngine();
void seedRandom(uint32_t seed);

// A uniformly distributed integer in [min, max], both ends included.
int random(int min, int max);
// A uniformly distributed real in [min, max).
float random(float min, float max);

}  // namespace engine
