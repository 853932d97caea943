/*
 * Settles a hand by finding the first rule that fits, mapping its number to a result and turning
 * that result into chips. Nothing here keeps state, so equal tallies give equal answers. The order
 * of the rules matters, because later ones rely on earlier ones having failed.
 */
#include "table/TableSettlement.h"

namespace TableRules {

int settlementRule(const HandTally& mine, const HandTally& host) {
    const bool myFiveCards = mine.count == MAX_CARDS && mine.best <= BLACKJACK;
    const bool hostFiveCards = host.count == MAX_CARDS && host.best <= BLACKJACK;
    const bool myTwoCard21 = mine.count == FIRST_DEAL_CARDS && mine.best == BLACKJACK;
    const bool hostTwoCard21 = host.count == FIRST_DEAL_CARDS && host.best == BLACKJACK;

    if (myFiveCards && hostFiveCards) return 1;
    // Tried before the two-card rules, so five cards totalling 15 beat a dealer's two-card 21
    // instead of losing by rule 6. Against a bust five-card dealer hand the decision falls through
    // to rule 7.
    if (myFiveCards && host.count < MAX_CARDS) return 2;
    if (mine.count < MAX_CARDS && hostFiveCards) return 3;
    if (myTwoCard21 && hostTwoCard21) return 4;
    // Totals alone would push a two-card 21 against three cards making 21.
    if (myTwoCard21 && host.count > FIRST_DEAL_CARDS) return 5;
    if (mine.count > FIRST_DEAL_CARDS && hostTwoCard21) return 6;
    if (mine.best <= BLACKJACK && (mine.best > host.best || host.best > BLACKJACK)) return 7;
    if (host.best <= BLACKJACK && (host.best > mine.best || mine.best > BLACKJACK)) return 8;
    return 9;
}

HandResult ruleResult(int rule) {
    switch (rule) {
        case 2:
        case 5:
        case 7: return HandResult::Win;
        case 3:
        case 6:
        case 8: return HandResult::Loss;
        // Rules 1, 4 and 9 push, as does any number outside 1 to 9.
        default: return HandResult::Push;
    }
}

HandResult settleHand(const HandTally& mine, const HandTally& host) { return ruleResult(settlementRule(mine, host)); }

int settlementPayout(HandResult result, int bet, bool usingX10) {
    switch (result) {
        case HandResult::Win: return bet * (usingX10 ? VIDEO_BONUS_WIN_MULTIPLIER : WIN_MULTIPLIER);
        case HandResult::Push: return bet;
        case HandResult::Loss: return 0;
    }
    return 0;
}

// All or nothing: with 40 left, a stake of 50 becomes 0, not 40.
int nextRoundStake(int balance, int bet) { return balance < bet ? 0 : bet; }

}  // namespace TableRules
