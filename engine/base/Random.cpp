/*
 * One Mersenne Twister, made on first use, feeds both random overloads, so each draw moves the
 * sequence on for the other.
 */
#include "engine/base/Random.h"

namespace engine {

std::mt19937& randomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void seedRandom(uint32_t seed) { randomEngine().seed(seed); }

// Needs min <= max.
int random(int min, int max) { return std::uniform_int_distribution<int>(min, max)(randomEngine()); }

float random(float min, float max) { return std::uniform_real_distribution<float>(min, max)(randomEngine()); }

}  // namespace engine
