/*
 * Checks the table's rules as plain functions of numbers: hand totals, pairs, the end of a turn or
 * round, the dealer's drawing, the limits on chips and deals, and the grouping of digits in money.
 * No scene or table is built. The tests that roll the dealer's die use the engine's shared
 * generator and seed it first, so every run sees the same rolls.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "table/Money.h"
#include "table/TableRules.h"

namespace {

using Values = std::vector<int>;
// The low value stands first, and the order matters: rules that look at a card's first value alone
// count this ace as 1.
const Values kAce{1, 11};

// `counted` holds the values of the cards that count and `handSize` the cards in the hand. They
// differ when a card lies face down.
struct TotalsCase {
    const char* hand;
    std::vector<Values> counted;
    size_t handSize;
    std::vector<int> totals;
};

class CandidateTotals : public ::testing::TestWithParam<TotalsCase> {};

// The totals must come in ascending order without duplicates. Three aces can make 3, 13, 23 or 33;
// the two over 21 go and {3, 13} stays.
TEST_P(CandidateTotals, FollowTheCountingRules) {
    const TotalsCase& c = GetParam();
    EXPECT_EQ(TableRules::candidateTotals(c.counted, c.handSize), c.totals) << c.hand;
}

// When every choice is over 21 the smallest is kept: 10 + 9 + 3 is 22 and 10 + 9 + 13 is 32, so
// the hand counts 22. From four cards on no choice is tried: {1, 11}, 2, 3, 4 gives 10 and {11,
// 1}, 2, 3, 4 gives 20.
INSTANTIATE_TEST_SUITE_P(
    Hands, CandidateTotals,
    ::testing::Values(TotalsCase{"no card", {}, 0, {0}}, TotalsCase{"ace + 6", {kAce, {6}}, 2, {7, 17}},
                      TotalsCase{"ace + 6 + 10: 27 is dropped", {kAce, {6}, {10}}, 3, {17}},
                      TotalsCase{"10 + 10 + 5: a bust keeps its one total", {{10}, {10}, {5}}, 3, {25}},
                      TotalsCase{"ace + ace: the duplicate 12 merges, 22 is dropped", {kAce, kAce}, 2, {2, 12}},
                      TotalsCase{"ace + 10", {kAce, {10}}, 2, {11, 21}},
                      TotalsCase{"three aces try every value", {kAce, kAce, kAce}, 3, {3, 13}},
                      TotalsCase{"four cards count first values only", {kAce, {2}, {3}, {4}}, 4, {10}},
                      TotalsCase{"four cards: an ace listed high first counts high", {{11, 1}, {2}, {3}, {4}}, 4, {20}},
                      TotalsCase{"a face-down card of a 3-card hand is left out", {kAce, {5}}, 3, {6, 16}},
                      TotalsCase{"the face-down card of a 4-card hand still makes it long", {kAce, {5}, {2}}, 4, {8}},
                      TotalsCase{"a bust with choices keeps its smallest total", {{10}, {9}, {3, 13}}, 3, {22}},
                      TotalsCase{"10 + 10 + ace: 31 is dropped", {{10}, {10}, kAce}, 3, {21}},
                      TotalsCase{"a card without values counts nothing", {{}, {9}}, 2, {9}}));

// candidateTotals lists totals in ascending order, so the last one is the highest the hand can
// use. An empty list gives 0.
TEST(TableRules, TheBestTotalIsTheLastCandidate) {
    EXPECT_EQ(TableRules::bestTotal({7, 17}), 17);
    EXPECT_EQ(TableRules::bestTotal({25}), 25);
    EXPECT_EQ(TableRules::bestTotal({}), 0);
}

// Only the first values are compared, so two aces listed as {11, 1} and {1, 11} are no pair.
TEST(TableRules, PairsCompareFirstValues) {
    EXPECT_TRUE(TableRules::isPair({10}, {10}));
    EXPECT_TRUE(TableRules::isPair(kAce, kAce));
    EXPECT_FALSE(TableRules::isPair({9}, {10}));
    EXPECT_FALSE(TableRules::isPair({11, 1}, kAce));
}

// A total of 21 or more, or a fifth card, ends the turn whatever else holds; 20 on four cards does
// not. Standing by choice starts at 16.
TEST(TableRules, TheTurnPassesOnAt21BustOrFiveCards) {
    EXPECT_FALSE(TableRules::passesOnAutomatically(20, 4));
    EXPECT_TRUE(TableRules::passesOnAutomatically(21, 3));
    EXPECT_TRUE(TableRules::passesOnAutomatically(24, 3));
    EXPECT_TRUE(TableRules::passesOnAutomatically(15, 5));
    EXPECT_FALSE(TableRules::mayStand(15));
    EXPECT_TRUE(TableRules::mayStand(16));
}

// The arguments are the dealer's cards and total, the number of hands, then the player's cards and
// total. With two hands in play a player's 21 no longer ends the round, while the dealer's still
// does.
TEST(TableRules, OnlyTwoCard21sEndTheRoundEarly) {
    EXPECT_TRUE(TableRules::endsEarly(2, 21, 1, 2, 15));
    EXPECT_TRUE(TableRules::endsEarly(2, 12, 1, 2, 21));
    EXPECT_FALSE(TableRules::endsEarly(3, 21, 1, 2, 15));
    EXPECT_FALSE(TableRules::endsEarly(2, 17, 1, 3, 21));
    EXPECT_FALSE(TableRules::endsEarly(2, 17, 2, 2, 21)) << "a split hand's 21 plays on";
    EXPECT_TRUE(TableRules::endsEarly(2, 21, 2, 2, 10)) << "the dealer's 21 ends split rounds too";
}

// The total and the card count settle most cases whatever the roll. Only 16 and 17 hang on it, and
// each stops on just one of the six rolls: 2 for 16, 1 for 17.
TEST(TableRules, TheDealerStopsByTotalCardsAndRoll) {
    for (int roll = 0; roll <= 5; ++roll) {
        EXPECT_FALSE(TableRules::dealerStandsOnRoll(15, 4, roll));
        EXPECT_TRUE(TableRules::dealerStandsOnRoll(18, 2, roll));
        EXPECT_TRUE(TableRules::dealerStandsOnRoll(12, 5, roll));
        EXPECT_TRUE(TableRules::dealerStandsOnRoll(25, 3, roll));
        EXPECT_EQ(TableRules::dealerStandsOnRoll(16, 3, roll), roll == 2);
        EXPECT_EQ(TableRules::dealerStandsOnRoll(17, 3, roll), roll == 1);
    }
}

// Drawing on 16 and 17 is a one-in-six chance of stopping: over 60,000 evaluations the share of
// draws is 5/6 with a standard deviation of 0.0015, so 0.006 is four of them.
TEST(TableRules, TheDealerDrawsFiveTimesInSixAt16And17) {
    // The fixed seed makes the sample the same in every run, so the tolerance cannot fail now and
    // then by chance.
    engine::seedRandom(7);
    constexpr int kEvaluations = 60000;
    for (int total : {16, 17}) {
        int draws = 0;
        for (int i = 0; i < kEvaluations; ++i) {
            if (!TableRules::dealerStands(total, 3)) ++draws;
        }
        double share = static_cast<double>(draws) / kEvaluations;
        // 5/6 of 60,000 is 50,000 draws, so between 49,640 and 50,360 pass.
        EXPECT_NEAR(share, 5.0 / 6.0, 0.006) << "at " << total;
    }
}

// The same seed replays the same numbers. Had dealerStands taken none from the generator, both
// reads would return the first number and be equal.
TEST(TableRules, TheDealerRollsTheSharedGeneratorAtEveryEvaluation) {
    engine::seedRandom(99);
    TableRules::dealerStands(12, 2);
    unsigned afterOne = engine::randomEngine()();
    engine::seedRandom(99);
    unsigned untouched = engine::randomEngine()();
    EXPECT_NE(afterOne, untouched) << "a total of 12 must roll all the same";
}

// The fairness driver rolls its own generator through the same die: the same seed gives the same rolls.
TEST(TableRules, TheDealerDieRollsAnyGeneratorAsTheTableRollsItsOwn) {
    // Both generators start from the same seed and give one roll per turn of the loop, so a roll
    // that took more numbers from one than from the other would put them out of step.
    engine::seedRandom(5);
    std::mt19937 own(5);
    for (int i = 0; i < 100; ++i) {
        const int roll = TableRules::rollDealerDie(own);
        ASSERT_GE(roll, 0);
        ASSERT_LE(roll, 5);
        ASSERT_EQ(TableRules::rollDealerDie(engine::randomEngine()), roll) << "roll " << i;
    }
}

// The arguments are the stake, the chip, the maximum and the balance. In the third case both
// refusals apply, as 900 + 500 is over 1000 and 500 is over 250, and the maximum is reported.
TEST(TableRules, ChipsAreRefusedOverTheMaximumFirstThenShortOfChips) {
    using R = TableRules::ChipRefusal;
    EXPECT_EQ(TableRules::checkChip(0, 500, 1000, 250), R::ShortOfChips);
    EXPECT_EQ(TableRules::checkChip(100, 100, 1000, 150), R::None);
    EXPECT_EQ(TableRules::checkChip(900, 500, 1000, 250), R::OverMaximum);
    EXPECT_EQ(TableRules::checkChip(900, 100, 1000, 100), R::None) << "exactly the maximum is allowed";
}

// Both limits are themselves allowed. A stake of 0 is refused even where the minimum is 0.
TEST(TableRules, DealsNeedAStakeWithinTheLimits) {
    using R = TableRules::DealRefusal;
    EXPECT_EQ(TableRules::checkDeal(0, 0, 1000), R::BelowMinimum);
    EXPECT_EQ(TableRules::checkDeal(40, 50, 1000), R::BelowMinimum);
    EXPECT_EQ(TableRules::checkDeal(50, 50, 1000), R::None);
    EXPECT_EQ(TableRules::checkDeal(1000, 50, 1000), R::None);
    EXPECT_EQ(TableRules::checkDeal(1100, 50, 1000), R::AboveMaximum);
}

// The fourth argument includes what is already staked: with 3000 down out of 3200 only 200 is
// left, so 100 is the largest chip that fits. The last argument is the chip to keep when none
// does.
TEST(TableRules, MaxTakesTheLargestChipThatStillFits) {
    const std::vector<int> chips{100, 500, 1000};
    EXPECT_EQ(TableRules::nextMaxChip(chips, 0, 5000, 3200, -1), 1000);
    EXPECT_EQ(TableRules::nextMaxChip(chips, 3000, 5000, 3200, 1000), 100);
    EXPECT_EQ(TableRules::nextMaxChip(chips, 3200, 5000, 3250, 100), 100) << "none fits: kept";
    EXPECT_EQ(TableRules::nextMaxChip({100, 250, 500}, 0, 400, 10000, -1), 250)
        << "the walk stops at the first chip over the maximum";
}

TEST(Money, GroupsDigitsByThreesFromTheRight) {
    EXPECT_EQ(convertToMoney(0), "0");
    EXPECT_EQ(convertToMoney(999), "999");
    EXPECT_EQ(convertToMoney(1000), "1,000");
    EXPECT_EQ(convertToMoney(100000), "100,000");
    EXPECT_EQ(convertToMoney(1234567), "1,234,567");
    EXPECT_EQ(convertToMoney(std::string("2500")), "2,500");
}

}  // namespace
