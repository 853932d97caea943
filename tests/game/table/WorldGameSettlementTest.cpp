#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "game/table/SettleFixture.h"
#include "profile/SaveXml.h"
#include "profile/UserData.h"
#include "support/SaveKeys.h"
#include "table/Money.h"
#include "table/WorldGame.h"

namespace {

using table_testing::Counters;
using table_testing::SettleFixture;

constexpr int kStartBalance = 5000;
constexpr int kStake = 100;

struct RoundCase {
    const char* what;
    std::vector<std::string> shoe;  // player, dealer, player, dealer, then every later card in turn
    std::vector<std::string> moves;
    const char* result;   // the banner shown
    const char* hands;    // the player's and the dealer's "cards/best" as settled
    const char* caption;  // "totals | reason | amount" beneath the banner
};

// Totals of 16 and 17 are kept away from the dealer: its decision there is a die roll.
const RoundCase kRoundCases[] = {
    {"20 against 20 pushes",
     {"10_heart", "Q_heart", "K_heart", "J_heart"},
     {"keep", "stand"},
     "pushed",
     "2/20 2/20",
     "20 vs 20 |  | $100 back"},
    {"both bust push",
     {"10_heart", "10_spade", "6_heart", "5_spade", "7_heart", "9_spade"},
     {"hit"},
     "pushed",
     "3/23 3/24",
     "23 vs 24 | BOTH BUST | $100 back"},
    {"a five-card 19 beats a three-card 21",
     {"2_heart", "10_spade", "3_heart", "4_spade", "4_heart", "5_heart", "5_club", "7_spade"},
     {"hit", "hit", "hit"},
     "win",
     "5/19 3/21",
     "19 vs 21 | 5 CARDS | +$200"},
    {"five cards each up to 21 push",
     {"2_heart", "2_spade", "3_heart", "3_spade", "2_club", "3_club", "4_heart", "2_diamond", "3_diamond", "4_spade"},
     {"hit", "hit", "hit"},
     "pushed",
     "5/14 5/14",
     "14 vs 14 | 5 CARDS | $100 back"},
    {"a dealer five-card hand beats 19",
     {"10_heart", "2_spade", "9_heart", "3_spade", "2_diamond", "3_diamond", "4_spade"},
     {"stand"},
     "lost",
     "2/19 5/14",
     "19 vs 14 | DEALER 5 CARDS | -$100"},
    {"a two-card 21 each pushes at once",
     {"A_heart", "A_spade", "K_heart", "Q_spade"},
     {},
     "pushed",
     "2/21 2/21",
     "21 vs 21 | BOTH BLACKJACK | $100 back"},
    {"a two-card 21 against a dealer's 20 wins at once",
     {"A_heart", "10_spade", "K_heart", "Q_spade"},
     {},
     "win",
     "2/21 2/20",
     "21 vs 20 | BLACKJACK | +$200"},
    {"a dealer two-card 21 beats 20 at once",
     {"10_heart", "A_spade", "K_heart", "Q_spade"},
     {},
     "lost",
     "2/20 2/21",
     "20 vs 21 | DEALER BLACKJACK | -$100"},
    {"the higher total wins",
     {"10_heart", "10_spade", "9_heart", "8_spade"},
     {"stand"},
     "win",
     "2/19 2/18",
     "19 vs 18 |  | +$200"},
    {"the dealer's bust pays",
     {"10_heart", "10_spade", "8_heart", "4_spade", "9_spade"},
     {"stand"},
     "win",
     "2/18 3/23",
     "18 vs 23 | DEALER BUSTS | +$200"},
    {"the lower total loses",
     {"10_heart", "10_spade", "8_heart", "9_spade"},
     {"stand"},
     "lost",
     "2/18 2/19",
     "18 vs 19 |  | -$100"},
    {"the player's bust loses",
     {"10_heart", "10_spade", "6_heart", "9_spade", "K_heart"},
     {"hit"},
     "lost",
     "3/26 2/19",
     "26 vs 19 | BUST | -$100"},
};

int payoutOf(const std::string& result) { return result == "win" ? 2 * kStake : result == "pushed" ? kStake : 0; }

class WorldGameSettlementTest : public SettleFixture {};

// Each round: the stake leaves the balance at the first chip, the result pays by the decision
// table, and the reset takes the same stake again; every counter moves by the result.
TEST_F(WorldGameSettlementTest, EveryRuleSettlesAStackedRoundAndCountsIt) {
    for (const RoundCase& c : kRoundCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openFreshTable(kStartBalance), nullptr);
        const Counters before = Counters::read("test_city");
        stackShoe(c.shoe);
        ASSERT_TRUE(stakeAndDeal({kStake}));
        play(c.moves);
        ASSERT_TRUE(finishRound());

        EXPECT_EQ(results, std::vector<std::string>{c.result});
        EXPECT_EQ(settledHands, std::vector<std::string>{c.hands});
        EXPECT_EQ(captions, std::vector<std::string>{c.caption});
        const std::string result = c.result;
        // The felt's readout has counted the payout in before the result leaves.
        EXPECT_EQ(balancesShown, std::vector<std::string>{convertToMoney(kStartBalance - kStake + payoutOf(result))});
        EXPECT_EQ(balance(), kStartBalance - kStake + payoutOf(result) - kStake);
        EXPECT_EQ(savedBalance(), balance());
        EXPECT_EQ(table->getBet(), kStake);
        EXPECT_EQ(SaveXml::getInstance()->getStringForKey(save_keys::TABLE_STAKE), "100");
        EXPECT_TRUE(Counters::read("test_city") == before.plus(result == "win", result == "lost", result == "pushed"));
        // The counters reached the file with the reset's save.
        EXPECT_EQ(SaveXml::getInstance()->getIntegerForKey(save_keys::WON, 0), UserData::share()->getWonGlobal());
    }
}

// While a payout counts in, the felt's balance reads as money every frame, as it does at rest:
// 4,900 climbs to 5,100 through the thousands without losing its comma.
TEST_F(WorldGameSettlementTest, TheFeltsBalanceCountsThePayoutInAsMoney) {
    const RoundCase& win = *std::find_if(std::begin(kRoundCases), std::end(kRoundCases),
                                         [](const RoundCase& c) { return c.result == std::string("win"); });
    ASSERT_NE(openFreshTable(kStartBalance), nullptr);
    stackShoe(win.shoe);
    ASSERT_TRUE(stakeAndDeal({kStake}));
    play(win.moves);
    ASSERT_TRUE(stepUntil([this] { return resultNode()->getChildrenCount() > 0; }, 20.0));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 40; ++frame) {
        shown.push_back(textOf("table_balance/table_balance_text"));
        stepFrames(1);
    }
    int previous = 0;
    for (const std::string& text : shown) {
        std::string digits = text;
        digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
        const int amount = std::stoi(digits);
        EXPECT_EQ(text, convertToMoney(amount));
        EXPECT_GE(amount, previous) << "it only counts up";
        previous = amount;
    }
    EXPECT_EQ(shown.front(), "4,900");
    EXPECT_EQ(shown.back(), "5,100");
}

// A round waits for the disk once, at its settlement: the deal and the next round's stake are
// saved without a sync and leave the last good copy alone, so the copy, written once a round,
// holds the payout and the counters with no stake on the table.
TEST_F(WorldGameSettlementTest, ARoundKeepsOneSaveOnDiskItsSettlement) {
    std::vector<std::string> written;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const char* result : {"win", "lost", "pushed"}) {
        SCOPED_TRACE(result);
        const RoundCase& round = *std::find_if(std::begin(kRoundCases), std::end(kRoundCases),
                                               [result](const RoundCase& c) { return c.result == std::string(result); });
        ASSERT_NE(openFreshTable(kStartBalance), nullptr);
        stackShoe(round.shoe);
        tap("chips_node/chip_" + std::to_string(kStake));
        written.clear();
        files->setWriteListener([&written](const std::string& path) { written.push_back(path); });
        ASSERT_TRUE(stakeAndDeal({}));
        play(round.moves);
        ASSERT_TRUE(finishRound());
        files->setWriteListener(nullptr);

        const std::string save = SaveXml::getXMLFilePath();
        const std::string copy = save + ".last-good";
        EXPECT_EQ(written, (std::vector<std::string>{save, copy, save, save})) << "deal, settlement, next stake";
        const std::string copyText = files->getStringFromFile(copy);
        auto holds = [&copyText](const std::string& key, int value) {
            return copyText.find("<" + key + ">" + std::to_string(value) + "</" + key + ">") != std::string::npos;
        };
        EXPECT_TRUE(holds(save_keys::CHIPS, kStartBalance - kStake + payoutOf(result))) << copyText;
        EXPECT_TRUE(holds(save_keys::TABLE_STAKE, 0)) << copyText;
        UserData* profile = UserData::share();
        const int counted = result == std::string("win")    ? profile->getWonWithCity("test_city")
                            : result == std::string("lost") ? profile->getLostWithCity("test_city")
                                                            : profile->getPushedWithCity("test_city");
        const char* counter = result == std::string("win")    ? save_keys::WON
                              : result == std::string("lost") ? save_keys::LOST
                                                              : save_keys::PUSHED;
        EXPECT_TRUE(holds(save_keys::atCasino(counter, "test_city"), counted)) << copyText;
    }
}

}  // namespace
