#include "table/TableRules.h"

#include <algorithm>
#include <random>

#include "engine/base/Random.h"

namespace TableRules {

std::vector<int> candidateTotals(const std::vector<std::vector<int>>& countedValues, size_t handSize) {
    std::vector<int> totals{0};
    for (const std::vector<int>& values : countedValues) {
        if (values.empty()) continue;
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
    bool dealerTwoCard21 = dealerCards == 2 && dealerBest > BLACKJACK - 1;
    bool playerTwoCard21 = playerHands == 1 && playerCards == 2 && playerBest > BLACKJACK - 1;
    return dealerTwoCard21 || playerTwoCard21;
}

bool dealerStandsOnRoll(int best, int cardCount, int roll) {
    return cardCount == MAX_CARDS || best > 17 || (best == 17 && roll == 1) || (best == 16 && roll == 2);
}

int rollDealerDie(std::mt19937& random) { return std::uniform_int_distribution<int>(0, 5)(random); }

bool dealerStands(int best, int cardCount) {
    return dealerStandsOnRoll(best, cardCount, rollDealerDie(engine::randomEngine()));
}

ChipRefusal checkChip(int bet, int chipValue, int maxBet, int balance) {
    if (bet + chipValue > maxBet) return ChipRefusal::OverMaximum;
    if (balance < chipValue) return ChipRefusal::ShortOfChips;
    return ChipRefusal::None;
}

DealRefusal checkDeal(int bet, int minBet, int maxBet) {
    if (bet > maxBet) return DealRefusal::AboveMaximum;
    if (bet == 0 || bet < minBet) return DealRefusal::BelowMinimum;
    return DealRefusal::None;
}

int nextMaxChip(const std::vector<int>& ascendingValues, int bet, int maxBet, int total, int current) {
    int chosen = current;
    for (int value : ascendingValues) {
        if (bet + value > maxBet || bet + value > total) break;
        chosen = value;
    }
    return chosen;
}

}  // namespace TableRules

// ---- Settlement ----

namespace TableRules {

int settlementRule(const HandTally& mine, const HandTally& host) {
    const bool myFiveCards = mine.count == MAX_CARDS && mine.best <= BLACKJACK;
    const bool hostFiveCards = host.count == MAX_CARDS && host.best <= BLACKJACK;
    const bool myTwoCard21 = mine.count == 2 && mine.best == BLACKJACK;
    const bool hostTwoCard21 = host.count == 2 && host.best == BLACKJACK;

    if (myFiveCards && hostFiveCards) return 1;
    if (myFiveCards && host.count < MAX_CARDS) return 2;
    if (mine.count < MAX_CARDS && hostFiveCards) return 3;
    if (myTwoCard21 && hostTwoCard21) return 4;
    if (myTwoCard21 && host.count > 2) return 5;
    if (mine.count > 2 && hostTwoCard21) return 6;
    if (mine.best <= BLACKJACK && (mine.best > host.best || host.best > BLACKJACK)) return 7;
    if (host.best <= BLACKJACK && (host.best > mine.best || mine.best > BLACKJACK)) return 8;
    return 9;
}

HandResult ruleResult(int rule) {
    switch (rule) {
        case 2: case 5: case 7: return HandResult::Win;
        case 3: case 6: case 8: return HandResult::Loss;
        default: return HandResult::Push;
    }
}

HandResult settleHand(const HandTally& mine, const HandTally& host) { return ruleResult(settlementRule(mine, host)); }

int settlementPayout(HandResult result, int bet, bool usingX10) {
    switch (result) {
        case HandResult::Win: return bet * (usingX10 ? 20 : 2);
        case HandResult::Push: return bet;
        case HandResult::Loss: return 0;
    }
    return 0;
}

int nextRoundStake(int balance, int bet) { return balance < bet ? 0 : bet; }

}  // namespace TableRules
