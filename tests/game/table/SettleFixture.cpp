/*
 * Plays a round to its end and records what settlement shows. A test opens a table, stakes and
 * deals, hands its moves to play and then calls finishRound, which steps frame by frame and fills
 * lists that share one index per banner. Counters holds the profile's totals, so a reading taken
 * before, plus the expected results, can be compared with one taken after.
 */
#include "game/table/SettleFixture.h"

#include <gtest/gtest.h>

#include "profile/UserData.h"
#include "table/CardGroup.h"
#include "table/CardManager.h"
#include "table/WorldGame.h"

namespace table_testing {

namespace {

std::string tally(const CardGroup* hand) {
    if (!hand) return "none";
    return std::to_string(hand->getNumberCard()) + "/" + std::to_string(hand->bestScore());
}

}  // namespace

Counters Counters::read(const std::string& city) {
    UserData* profile = UserData::share();
    Counters c;
    c.won = profile->getWonGlobal();
    c.lost = profile->getLostGlobal();
    c.pushed = profile->getPushedGlobal();
    c.wonHere = profile->getWonWithCity(city);
    c.lostHere = profile->getLostWithCity(city);
    c.pushedHere = profile->getPushedWithCity(city);
    c.wonForAskBuyCoin = profile->getNumWonForAskBuyCoin();
    return c;
}

// Returns a changed copy. A win moves three counters, a loss or a push two: plus(1, 0, 1) adds one
// to won, wonHere, wonForAskBuyCoin, pushed and pushedHere.
Counters Counters::plus(int wins, int losses, int pushes) const {
    Counters c = *this;
    c.won += wins;
    c.wonHere += wins;
    c.wonForAskBuyCoin += wins;
    c.lost += losses;
    c.lostHere += losses;
    c.pushed += pushes;
    c.pushedHere += pushes;
    return c;
}

bool Counters::operator==(const Counters& o) const {
    return won == o.won && lost == o.lost && pushed == o.pushed && wonHere == o.wonHere && lostHere == o.lostHere &&
           pushedHere == o.pushedHere && wonForAskBuyCoin == o.wonForAskBuyCoin;
}

WorldGame* SettleFixture::openFreshTable(int balance) {
    CardManager::share()->reset();
    return openTable({}, balance);
}

bool SettleFixture::mayAct() const {
    return shown("in_game_node/hit_btn") && table->canDistributeTheCard() && !isStandPending();
}

engine::Node* SettleFixture::resultNode() const { return find("result_node"); }

std::string SettleFixture::caption() const {
    std::string text = textOf("caption/lb_totals") + " | ";
    // A hidden reason leaves its place empty but keeps both separators, as in "19 vs 18 |  |
    // +$200".
    if (shown("caption/lb_reason")) text += textOf("caption/lb_reason");
    text += " | " + textOf("caption/lb_amount");
    if (shown("caption/x10_mark")) text += " x10";
    return text;
}

void SettleFixture::play(const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
        SCOPED_TRACE(move);
        if (move == "split" || move == "keep") {
            ASSERT_TRUE(stepUntil([this] { return shown("split_node/yes_btn") && table->canDistributeTheCard(); }));
            tap(move == "split" ? "split_node/yes_btn" : "split_node/no_btn");
        } else {
            // While the split offer is up it has to be answered with "split" or "keep" first, so
            // hit and stand wait until it has gone.
            ASSERT_TRUE(stepUntil([this] { return mayAct() && !shown("split_node/yes_btn"); }));
            tap(move == "hit" ? "in_game_node/hit_btn" : "in_game_node/stand_btn");
        }
        // Lets the tap take effect before the next move's condition is tested against the table.
        stepFrames(1);
    }
}

bool SettleFixture::finishRound(double seconds) {
    results.clear();
    settledHands.clear();
    resultFrames.clear();
    captions.clear();
    balancesShown.clear();
    size_t shownBefore = 0;
    const int frames = static_cast<int>(seconds * 60.0);
    for (int frame = 0; frame < frames; ++frame) {
        if (!isPlaying()) return true;
        stepFrames(1);
        engine::Node* holder = resultNode();
        const size_t showing = holder ? holder->getChildrenCount() : 0;
        // A new banner shows as a rise in the number of children, and the newest child is the
        // last.
        if (showing > shownBefore) {
            results.push_back(holder->getChildren().back()->getName());
            // The list's size before the push is the index of the hand, so the second banner is
            // paired with the second hand.
            settledHands.push_back(tally(playerHand(static_cast<size_t>(settledHands.size()))) + " " + tally(dealerHand()));
            resultFrames.push_back(frame + 1);
            captions.push_back(caption());
            balancesShown.emplace_back();
        }
        // Overwritten on each frame while a banner is up, so the entry ends with the reading of
        // the last such frame.
        if (showing > 0 && !balancesShown.empty()) balancesShown.back() = textOf("table_balance/table_balance_text");
        shownBefore = showing;
    }
    return !isPlaying();
}

}  // namespace table_testing
