#include <gtest/gtest.h>

#include "E2eRun.h"
#include "support/SaveKeys.h"

// The game killed at the table and launched again: chips staked between rounds come back, a
// round that was dealt is forfeited.
namespace {

using e2e::E2eRun;

// Stakes 200 at the first casino's table; `then` follows, ending in the dump that kills the game.
std::string stakingScenario(const std::string& then) {
    return "until deal_btn 10\nwait 0.5\ntap chips_node/chip_100\nwait 0.3\ntap chips_node/chip_100\nwait 0.3\n" + then +
           "wait 5\nquit\n";
}

const char* const kRelaunch = "until deal_btn 10\nwait 0.5\ndump relaunched.json\nquit\n";

TEST(TableKillTest, ChipsStakedBeforeTheDealComeBackAfterAKill) {
    E2eRun run;
    run.seed(3).flags({"--table", "0"});
    run.startWithChips(5000);
    e2e::E2eOutcome killed = run.killWhenFileAppears("staked.json").launch(stakingScenario("dump staked.json\n"));
    ASSERT_TRUE(killed.killed && !killed.hung) << killed.out << killed.err;
    EXPECT_EQ(run.saved(save_keys::CHIPS), "4800");
    EXPECT_EQ(run.saved(save_keys::TABLE_STAKE), "200");

    e2e::E2eOutcome relaunched = run.launch(kRelaunch);
    ASSERT_TRUE(relaunched.exitedWith(0)) << relaunched.out << relaunched.err;
    EXPECT_EQ(run.saved(save_keys::CHIPS), "5000") << "the whole balance is back";
    EXPECT_EQ(run.saved(save_keys::TABLE_STAKE), "0");
}

TEST(TableKillTest, ARoundKilledAfterTheDealIsForfeited) {
    E2eRun run;
    run.seed(3).flags({"--table", "0"});
    run.startWithChips(5000);
    e2e::E2eOutcome killed =
        run.killWhenFileAppears("dealt.json").launch(stakingScenario("tap deal_btn\nuntil hit_btn 10\ndump dealt.json\n"));
    ASSERT_TRUE(killed.killed && !killed.hung) << killed.out << killed.err;
    EXPECT_EQ(run.saved(save_keys::TABLE_STAKE), "0") << "the deal put the stake into play";

    e2e::E2eOutcome relaunched = run.launch(kRelaunch);
    ASSERT_TRUE(relaunched.exitedWith(0)) << relaunched.out << relaunched.err;
    EXPECT_EQ(run.saved(save_keys::CHIPS), "4800") << "the balance as it was after the stake";
}

}  // namespace
