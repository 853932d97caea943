#pragma once

#include <string>
#include <vector>

#include "HandStates.h"
#include "RoundDriver.h"

namespace fairness {

// A figure with the half-width of its 95 % interval.
struct Interval {
    double value = 0.0;
    double margin = 0.0;
};

// The house edge (the player's loss as a share of what is at stake; negative when the player
// wins) per round, in stakes of the first hand, and per unit staked, splits included.
Interval edgePerRound(const RoundTally& tally);
Interval edgePerUnitStaked(const RoundTally& tally);
// A share k of n.
Interval share(int64_t k, int64_t n);

// The summary line of one strategy, exactly:
// "house edge (NAME): +X.XXX % ± Y.YYY % per round, +X.XXX % ± Y.YYY % per unit staked".
std::string summaryLine(const std::string& name, const RoundTally& tally);

// The chance that a chi-square statistic with `freedom` degrees of freedom is at least `statistic`.
double chiSquarePValue(double statistic, int freedom);

// How evenly the shoe deals each card at one of the first deal positions.
struct Uniformity {
    double chiSquare = 0.0;
    int freedom = 0;
    double pValue = 0.0;
    double lowestShare = 0.0, highestShare = 0.0;  // a card's share over its expected share
};
Uniformity uniformityAt(const Catalogue& catalogue, const RoundTally& tally, int position);

}  // namespace fairness
