#include <gtest/gtest.h>

#include <cstdlib>

#include "E2eRun.h"
#include "support/SaveKeys.h"

// Whole rounds at the casinos' tables, most entered from the lobby as a player would, checked
// through the save file and the bridge log: a won and a lost round with their counters, the x10
// video bonus, the interstitial after a round, leaving with a stake, and a session killed with
// SIGKILL at the worst moments.
//
// The seeds are chosen for their cards: standing after the deal wins with kWinningSeed and loses
// with kLosingSeed; kAtlanticLosingSeed deals the dealer a two-card 21. A change to how the game draws cards may need new seeds (try a few with the
// scenario below and read the counters of the save file).
namespace {

using e2e::BridgeEntry;
using e2e::E2eRun;

constexpr uint32_t kWinningSeed = 4;
constexpr uint32_t kLosingSeed = 9;
constexpr uint32_t kAtlanticLosingSeed = 8;  // at the second casino's table, opened with --table 1
// Standing wins after a first visit to the table and a return through the lobby.
constexpr uint32_t kWinningAfterTheLobbySeed = 22;

// From the lobby to a stake of 100 on the first casino's table.
const std::string kToTheTableWithAStake =
    "until play_btn 10\n"
    "wait 0.5\n"
    "tap play_btn\n"
    "until deal_btn 10\n"
    "wait 0.5\n"
    "tap chips_node/chip_100\n"
    "wait 0.3\n";

// The deal, the player's stand, and the settlement with the interstitial after it.
const std::string kDealAndStand =
    "tap deal_btn\n"
    "until stand_btn 10\n"
    "wait 4\n"
    "tap stand_btn\n"
    "wait 8\n";

// The stake recorded on the table, 0 when none is.
int recordedStake(const E2eRun& run) { return std::atoi(run.saved(save_keys::TABLE_STAKE).c_str()); }

std::string counters(const E2eRun& run) {
    std::string text;
    for (const std::string& key :
         {std::string(save_keys::WON), std::string(save_keys::LOST), std::string(save_keys::PUSHED),
          save_keys::atCasino(save_keys::WON, "vegas"), save_keys::atCasino(save_keys::LOST, "vegas")})
        text += key + "=" + run.saved(key) + " ";
    return text;
}

// "dir name" of the ads' traffic after the first settlement's interstitial question.
std::vector<std::string> afterTheRound(const std::vector<BridgeEntry>& log) {
    std::vector<std::string> lines;
    bool settled = false;
    for (const BridgeEntry& entry : log) {
        if (entry.dir == "query" && entry.name == "isIntersReady" && entry.answer.asBool()) settled = true;
        if (settled && (entry.name.find("Inters") != std::string::npos || entry.name.find("interstitial") == 0))
            lines.push_back(entry.dir + " " + entry.name);
    }
    return lines;
}

TEST(TableTest, AWonAndALostRoundPayAndCountAndAnInterstitialFollowsEach) {
    E2eRun run;
    run.startWithChips(5000);
    run.seed(kWinningSeed);
    ASSERT_TRUE(run.launch(kToTheTableWithAStake + kDealAndStand + "quit\n").exitedWith(0));
    // 5000 - 100 + 200, and the same bet staked again for the next round.
    EXPECT_EQ(run.saved(save_keys::CHIPS), "5000");
    EXPECT_EQ(recordedStake(run), 100);
    EXPECT_EQ(counters(run), "ddddddddd=1 dddddddddd= ddddddddddd= dddddddddvegas=1 ddddddddddvegas= ");
    EXPECT_EQ(afterTheRound(run.bridgeLog()),
              (std::vector<std::string>{"query isIntersReady", "out showAdmobInters",
                                        "in interstitialDidDismissScreenComplete", "out loadAdmobInters"}));

    // The next start gives the stake back; this round is lost.
    run.seed(kLosingSeed);
    ASSERT_TRUE(run.launch(kToTheTableWithAStake + kDealAndStand + "quit\n").exitedWith(0));
    EXPECT_EQ(run.saved(save_keys::CHIPS), "4900");
    EXPECT_EQ(recordedStake(run), 100);
    EXPECT_EQ(counters(run), "ddddddddd=1 dddddddddd=1 ddddddddddd= dddddddddvegas=1 ddddddddddvegas=1 ");

    // A round lost at the second casino's table (the dealer's two-card 21 ends it at once) counts
    // for that casino alone.
    run.seed(kAtlanticLosingSeed).flags({"--table", "1"});
    ASSERT_TRUE(run.launch("until deal_btn 10\nwait 0.5\ntap chips_node/chip_100\nwait 0.3\ntap deal_btn\nwait 8\nquit\n")
                    .exitedWith(0));
    EXPECT_EQ(counters(run), "ddddddddd=1 dddddddddd=2 ddddddddddd= dddddddddvegas=1 ddddddddddvegas=1 ");
    EXPECT_EQ(run.saved(save_keys::atCasino(save_keys::LOST, "atlantic")), "1");
    EXPECT_EQ(run.saved(save_keys::atCasino(save_keys::WON, "atlantic")), "");
}

TEST(TableTest, TheX10VideoWatchedToTheEndPaysTwentyFoldAndASkippedOneNothingMore) {
    const struct {
        const char* video;
        const char* balance;
    } cases[] = {
        {"watch", "6800"},  // 5000 - 100 + 100 x 20, then the next stake
        {"skip", "5000"},   // 5000 - 100 + 100 x 2, then the next stake
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.video);
        E2eRun run;
        run.startWithChips(5000);
        run.seed(kWinningSeed).sandbox(std::string("video=") + c.video);
        const e2e::E2eOutcome outcome = run.launch(kToTheTableWithAStake + "tap btn_x10\nuntil sandbox_video 2\nwait 2\n" +
                                                   kDealAndStand + "quit\n");
        ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
        EXPECT_EQ(run.saved(save_keys::CHIPS), c.balance);
        EXPECT_EQ(run.saved(save_keys::WON), "1");
        EXPECT_NE(run.readFile("bridge-1.log").find(R"("vMap":{"action":"Ingame x10"})"), std::string::npos);
    }
}

// A bonus watched at a table and left there before a deal waits for the next table, across the
// lobby and across a restart, and the next winning round pays it.
TEST(TableTest, AWatchedX10KeptThroughTheLobbyPaysTheNextWinAndOutlastsTheGame) {
    E2eRun run;
    run.startWithChips(5000);
    run.seed(kWinningAfterTheLobbySeed);
    const std::string watch = "tap btn_x10\nuntil sandbox_video 2\nuntil usingx10 10\n";
    const e2e::E2eOutcome outcome = run.launch(kToTheTableWithAStake + watch +
                                               "tap menuBtn\nuntil play_btn 10\nwait 0.5\ntap play_btn\n"
                                               "until deal_btn 10\nuntil usingx10 2\nwait 0.5\n"
                                               "tap chips_node/chip_100\nwait 0.3\n" +
                                               kDealAndStand + "quit\n");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    // 5000 back from the first table, - 100 + 100 x 20, then the next stake.
    EXPECT_EQ(run.saved(save_keys::CHIPS), "6800");
    EXPECT_EQ(run.saved("table_x10"), "no");

    // Watched, and the game ends before the deal: the next start's table has it still.
    ASSERT_TRUE(run.launch(kToTheTableWithAStake + watch + "quit\n").exitedWith(0));
    EXPECT_EQ(run.saved("table_x10"), "yes");
    const e2e::E2eOutcome again = run.launch("until play_btn 10\nwait 0.5\ntap play_btn\nuntil usingx10 10\nquit\n");
    EXPECT_TRUE(again.exitedWith(0)) << again.err;
}

TEST(TableTest, WithoutAnInterstitialReadyTheRoundAsksForOne) {
    E2eRun run;
    run.startWithChips(5000);
    run.seed(kWinningSeed).sandbox("inters-ready=no");
    ASSERT_TRUE(run.launch(kToTheTableWithAStake + kDealAndStand + "quit\n").exitedWith(0));
    const auto log = run.bridgeLog();
    const auto sent = E2eRun::names(log, "out");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "showAdmobInters"), 0);
    EXPECT_GE(std::count(sent.begin(), sent.end(), "loadAdmobInters"), 2) << "the lobby's and the round's";
}

TEST(TableTest, LeavingTheTableWithAStakeTakesItBack) {
    E2eRun run;
    run.startWithChips(5000);
    run.seed(kWinningSeed);
    const e2e::E2eOutcome outcome = run.launch(kToTheTableWithAStake +
                                               "expect-text chips_text \"$ 4,900\"\n"
                                               "tap menuBtn\n"
                                               "until play_btn 10\n"
                                               "wait 1\n"
                                               "expect-text layer_menu/chips_text \"$ 5,000\"\n"
                                               "quit\n");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    EXPECT_EQ(run.saved(save_keys::CHIPS), "5000");
    EXPECT_EQ(recordedStake(run), 0);
}

TEST(TableTest, ASessionKilledMidRoundLosesOnlyTheDealtStakeAndOneKilledBetweenRoundsNothing) {
    const struct {
        const char* moment;
        std::string scenario;
        const char* balanceAfterRelaunch;
    } cases[] = {
        // The dealt round's stake is in play: it is gone, as the round was. A second after the deal
        // the cards are still being dealt whatever they are, so no early end has settled it yet.
        {"mid-round", kToTheTableWithAStake + "tap deal_btn\nwait 1\ndump killed.json\nwait 3600\n", "4900"},
        // A stake not yet dealt has left the saved balance, and comes back at the next start.
        {"between rounds", kToTheTableWithAStake + "dump killed.json\nwait 3600\n", "5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        E2eRun run;
        run.startWithChips(5000);
        run.seed(kWinningSeed).killWhenFileAppears("killed.json");
        const e2e::E2eOutcome killed = run.launch(c.scenario);
        ASSERT_TRUE(killed.killed);
        ASSERT_FALSE(killed.hung);
        EXPECT_EQ(run.saved(save_keys::CHIPS), "4900") << "the stake left the balance when it was placed";

        const e2e::E2eOutcome relaunched = run.launch("until play_btn 10\nwait 0.5\nquit\n");
        ASSERT_TRUE(relaunched.exitedWith(0)) << relaunched.err;
        EXPECT_EQ(run.saved(save_keys::CHIPS), c.balanceAfterRelaunch);
        EXPECT_EQ(recordedStake(run), 0);
    }
}

}  // namespace
