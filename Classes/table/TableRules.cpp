/*
 * The table's decisions as functions of their arguments, with no state of their own; only
 * dealerStands reaches outside, to the shared random generator. candidateTotals lists a hand's
 * totals in ascending order, bestTotal takes the last, and that number feeds the stand, early-end
 * and dealer rules.
 */
#include "table/TableRules.h"

#include <algorithm>
#include <random>

#include "engine/base/Random.h"

namespace TableRules {

std::vector<int> candidateTotals(const std::vector<std::vector<int>>& countedValues, size_t handSize) {
    std::vector<int> totals{0};
    for (const std::vector<int>& values : countedValues) {
        if (values.empty()) continue;
        // Up to three cards, every combination is summed: {1, 11} with {10} gives 11 and 21. In
        // longer hands only first values count, so one running total remains.
        if (handSize <= 3) {
            std::vector<int> sums;
            sums.reserve(values.size() * totals.size());
            for (int value : values) {
                for (int total : totals) sums.push_back(total + value);
            }
            totals.swap(sums);
        } else {
            totals.front() += values.front();
        }
    }
    std::sort(totals.begin(), totals.end());
    totals.erase(std::unique(totals.begin(), totals.end()), totals.end());
    // A lowest total of 21 or more is returned alone, so a bust hand still reports its total. Past
    // this line the lowest is at most 20, so the cut below never empties the list.
    if (totals.size() == 1 || totals.front() > BLACKJACK - 1) return {totals.front()};
    auto firstOver = std::upper_bound(totals.begin(), totals.end(), BLACKJACK);
    totals.erase(firstOver, totals.end());
    return totals;
}

int bestTotal(const std::vector<int>& totals) { return totals.empty() ? 0 : totals.back(); }

bool isPair(const std::vector<int>& firstValues, const std::vector<int>& secondValues) {
    return !firstValues.empty() && !secondValues.empty() && firstValues.front() == secondValues.front();
}

bool passesOnAutomatically(int best, int cardCount) { return best > BLACKJACK - 1 || cardCount == MAX_CARDS; }

bool mayStand(int best) { return best >= MIN_STAND_TOTAL; }

bool endsEarly(int dealerCards, int dealerBest, int playerHands, int playerCards, int playerBest) {
    bool dealerTwoCard21 = dealerCards == FIRST_DEAL_CARDS && dealerBest > BLACKJACK - 1;
    // With two hands after a split, a two-card 21 does not end the round.
    bool playerTwoCard21 = playerHands == 1 && playerCards == FIRST_DEAL_CARDS && playerBest > BLACKJACK - 1;
    return dealerTwoCard21 || playerTwoCard21;
}

bool dealerStandsOnRoll(int best, int cardCount, int roll) {
    return cardCount == MAX_CARDS || best > DEALER_STOP_TOTAL || (best == DEALER_STOP_TOTAL && roll == DEALER_STOP_ROLL) ||
           (best == DEALER_CHANCE_TOTAL && roll == DEALER_CHANCE_ROLL);
}

int rollDealerDie(std::mt19937& random) { return std::uniform_int_distribution<int>(0, DIE_FACES - 1)(random); }

bool dealerStands(int best, int cardCount) {
    // The die is rolled on every call, even when the total alone decides; skipping it would shift
    // the later draws of a seeded run.
    return dealerStandsOnRoll(best, cardCount, rollDealerDie(engine::randomEngine()));
}

ChipRefusal checkChip(int bet, int chipValue, int maxBet, int balance) {
    if (bet + chipValue > maxBet) return ChipRefusal::OverMaximum;
    // Here the balance has to cover the new chip alone, while nextMaxChip holds stake plus chip
    // against its total.
    if (balance < chipValue) return ChipRefusal::ShortOfChips;
    return ChipRefusal::None;
}

DealRefusal checkDeal(int bet, int minBet, int maxBet) {
    if (bet > maxBet) return DealRefusal::AboveMaximum;
    // A stake of 0 is refused even when the minimum is 0.
    if (bet == 0 || bet < minBet) return DealRefusal::BelowMinimum;
    return DealRefusal::None;
}

int nextMaxChip(const std::vector<int>& ascendingValues, int bet, int maxBet, int total, int current) {
    int chosen = current;
    for (int value : ascendingValues) {
        // Stopping at the first misfit relies on ascending values. With stake 300, maximum 1000,
        // total 900 and chips 100, 500, 1000, the choice is 500; if none fits, `current` stays.
        if (bet + value > maxBet || bet + value > total) break;
        chosen = value;
    }
    return chosen;
}

}  // namespace TableRules
