/*
 * Runs finished hands through makeResultCaption and compares the texts and the bonus mark with
 * what each row expects. A hand is given as its number of cards and its best total, so {5, 19} is
 * five cards worth 19.
 */
#include <gtest/gtest.h>

#include "table/ResultCaption.h"

namespace {

// Here x10 is the bonus passed in, not the mark expected back. With the stake of 500, a win reads
// as twice the stake, or twenty times with the bonus, a loss as the stake itself, and a push as
// the stake returned.
struct CaptionCase {
    const char* what;
    TableRules::HandTally mine;
    TableRules::HandTally host;
    bool x10;
    const char* totals;
    const char* reason;
    const char* amount;
};

// One case per settlement rule, the busts that decide rules 7 to 9, and the bonus; stake 500.
const CaptionCase kCaptionCases[] = {
    {"rule 1", {5, 19}, {5, 21}, false, "19 vs 21", "5 CARDS", "$500 back"},
    {"rule 2", {5, 19}, {3, 21}, false, "19 vs 21", "5 CARDS", "+$1,000"},
    {"rule 3", {2, 21}, {5, 18}, false, "21 vs 18", "DEALER 5 CARDS", "-$500"},
    {"rule 4", {2, 21}, {2, 21}, false, "21 vs 21", "BOTH BLACKJACK", "$500 back"},
    {"rule 5", {2, 21}, {3, 21}, false, "21 vs 21", "BLACKJACK", "+$1,000"},
    {"rule 6", {3, 21}, {2, 21}, false, "21 vs 21", "DEALER BLACKJACK", "-$500"},
    {"rule 7, higher total", {2, 19}, {2, 18}, false, "19 vs 18", "", "+$1,000"},
    {"rule 7, dealer bust", {2, 18}, {3, 23}, false, "18 vs 23", "DEALER BUSTS", "+$1,000"},
    {"rule 7, a two-card 21 against a two-card 20", {2, 21}, {2, 20}, false, "21 vs 20", "BLACKJACK", "+$1,000"},
    {"rule 8, a two-card 20 against the dealer's two-card 21",
     {2, 20},
     {2, 21},
     false,
     "20 vs 21",
     "DEALER BLACKJACK",
     "-$500"},
    {"rule 8, lower total", {2, 18}, {2, 19}, false, "18 vs 19", "", "-$500"},
    {"rule 8, player bust", {3, 26}, {2, 19}, false, "26 vs 19", "BUST", "-$500"},
    {"rule 9, equal totals", {2, 20}, {2, 20}, false, "20 vs 20", "", "$500 back"},
    {"rule 9, both bust", {3, 23}, {3, 24}, false, "23 vs 24", "BOTH BUST", "$500 back"},
    {"a win with the bonus pays twenty-fold", {2, 19}, {2, 18}, true, "19 vs 18", "", "+$10,000"},
    {"the bonus does not touch a loss", {2, 17}, {2, 19}, true, "17 vs 19", "", "-$500"},
};

TEST(ResultCaptionTest, SaysTheTotalsTheDecidingRuleAndTheAmount) {
    for (const CaptionCase& c : kCaptionCases) {
        SCOPED_TRACE(c.what);
        const ResultCaption caption = makeResultCaption(c.mine, c.host, 500, c.x10);
        EXPECT_EQ(caption.totals, c.totals);
        EXPECT_EQ(caption.reason, c.reason);
        EXPECT_EQ(caption.amount, c.amount);
        // The mark needs both the bonus and a win: the last row passes the bonus but loses, so its
        // caption must not carry it.
        EXPECT_EQ(caption.x10, c.x10 && caption.result == TableRules::HandResult::Win);
    }
}

}  // namespace
