/*
 * Drives the real game through text scenarios and then judges the finished run from outside, by
 * its node dumps, its bridge log and its save file. The seed and the starting chips are set before
 * the launch, and a clean exit is asserted before any result is read. The log tells which casinos
 * PLAY really opened, so a tap that was swallowed or doubled shows up as a missing or repeated
 * name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "E2eRun.h"
#include "support/SaveKeys.h"

// The lobby played as a player would: swiping through the casinos, PLAY pressed in a hurry, and
// the out-of-chips offer at the top casino.
namespace {

using e2e::E2eRun;

// With chips, this seed's lobby draws no welcome pack.
constexpr uint32_t kNoOfferSeed = 4;
// The PLAY button of the page in the middle of the lobby.
const char* kPlayHere = "touch 640 150\n";
// A drag of 700 to the left turns one page; the wait lets that page settle before the next
// gesture.
const char* kSwipeLeft = "swipe 1000 400 300 400 0.3\nwait 0.8\n";

// The casinos that PLAY opened, in order, from the "Play World" events.
std::vector<std::string> casinosPlayed(const E2eRun& run) {
    std::vector<std::string> names;
    for (const e2e::BridgeEntry& entry : run.bridgeLog()) {
        // Log events whose parameters are not a map are passed over here, before anything reads
        // them as one.
        if (entry.name != "logEvent" || entry.params.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& params = entry.params.asValueMap();
        auto event = params.find("eventName");
        auto values = params.find("vMap");
        if (event == params.end() || event->second.asString() != "Play World" || values == params.end()) continue;
        names.push_back(values->second.asValueMap().at("name").asString());
    }
    return names;
}

// False covers a hidden node, a node without a "visible" entry and a name absent from the dump
// alike.
bool shownIn(const engine::Value& dump, const char* name) {
    const engine::ValueMap* node = E2eRun::findNode(dump, name);
    return node && node->count("visible") && node->at("visible").asBool();
}

// The balance has to be large enough for the top casino: with 2,500 chips the same PLAY brings the
// out-of-chips offer instead of the table.
TEST(LobbyTest, SwipesToTheLastCasinoHideTheRightArrowAndTheTableReturnsThere) {
    E2eRun run;
    run.seed(kNoOfferSeed);
    run.startWithChips(2000000);
    std::string scenario = "until play_btn 10\nwait 1\n";
    // Five turns from page 0 end on page 5, the index the save must hold at the end.
    for (int page = 0; page < 5; ++page) scenario += kSwipeLeft;
    scenario += "dump last.json\n" + std::string(kPlayHere) +
                "until deal_btn 10\nwait 0.5\ntap menuBtn\nuntil play_btn 10\nwait 1\ndump back.json\n" + kPlayHere +
                "until deal_btn 10\nquit\n";
    const e2e::E2eOutcome outcome = run.launch(scenario);
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    EXPECT_FALSE(shownIn(run.dump("last.json"), "right_btn"));
    EXPECT_TRUE(shownIn(run.dump("last.json"), "left_btn"));
    EXPECT_FALSE(shownIn(run.dump("back.json"), "right_btn"));
    // The second "Dubai" comes from PLAY pressed after the menu button, with no swipe between, so
    // the lobby reopened on that page.
    EXPECT_EQ(casinosPlayed(run), (std::vector<std::string>{"Dubai", "Dubai"}));
    EXPECT_EQ(run.saved(save_keys::MENU_PAGE_INDEX), "5");
}

TEST(LobbyTest, PlayAndMenuTappedThreeTimesInAHurryEachActOnce) {
    E2eRun run;
    run.seed(kNoOfferSeed);
    run.startWithChips(5000);
    const e2e::E2eOutcome outcome = run.launch(
        "until play_btn 10\nwait 1\ntap play_btn\nwait 0.2\ntap play_btn\nwait 0.2\ntap play_btn\n"
        "until deal_btn 10\nwait 2\nuntil deal_btn 1\ntap chips_node/chip_100\nwait 0.3\n"
        "tap menuBtn\nwait 0.2\ntap menuBtn\nwait 0.2\ntap menuBtn\nuntil play_btn 10\nwait 2\n"
        "expect-text layer_menu/chips_text \"$ 5,000\"\nquit\n");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    EXPECT_EQ(casinosPlayed(run), std::vector<std::string>{"Las Vegas"});
    // The 100 staked goes back to the balance on leaving; a second refund from the repeated menu
    // taps would make it 5,100.
    EXPECT_EQ(run.saved(save_keys::CHIPS), "5000") << "the stake came back once";
}

TEST(LobbyTest, AtTheTopCasinoTheOutOfChipsOfferSellsAPackAndTheTableThenOpens) {
    E2eRun run;
    run.seed(kNoOfferSeed).sandbox("store=approve");
    run.startWithChips(2500);
    std::string scenario = "until play_btn 10\nwait 1\n";
    for (int page = 0; page < 5; ++page) scenario += "tap right_btn\nwait 0.8\n";
    // The same touch is made twice: the first brings the offer, and the second, with 2,500 +
    // 1,200,000 = 1,202,500 chips, opens the table.
    scenario += std::string(kPlayHere) +
                "until LayerSorry 2\nexpect-text buy_btn/text \"Buy More 1,200,000 Chips\"\ntap buy_btn\nwait 1\n"
                "expect-text chips_text \"$ 1,202,500\"\n" +
                kPlayHere + "until deal_btn 10\nquit\n";
    const e2e::E2eOutcome outcome = run.launch(scenario);
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    // One entry for two presses: the press answered by the offer reports no casino played.
    EXPECT_EQ(casinosPlayed(run), std::vector<std::string>{"Dubai"});
    EXPECT_EQ(run.saved(save_keys::CHIPS), "1202500");
}

}  // namespace
