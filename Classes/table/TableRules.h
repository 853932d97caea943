#pragma once

#include <random>
#include <string>
#include <vector>

// The table's rules that need no scene: a hand's candidate totals, when a hand passes on by
// itself, the early end, the dealer's stop rule and the limits of betting. The hands and the
// round controller decide through these, and tests check them without building a table. How a
// settled hand ends and pays is in TableSettlement.h.
namespace TableRules {

constexpr int BLACKJACK = 21;
// A hand stops taking cards at this many.
constexpr int MAX_CARDS = 5;
// The lowest best total the player may stand on.
constexpr int MIN_STAND_TOTAL = 16;
// The cards of the first deal; two of them making 21 is a blackjack.
constexpr int FIRST_DEAL_CARDS = 2;

// The dealer's die: its faces are rolled as 0..DIE_FACES - 1.
constexpr int DIE_FACES = 6;
// Above this total the dealer always stops; at it, only on DEALER_STOP_ROLL.
constexpr int DEALER_STOP_TOTAL = 17;
constexpr int DEALER_STOP_ROLL = 1;
// At this total the dealer stops only on DEALER_CHANCE_ROLL.
constexpr int DEALER_CHANCE_TOTAL = 16;
constexpr int DEALER_CHANCE_ROLL = 2;

// The candidate totals of a hand of `handSize` cards from the values of the cards that count
// (in dealt order; each card's values in catalogue order). Hands of up to three cards try every
// value of every card; longer hands count each card's first value only. The result is ascending
// without duplicates: every total up to 21, or the smallest alone when it is above 20 or the
// only one. An empty hand totals [0].
std::vector<int> candidateTotals(const std::vector<std::vector<int>>& countedValues, size_t handSize);
// The last candidate, the one the table plays by; 0 for an empty list.
int bestTotal(const std::vector<int>& totals);

// Two cards make a pair when their first values agree.
bool isPair(const std::vector<int>& firstValues, const std::vector<int>& secondValues);
// 21, a bust or five cards pass the turn on without a stand.
bool passesOnAutomatically(int best, int cardCount);
bool mayStand(int best);
// A two-card 21 of the dealer, or of the player's only hand, ends the round at once.
bool endsEarly(int dealerCards, int dealerBest, int playerHands, int playerCards, int playerBest);

// The dealer's decision with its die roll r in 0..5: stop on five cards or above 17; at 17 stop
// on r = 1, at 16 on r = 2; draw otherwise (the constants above).
bool dealerStandsOnRoll(int best, int cardCount, int roll);
// The dealer's die: 0..5 from `random`, consumed exactly as the table consumes its generator.
int rollDealerDie(std::mt19937& random);
// The same, rolling the table's shared generator; it rolls at every evaluation, whatever the total.
bool dealerStands(int best, int cardCount);

// Why a chip cannot be staked, or None.
enum class ChipRefusal { None, OverMaximum, ShortOfChips };
ChipRefusal checkChip(int bet, int chipValue, int maxBet, int balance);
// Why a stake cannot be dealt, or None.
enum class DealRefusal { None, BelowMinimum, AboveMaximum };
DealRefusal checkDeal(int bet, int minBet, int maxBet);

// The chip that "max" places next: walking the values upwards, the last for which the stake
// stays within both the maximum and `total` (balance and stake together), stopping at the first
// that does not fit; `current` when none fits.
int nextMaxChip(const std::vector<int>& ascendingValues, int bet, int maxBet, int total, int current);

}  // namespace TableRules
