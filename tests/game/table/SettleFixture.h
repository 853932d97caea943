#pragma once

#include <string>
#include <vector>

#include "game/table/TableFixture.h"

namespace table_testing {

// The player's profile counters that settlement moves.
struct Counters {
    int won = 0, lost = 0, pushed = 0;
    int wonHere = 0, lostHere = 0, pushedHere = 0;
    int wonForAskBuyCoin = 0;
    static Counters read(const std::string& city);
    Counters plus(int wins, int losses, int pushes) const;
    bool operator==(const Counters& other) const;
};

// A table round played to its end: the player's moves are given in order, each made as soon as
// the player may act, and the results are recorded as their banners appear.
class SettleFixture : public TableFixture {
protected:
    // A table of the default casino over a full shoe, whatever the last table left dealt.
    WorldGame* openFreshTable(int balance);
    // Moves: "hit", "stand", "split" (yes to the offer), "keep" (no to the offer).
    // Fails the test when a move never becomes possible.
    void play(const std::vector<std::string>& moves);
    // Steps until the round has reset, recording each banner ("win", "lost", "pushed") as it
    // appears; false when the round does not end within `seconds`.
    bool finishRound(double seconds = 60.0);
    // Whether the player may act now: turn controls shown, every card at rest, no stand pending.
    bool mayAct() const;
    engine::Node* resultNode() const;
    // The caption of the result shown, as `captions` records it.
    std::string caption() const;

    std::vector<std::string> results;
    // For each banner: "cards/best" of the hand settled and of the dealer, e.g. "5/19 3/21".
    std::vector<std::string> settledHands;
    // The frame (counted from the fixture's start of finishRound) at which each banner appeared.
    std::vector<int> resultFrames;
    // For each banner, its caption as it appeared: "totals | reason | amount", e.g.
    // "18 vs 23 | DEALER BUSTS | +$200" ("x10" after the amount when the bonus paid).
    std::vector<std::string> captions;
    // For each banner, the balance the felt's readout showed on the banner's last frame.
    std::vector<std::string> balancesShown;
};

}  // namespace table_testing
