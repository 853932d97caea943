#pragma once

#include <string>

#include "table/TableSettlement.h"

// What a settled hand's result says beneath its banner: both totals, the reason when a special
// rule or a bust decided it, and what the hand paid or cost.
struct ResultCaption {
    // "19 vs 18": the player's best total, then the dealer's.
    std::string totals;
    // "BLACKJACK", "5 CARDS", "DEALER BLACKJACK", "DEALER 5 CARDS", "DEALER BUSTS", "BUST",
    // "BOTH BUST", "BOTH BLACKJACK"; empty when the higher total decided.
    std::string reason;
    // "+$1,000" on a win (the chips it brings back), "$500 back" on a push, "-$500" on a loss.
    std::string amount;
    TableRules::HandResult result = TableRules::HandResult::Push;
    // The video bonus multiplied the win.
    bool x10 = false;
};

ResultCaption makeResultCaption(const TableRules::HandTally& mine, const TableRules::HandTally& host, int bet,
                                bool usingX10);
