#include "table/ResultCaption.h"

#include "table/Money.h"

namespace {

bool isTwoCard21(const TableRules::HandTally& hand) {
    return hand.count == TableRules::FIRST_DEAL_CARDS && hand.best == TableRules::BLACKJACK;
}

// The rule that decided, in the player's words. A two-card 21 that wins or loses on totals (against
// a two-card 20) still ended the round at once, so it is named too.
std::string reasonOf(int rule, const TableRules::HandTally& mine, const TableRules::HandTally& host) {
    const bool myBust = mine.best > TableRules::BLACKJACK;
    const bool hostBust = host.best > TableRules::BLACKJACK;
    switch (rule) {
        case 1:
        case 2: return "5 CARDS";
        case 3: return "DEALER 5 CARDS";
        // Two blackjacks push: naming only the player's would read as a win.
        case 4: return "BOTH BLACKJACK";
        case 5: return "BLACKJACK";
        case 6: return "DEALER BLACKJACK";
        case 7: return isTwoCard21(mine) ? "BLACKJACK" : hostBust ? "DEALER BUSTS" : "";
        case 8: return isTwoCard21(host) ? "DEALER BLACKJACK" : myBust ? "BUST" : "";
        default: return myBust && hostBust ? "BOTH BUST" : "";
    }
}

}  // namespace

ResultCaption makeResultCaption(const TableRules::HandTally& mine, const TableRules::HandTally& host, int bet,
                                bool usingX10) {
    ResultCaption caption;
    caption.totals = std::to_string(mine.best) + " vs " + std::to_string(host.best);
    caption.reason = reasonOf(TableRules::settlementRule(mine, host), mine, host);
    caption.result = TableRules::settleHand(mine, host);
    switch (caption.result) {
        case TableRules::HandResult::Win:
            caption.amount = "+$" + convertToMoney(TableRules::settlementPayout(caption.result, bet, usingX10));
            caption.x10 = usingX10;
            break;
        case TableRules::HandResult::Push: caption.amount = "$" + convertToMoney(bet) + " back"; break;
        case TableRules::HandResult::Loss: caption.amount = "-$" + convertToMoney(bet); break;
    }
    return caption;
}
