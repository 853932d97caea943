#pragma once

#include <string>

// How the table spaces out its interstitial ads. By default the reset after every round asks for
// one; the remote configuration can ask for fewer, with an integer "intersEveryRounds" of at
// least 1 in its custom JSON. Any other value (text, a fraction, 0, a negative number) is ignored.
namespace InterstitialPacing {

constexpr const char* ROUNDS_KEY = "intersEveryRounds";
constexpr int DEFAULT_ROUNDS = 1;

// The rounds from one interstitial to the next that this custom JSON text asks for.
int roundsBetween(const std::string& customJson);
// The same for the remote configuration in use.
int roundsBetween();

}  // namespace InterstitialPacing
