/*
 * Checks how a finished hand is settled: which rule decides between the player's and the dealer's
 * cards, what is paid out, and what stake is placed again for the next round. The functions take
 * plain tallies and amounts, so no table is needed.
 */
#include <gtest/gtest.h>

#include "table/TableSettlement.h"

namespace {

using TableRules::HandResult;
using TableRules::HandTally;
using TableRules::nextRoundStake;
using TableRules::settleHand;
using TableRules::settlementPayout;

// A tally is the number of cards, then the total. `rule` is checked beside the result because
// several rules share one: 2, 5 and 7 are all wins.
struct SettlementCase {
    const char* what;
    HandTally mine;
    HandTally host;
    int rule;
    HandResult expected;
};

// One case per rule, in the rules' order, and the pairs where an earlier rule must win over a later one.
const SettlementCase kSettlementCases[] = {
    {"rule 1: five cards each, both up to 21", {5, 19}, {5, 21}, 1, HandResult::Push},
    {"rule 2: five-card 19 beats a three-card 21", {5, 19}, {3, 21}, 2, HandResult::Win},
    {"rule 2: five-card hand beats a two-card 21", {5, 20}, {2, 21}, 2, HandResult::Win},
    {"rule 3: a dealer five-card hand beats a two-card 21", {2, 21}, {5, 18}, 3, HandResult::Loss},
    {"rule 3: a dealer five-card hand beats a higher total", {3, 20}, {5, 17}, 3, HandResult::Loss},
    {"rule 4: two-card 21 each", {2, 21}, {2, 21}, 4, HandResult::Push},
    {"rule 5: two-card 21 beats a three-card 21", {2, 21}, {3, 21}, 5, HandResult::Win},
    {"rule 6: three-card 21 loses to a two-card 21", {3, 21}, {2, 21}, 6, HandResult::Loss},
    {"rule 7: higher total", {3, 20}, {2, 19}, 7, HandResult::Win},
    {"rule 7: dealer bust", {2, 12}, {4, 25}, 7, HandResult::Win},
    {"rule 8: lower total", {2, 18}, {3, 19}, 8, HandResult::Loss},
    {"rule 8: player bust", {3, 23}, {2, 17}, 8, HandResult::Loss},
    {"rule 9: equal totals", {2, 20}, {2, 20}, 9, HandResult::Push},
    {"rule 9: both bust", {3, 23}, {3, 25}, 9, HandResult::Push},
    {"a five-card bust is no five-card hand", {5, 24}, {3, 21}, 8, HandResult::Loss},
    {"a dealer five-card bust is no five-card hand", {5, 18}, {5, 26}, 7, HandResult::Win},
    {"a two-card 20 against a dealer two-card 21", {2, 20}, {2, 21}, 8, HandResult::Loss},
};

// The order shows where rules disagree: a five-card 19 against a three-card 21 would lose on
// totals, but rule 2 comes first and makes it a win.
TEST(TableSettlementTest, TheFirstRuleThatAppliesDecides) {
    for (const SettlementCase& c : kSettlementCases) {
        EXPECT_EQ(settleHand(c.mine, c.host), c.expected) << c.what;
        EXPECT_EQ(TableRules::settlementRule(c.mine, c.host), c.rule) << c.what;
    }
}

// The payout includes the stake. A win on 100 gives 200, or 2000 with the flag set; the flag
// changes neither a push nor a loss.
TEST(TableSettlementTest, PayoutsReturnTheStakeDoubledTwentyFoldOrAsItWas) {
    EXPECT_EQ(settlementPayout(HandResult::Win, 100, false), 200);
    EXPECT_EQ(settlementPayout(HandResult::Win, 100, true), 2000);
    EXPECT_EQ(settlementPayout(HandResult::Push, 100, false), 100);
    EXPECT_EQ(settlementPayout(HandResult::Push, 100, true), 100);
    EXPECT_EQ(settlementPayout(HandResult::Loss, 100, true), 0);
}

// The balance comes first, then the stake. With 300 left of a 500 stake nothing is placed, not a
// smaller stake, while a balance of exactly 500 is enough.
TEST(TableSettlementTest, TheStakeIsPlacedAgainOnlyWhileTheBalanceCoversIt) {
    EXPECT_EQ(nextRoundStake(300, 500), 0);
    EXPECT_EQ(nextRoundStake(800, 500), 500);
    EXPECT_EQ(nextRoundStake(500, 500), 500);
}

}  // namespace
