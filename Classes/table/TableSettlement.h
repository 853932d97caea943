#pragma once

#include "table/TableRules.h"

// Settlement: how one hand ends against the dealer, what it pays, and the stake of the next round.
namespace TableRules {

// The outcome of one player hand against the dealer's hand.
enum class HandResult { Win, Loss, Push };

// A hand as settlement sees it: how many cards it holds and its best total with every card counted.
struct HandTally {
    int count = 0;
    int best = 0;
};

// Decides a hand by the first of the nine settlement rules that applies: a five-card hand up to 21
// beats anything but a dealer's five-card hand up to 21, a two-card 21 beats a dealer hand of three
// or more cards, then the higher total up to 21 wins, and equal totals or two busts push.
HandResult settleHand(const HandTally& mine, const HandTally& host);
// Which of the nine rules decides, 1 to 9 in the order they are tried, and the result it gives.
int settlementRule(const HandTally& mine, const HandTally& host);
HandResult ruleResult(int rule);

// A win returns the stake this many times over; with the video bonus, VIDEO_BONUS_WIN_MULTIPLIER times.
constexpr int WIN_MULTIPLIER = 2;
constexpr int VIDEO_BONUS_WIN_MULTIPLIER = 20;

// The chips a settled hand gives back to the balance. The stake left the balance when it was
// placed, so a win returns it doubled (twenty-fold with the video bonus), a push returns it, a loss
// returns nothing.
int settlementPayout(HandResult result, int bet, bool usingX10);

// The stake placed again after a round: the same stake while the balance covers it, else none.
int nextRoundStake(int balance, int bet);

}  // namespace TableRules
