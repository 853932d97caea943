#include <gtest/gtest.h>

#include "E2eRun.h"
#include "support/SaveKeys.h"

// A round at the first casino's table, played through the real binary as a player would: chips
// tapped into a stake, a deal, a hit and a stand, with the balance checked on screen and in the
// save file.
namespace {

using e2e::E2eRun;

constexpr const char* kBalanceKey = save_keys::CHIPS;

// The text of the first node called `name` below the first node called `parent`.
std::string textIn(const engine::Value& dump, const std::string& parent, const std::string& name) {
    const engine::ValueMap* holder = E2eRun::findNode(dump, parent);
    if (!holder) return "<no " + parent + ">";
    const engine::Value below(*holder);
    const engine::ValueMap* node = E2eRun::findNode(below, name);
    if (!node) return "<no " + name + ">";
    auto text = node->find("text");
    return text == node->end() ? "<no text>" : text->second.asString();
}

bool isVisible(const engine::Value& dump, const std::string& name) {
    const engine::ValueMap* node = E2eRun::findNode(dump, name);
    if (!node) return false;
    auto visible = node->find("visible");
    return visible != node->end() && visible->second.asBool();
}

TEST(TableRoundTest, StakeDealHitAndStandByTappingTheTable) {
    E2eRun run;
    run.seed(1).flags({"--table", "0"});
    run.startWithChips(5000);
    e2e::E2eOutcome outcome = run.launch(R"(# the table slides in
until deal_btn 10
wait 0.5
tap chips_node/chip_100
wait 0.3
tap chips_node/chip_25
wait 0.3
tap chips_node/chip_25
wait 0.3
expect-text betNode/lb_bet "BET : $150"
expect-text chips_text "$ 4,850"
dump staked.json
tap deal_btn
until hit_btn 10
# four cards of 0.8 s each and the up-card's reveal
wait 4
dump dealt.json
tap hit_btn
wait 1.5
tap stand_btn
wait 0.5
dump stood.json
quit
)");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.out << outcome.err;

    engine::Value staked = run.dump("staked.json");
    EXPECT_EQ(textIn(staked, "wooden_part", "chips_text"), "$ 4,850");
    EXPECT_TRUE(isVisible(staked, "deal_btn"));

    engine::Value dealt = run.dump("dealt.json");
    EXPECT_FALSE(isVisible(dealt, "betNode")) << "the stake moved onto the hand";
    EXPECT_FALSE(isVisible(dealt, "start_game_node"));
    EXPECT_EQ(textIn(dealt, "bet_node", "lb_bet"), "BET : $150") << "the hand carries the stake";
    EXPECT_TRUE(isVisible(dealt, "in_game_node"));

    engine::Value stood = run.dump("stood.json");
    // Below 16 the stand is refused with its message; otherwise (or after a bust or 21, which
    // stand by themselves) the turn has passed to the dealer.
    EXPECT_EQ(isVisible(stood, "in_game_node"), isVisible(stood, "chua_du_diem_node"));
    EXPECT_EQ(run.saved(kBalanceKey), "4850") << "the stake left the saved balance";
}

}  // namespace
