#pragma once

#include "HandStates.h"
#include "RoundDriver.h"

namespace fairness {

// The best fixed strategy the tool finds: for every hand and dealer's up-card, the move with the
// highest expected return, worked out exactly by dynamic programming over the table's own rules
// (the scoring, the automatic stand, split and re-split, the refused stand below 16, the
// dealer's random draw at 16 and 17, the five-card and two-card-21 rules) for a shoe whose every
// draw has the catalogue's proportions. The real one-deck shoe then measures it by simulation.
struct BestStrategy {
    Strategy strategy;
    // The house edge per round that the model gives for it (a negative edge: the player wins).
    double modelEdge = 0.0;
};

BestStrategy findBestStrategy(const Catalogue& catalogue, const HandStates& states);

}  // namespace fairness
