#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "HandStates.h"
#include "table/ShoeOrder.h"

namespace fairness {

// A fixed strategy: for every hand and dealer's up-card, whether to hit (else stand) and whether
// to answer a split offer yes. Indexed by hand state × value kinds + the up-card's value kind.
struct Strategy {
    std::string name;
    std::vector<uint8_t> hit;
    std::vector<uint8_t> split;

    // Hit below `standFrom`, stand from it; split every pair offered or none.
    static Strategy hitBelow(const HandStates& states, const std::string& name, int standFrom, bool splitPairs);
};

// What a run counted, in whole numbers so that runs add up exactly in any order. Money is in
// stakes: one stake per hand, a win pays back two, a push one, a loss none.
struct RoundTally {
    static constexpr int kDealPositions = 4;
    static constexpr int kTotals = 32;

    int64_t rounds = 0;
    int64_t net = 0, netSquares = 0;
    int64_t staked = 0, stakedSquares = 0, netTimesStaked = 0;
    int64_t hands = 0, offers = 0, splits = 0, resplits = 0, roundsWithSplit = 0;
    std::array<int64_t, 10> rules{};  // by settlement rule 1..9
    int64_t dealerAt16 = 0, dealerDrewAt16 = 0, dealerAt17 = 0, dealerDrewAt17 = 0;
    int64_t dealerTurns = 0, dealerFiveCards = 0;
    std::array<int64_t, kTotals> dealerFinal{};  // the dealer's best total when it stopped, 31 for 31 or more
    int64_t earlyDealer = 0, earlyPlayer = 0, earlyBoth = 0;
    // Draws that found the shoe used up and refilled it around the cards on the table.
    int64_t refills = 0;
    // The card number dealt at each of the first four draws of a round: [position × cards + card].
    std::vector<int64_t> positions;

    void add(const RoundTally& other);
};

// A round as it was played, for comparing it with the table's: each hand's cards in hand order
// (the table's order of hands), the dealer's cards, the player's moves in order ('P' split,
// 'K' a declined offer, 'H' hit, 'S' stand), and each hand's settlement rule and payout.
struct RoundLog {
    std::vector<std::vector<uint8_t>> hands;
    std::vector<uint8_t> dealer;
    std::string moves;
    std::vector<int> rules;
    std::vector<int> payouts;
    int net = 0;
};

// One round of the table's game without the table: the card manager's shoe order, its random
// numbers drawn in the table's order (each card, then the dealer's die at every decision), the
// table's scoring, its automatic stand, split offers and re-splits, the dealer's rule, the early
// end and the settlement rules, all through the table's own rule functions. The balance is taken
// to cover every split.
class RoundDriver {
public:
    RoundDriver(const Catalogue& catalogue, const HandStates& states);

    // Plays a round and counts it; returns its net in stakes.
    int playRound(const Strategy& strategy, std::mt19937& random, RoundTally& tally, RoundLog* log = nullptr);
    ShoeOrder<uint8_t>& shoe() { return _shoe; }

private:
    struct Hand {
        uint16_t state = HandStates::EMPTY;
        uint8_t count = 0;
        bool offerSpent = false;
        std::array<uint8_t, 5> cards{};
    };
    uint8_t draw(std::mt19937& random, RoundTally& tally);
    void dealTo(Hand& hand, std::mt19937& random, RoundTally& tally);
    void playHands(const Strategy& strategy, int upKind, std::mt19937& random, RoundTally& tally, RoundLog* log);
    void playDealer(std::mt19937& random, RoundTally& tally);

    const Catalogue& _catalogue;
    const HandStates& _states;
    ShoeOrder<uint8_t> _shoe;
    std::vector<Hand> _hands;
    Hand _dealer;
    int _drawsThisRound = 0;
};

}  // namespace fairness
