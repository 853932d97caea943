#include <gtest/gtest.h>

#include <cmath>

#include "E2eRun.h"
#include "support/SaveKeys.h"
#include "support/TextConversions.h"

// A player's whole session in the real game: the splash, the lobby with its welcome pack, a turn
// to the second casino, its table revealed, a round staked, dealt and played to its end, and back
// to the lobby, which opens on the casino last chosen; the save file holds what happened.
namespace {

using e2e::E2eRun;

// The session at a screen whose hit button stands at x `hitX` (the table's right column follows
// the visible width). The play button of the page in the middle of the lobby is at (640, 130) at
// either shape. The hand hits three times: a bust, 21 or five cards end the turn by themselves,
// and a hit touch after the turn falls on the dealer's turn, the result or the next stake's max
// bet button, none of which deals, so the round ends whatever the cards.
std::string journey(int hitX) {
    std::string hits;
    for (int hit = 0; hit < 3; ++hit) hits += "touch " + std::to_string(hitX) + " 150\nwait 1.6\n";
    return "until AskWelcomePack/buy_btn 3\nwait 0.6\ntap AskWelcomePack/buy_btn\nwait 0.6\n"
           "tap right_btn\nwait 1\ntouch 640 130\nuntil deal_btn 5\nwait 0.6\n"
           "tap chips_node/chip_50\nwait 0.4\ntap deal_btn\nwait 5\n" +
           hits + "until deal_btn 15\nwait 3\ntap menuBtn\nuntil pageview 5\nwait 1\ndump lobby.json\nquit\n";
}

// Every node of the dump with that name, depth first.
void collect(const engine::Value& node, const std::string& name, std::vector<const engine::ValueMap*>& found) {
    if (node.getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& map = node.asValueMap();
    auto own = map.find("name");
    if (own != map.end() && own->second.asString() == name) found.push_back(&map);
    auto children = map.find("children");
    if (children == map.end()) return;
    for (const engine::Value& child : children->second.asValueVector()) collect(child, name, found);
}

// The casino title shown in the middle of the screen.
std::string titleInTheMiddle(const engine::Value& dump) {
    std::vector<const engine::ValueMap*> titles;
    collect(dump, "city_text", titles);
    for (const engine::ValueMap* title : titles)
        if (std::abs(title->at("position").asValueVector()[0].asFloat() - 640.f) < 2.f) return title->at("text").asString();
    return "";
}

TEST(ShellJourneyTest, ALobbyToTableAndBackSessionKeepsThePageAndTheChipsAtEitherShape) {
    const struct {
        const char* size;
        int hitX;
    } screens[] = {{"1280x720", 1150}, {"1024x768", 990}};
    for (const auto& [size, hitX] : screens) {
        SCOPED_TRACE(size);
        E2eRun run;
        run.flags({"--size", size});
        e2e::E2eOutcome session = run.launch(journey(hitX));
        ASSERT_TRUE(session.exitedWith(0)) << session.err;

        EXPECT_EQ(titleInTheMiddle(run.dump("lobby.json")), "Atlantic City");
        bool played = false;
        for (const e2e::BridgeEntry& entry : run.bridgeLog())
            if (entry.name == "logEvent" && entry.params.asValueMap().at("eventName").asString() == "Play World")
                played = entry.params.asValueMap().at("vMap").asValueMap().at("name").asString() == "Atlantic City";
        EXPECT_TRUE(played) << "the casino chosen is reported";

        // One round of 50 chips: won, lost or pushed; the stake left on the table came back.
        const int won = strTo<int>(run.saved(save_keys::WON)), lost = strTo<int>(run.saved(save_keys::LOST)),
                  pushed = strTo<int>(run.saved(save_keys::PUSHED));
        EXPECT_EQ(won + lost + pushed, 1);
        EXPECT_EQ(strTo<int>(run.saved(save_keys::WON_FOR_ASK_BUY_COIN)), won) << "wins towards the buy-coins offer";
        EXPECT_EQ(strTo<int>(run.saved(save_keys::CHIPS)), 2500 + 50 * (won - lost));
        EXPECT_EQ(run.saved(save_keys::MENU_PAGE_INDEX), "1");
        EXPECT_EQ(strTo<int>(run.saved(save_keys::TABLE_STAKE)), 0);
    }
}

TEST(ShellJourneyTest, TheTableFlagOpensThatCasinosTableAndRefusesOneTheLobbyLacks) {
    E2eRun run;
    run.flags({"--table", "1"});
    e2e::E2eOutcome opened = run.launch("until deal_btn 3\ndump table.json\nquit\n");
    ASSERT_TRUE(opened.exitedWith(0)) << opened.err;
    // The second casino's tray: its chips of 50 to 1,000, none of the first casino's 10 or 25.
    const engine::Value table = run.dump("table.json");
    EXPECT_NE(E2eRun::findNode(table, "chip_50"), nullptr);
    EXPECT_NE(E2eRun::findNode(table, "chip_1000"), nullptr);
    EXPECT_EQ(E2eRun::findNode(table, "chip_10"), nullptr);

    E2eRun missing;
    missing.flags({"--table", "6"});
    e2e::E2eOutcome refused = missing.launch("quit\n");
    EXPECT_TRUE(refused.exitedWith(1));
    EXPECT_NE(refused.err.find("--table 6: the catalogue has 6 casinos, numbered from 0"), std::string::npos) << refused.err;
}

}  // namespace
