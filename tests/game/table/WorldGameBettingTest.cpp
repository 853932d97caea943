/*
 * Plays the betting phase through the table's own buttons: staking and taking back chips, the Max
 * and Deal buttons, the messages for refused bets, and leaving. Most tests open a table with
 * chosen limits, tap chips, then compare the stake, the labels and the stacks with the balance in
 * the save file. A staked chip leaves that balance at once and comes back when it is taken off,
 * when a deal fails or when the player leaves between rounds. Short waits between taps let moving
 * chips settle.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/support/GameTestData.h"
#include "game/table/TableFixture.h"
#include "lobby/LayerMenu.h"
#include "profile/UserData.h"
#include "support/RecordingBridgePeer.h"
#include "table/CardGroup.h"
#include "table/CardManager.h"
#include "table/WorldGame.h"

namespace {

using table_testing::TableFixture;
using table_testing::TestCasino;

class WorldGameBettingTest : public TableFixture {
protected:
    // May be called again within a test to go on with a newly opened table and balance.
    void open(int balance, TestCasino limits = {}) { ASSERT_NE(openTable(limits, balance), nullptr); }
    // Taps a tray chip and lets the staked copy settle on the panel.
    void stake(int value) {
        tap("chips_node/chip_" + std::to_string(value));
        stepSeconds(0.25);
    }
    // A purchase in the chip store credits the balance and runs the table's refresh.
    void setBalanceAsTheStoreWould(int chips) {
        UserData::share()->setchip(chips);
        table->setUIChipsText();
    }
    // Gives an empty text while the message is hidden, so one comparison covers both whether it is
    // shown and what it says.
    std::string message() { return shown("chua_du_dat_tien_node") ? textOf("chua_du_dat_tien_node/lb_bet") : ""; }
};

// The refused 500 must leave both the stake and the saved 250 as they were. Two chips of 100 then
// bring the save file to 150 and 50.
TEST_F(WorldGameBettingTest, EveryChipLeavesTheSavedBalanceAtOnce) {
    open(250, {10, 1000, {100, 500}});
    tap("chips_node/chip_500");
    EXPECT_EQ(message(), "You are not enough Chips");
    EXPECT_EQ(savedBalance(), 250);
    EXPECT_EQ(table->getBet(), 0);

    stake(100);
    EXPECT_FALSE(shown("chua_du_dat_tien_node")) << "a successful bet hides the message";
    EXPECT_EQ(savedBalance(), 150);
    stake(100);
    EXPECT_EQ(savedBalance(), 50);
    EXPECT_EQ(table->getBet(), 200);
    EXPECT_EQ(textOf("chips_text"), "$ 50");
    EXPECT_EQ(textOf("betNode/lb_bet"), "BET : $200");
}

// 500 and four times 100 make 900, and another 500 would make 1400. With 4100 still in hand, the
// maximum is the only reason to refuse.
TEST_F(WorldGameBettingTest, AChipOverTheMaximumShowsTheFormattedMaximum) {
    open(5000, {10, 1000, {100, 500}});
    stake(500);
    for (int i = 0; i < 4; ++i) stake(100);
    tap("chips_node/chip_500");
    EXPECT_EQ(message(), "Max bet is $ 1,000");
    EXPECT_EQ(table->getBet(), 900);
    EXPECT_EQ(savedBalance(), 4100);
}

TEST_F(WorldGameBettingTest, ABetMessageGoesWhenTheStakeOrBalanceNoLongerBearsItOut) {
    // Over the maximum: one chip back still leaves 500 too many, the second makes room.
    open(5000, {10, 1000, {100, 500}});
    // The stake is 700 when the 500 is refused. After one chip back 600 + 500 is still over 1000;
    // after the second 500 + 500 is exactly the maximum, so the message goes.
    stake(500);
    stake(100);
    stake(100);
    tap("chips_node/chip_500");
    ASSERT_EQ(message(), "Max bet is $ 1,000");
    tap("betNode/chip_100");
    stepSeconds(0.25);
    EXPECT_EQ(message(), "Max bet is $ 1,000");
    tap("betNode/chip_100");
    EXPECT_EQ(message(), "");

    // Short of chips: chips bought at the table (the store refreshes the table's labels).
    open(250, {10, 1000, {100, 500}});
    // The message is about the refused 500: a balance of 400 still cannot pay for it, 1500 can.
    tap("chips_node/chip_500");
    ASSERT_EQ(message(), "You are not enough Chips");
    setBalanceAsTheStoreWould(400);
    EXPECT_EQ(message(), "You are not enough Chips");
    setBalanceAsTheStoreWould(1500);
    EXPECT_EQ(message(), "");
}

TEST_F(WorldGameBettingTest, ChipsOfOneValueStackAndComeBackOneAtATime) {
    open(5000, {10, 1000, {100, 500}});
    stake(100);
    stake(100);
    stake(500);
    EXPECT_EQ(stacks(), (std::map<int, int>{{100, 2}, {500, 1}}));
    // Two stacks stand 90 apart around x 6, at -39 and 51. When one is left it moves to 6 itself.
    EXPECT_EQ(stackImage(100)->getPosition(), (engine::Vec2{-39.f, 50.f}));
    EXPECT_EQ(stackImage(500)->getPosition(), (engine::Vec2{51.f, 50.f}));

    tap("betNode/chip_100");
    // Read without a wait: the stack's count, the stake and the saved balance change with the tap,
    // not when the chip has finished moving.
    EXPECT_EQ(stacks(), (std::map<int, int>{{100, 1}, {500, 1}}));
    EXPECT_EQ(table->getBet(), 600);
    EXPECT_EQ(savedBalance(), 4400);
    stepSeconds(0.25);
    tap("betNode/chip_100");
    stepSeconds(0.25);
    EXPECT_EQ(stacks(), (std::map<int, int>{{500, 1}}));
    EXPECT_EQ(stackImage(500)->getPosition(), (engine::Vec2{6.f, 50.f})) << "the others close up";
    EXPECT_EQ(table->getBet(), 500);
    EXPECT_EQ(savedBalance(), 4500);
    EXPECT_EQ(textOf("betNode/lb_bet"), "BET : $500");
}

// What a stack shows: the pile's chips under its top chip, and its count once a pile is not enough.
std::string pileOf(const engine::Node* stack) {
    // The stack's own picture is the top chip, so the count starts at one and the children add
    // those beneath it.
    int chips = 1;
    std::string count;
    for (const engine::Node* child : stack->getChildren()) {
        if (child->getName() == "pile_chip") ++chips;
        // The count's text must be the first child of "pile_count", as the cast below relies on
        // it.
        if (child->getName() == "pile_count" && !child->getChildren().empty()) {
            count = " " + static_cast<const engine::ui::Text*>(child->getChildren().front())->getString();
        }
    }
    return std::to_string(chips) + " drawn" + count;
}

// Seven chips of 25 draw as five with "x7". Two taken back leave five, which the pile shows in
// full, so the count goes.
TEST_F(WorldGameBettingTest, AStackReadsAsAPileOfUpToFiveChipsAndCarriesItsCountBeyond) {
    open(5000, {10, 1000, {25, 100}});
    stake(25);
    EXPECT_EQ(pileOf(stackImage(25)), "1 drawn");
    for (int i = 0; i < 3; ++i) stake(25);
    EXPECT_EQ(pileOf(stackImage(25)), "4 drawn");
    for (int i = 0; i < 3; ++i) stake(25);
    EXPECT_EQ(pileOf(stackImage(25)), "5 drawn x7");
    tap("betNode/chip_25");
    stepSeconds(0.25);
    tap("betNode/chip_25");
    stepSeconds(0.25);
    EXPECT_EQ(pileOf(stackImage(25)), "5 drawn") << "taking chips back lowers the pile";
    tap("deal_btn");
    stepSeconds(0.1);
    // Maps each chip value to its stack on the hand. One value was staked, so there is one entry,
    // and it must look as it did on the panel.
    const auto chipsOnHand = playerHand()->getchipsNode();
    ASSERT_EQ(chipsOnHand.size(), 1u);
    EXPECT_EQ(pileOf(chipsOnHand.begin()->second), "5 drawn") << "the stake keeps its pile on the hand";
}

// With no stake the label is empty rather than showing a bet of 0.
TEST_F(WorldGameBettingTest, TakingTheLastChipBackClearsTheStakeLabel) {
    open(5000);
    stake(50);
    tap("betNode/chip_50");
    EXPECT_EQ(table->getBet(), 0);
    EXPECT_EQ(textOf("betNode/lb_bet"), "");
    EXPECT_EQ(textOf("chips_text"), "$ 5,000");
}

// There is no wait between the taps, so a chip still on its way must not swallow the next one.
TEST_F(WorldGameBettingTest, QuickTapsOnATrayChipStakeEachTime) {
    open(5000, {10, 1000, {100, 500}});
    tap("chips_node/chip_100");
    tap("chips_node/chip_100");
    stepSeconds(0.25);
    EXPECT_EQ(table->getBet(), 200);
    EXPECT_EQ(stacks(), (std::map<int, int>{{100, 2}}));
}

// Three chips of 1000 leave 200, which two of 100 use up. Nothing remains to be refused, so no
// message appears.
TEST_F(WorldGameBettingTest, MaxStakesTheLargestChipsThatFitTheBalance) {
    open(3200, {100, 5000, {100, 500, 1000}});
    tap("max_btn");
    EXPECT_EQ(table->getBet(), 3200);
    EXPECT_EQ(stacks(), (std::map<int, int>{{100, 2}, {1000, 3}}));
    EXPECT_EQ(savedBalance(), 0);
    EXPECT_FALSE(shown("chua_du_dat_tien_node"));
}

// Two chips of 500 and two of 100 make 1200. The 50 left below the maximum is less than the
// smallest chip, so the next one is refused with the message.
TEST_F(WorldGameBettingTest, MaxStopsAtTheMaximumAndLeavesAShortRemainderRefused) {
    open(10000, {10, 1250, {100, 500}});
    tap("max_btn");
    EXPECT_EQ(table->getBet(), 1200);
    EXPECT_EQ(stacks(), (std::map<int, int>{{100, 2}, {500, 2}}));
    EXPECT_EQ(message(), "Max bet is $ 1,250");
    EXPECT_EQ(savedBalance(), 8800);
}

// No stake at all and a stake of 500 are refused alike; the second 500 reaches the minimum of 1000
// exactly and the round starts.
TEST_F(WorldGameBettingTest, DealNeedsAStakeOfAtLeastTheMinimum) {
    open(50000, {1000, 10000, {500, 1000}});
    tap("deal_btn");
    EXPECT_EQ(message(), "Min bet is $ 1,000");
    stake(500);
    tap("deal_btn");
    EXPECT_EQ(message(), "Min bet is $ 1,000");
    EXPECT_FALSE(isPlaying());
    stake(500);
    tap("deal_btn");
    EXPECT_TRUE(isPlaying());
    EXPECT_FALSE(shown("chua_du_dat_tien_node"));
    EXPECT_FALSE(shown("menuBtn"));
}

// A shoe that cannot deal (a damaged card catalogue) never takes a stake: the deal gives it back
// and says why, and no round starts.
TEST_F(WorldGameBettingTest, ADealFromADamagedCatalogueGivesTheStakeBack) {
    open(5000);
    // loadData returns an error text, so a text that is not empty shows that the load failed.
    EXPECT_FALSE(CardManager::share()->loadData(gameTestData("no_such_card_data.xml")).empty());
    stake(500);
    stake(100);
    EXPECT_EQ(savedBalance(), 4400);
    tap("deal_btn");
    EXPECT_FALSE(isPlaying());
    EXPECT_EQ(savedBalance(), 5000);
    // The stake recorded in the profile must be cleared along with the refund, or the same chips
    // would be counted twice.
    EXPECT_EQ(UserData::share()->getTableStake(), 0);
    EXPECT_EQ(table->getBet(), 0);
    EXPECT_TRUE(stacks().empty());
    EXPECT_EQ(message(), "Cannot deal: stake returned");
    // Time enough for a deal to show itself if one had been started after all.
    stepSeconds(3.0);
    EXPECT_EQ(playerHand(), nullptr) << "no hand was dealt";
}

TEST_F(WorldGameBettingTest, WithoutARewardedVideoTheBonusIsHiddenAndOneIsAskedFor) {
    // Set up before the table opens, so that a request made while opening is recorded.
    testing_support::RecordingBridgePeer android;
    open(5000);
    EXPECT_FALSE(shown("btn_x10"));
    EXPECT_FALSE(shown("usingx10"));
    EXPECT_FALSE(android.named("loadAdmobReward").empty());
}

// Hiding the message does not erase its text, and showing it with an empty one brings the last
// text back.
TEST_F(WorldGameBettingTest, TheBetMessageKeepsItsTextWhenShownWithNone) {
    open(100, {10, 1000, {500}});
    tap("chips_node/chip_500");
    table->hideChuaDatTien();
    table->showChuaDatTien("");
    EXPECT_EQ(message(), "You are not enough Chips");
}

// Of five chips the third, 50, takes the template's place; 10 and 500 lie two chip widths to
// either side. The width is that of the template's bounding box, so its scale counts.
TEST_F(WorldGameBettingTest, TheTrayIsARowOfChipsCentredOnTheTemplate) {
    open(5000, {10, 1000, {10, 25, 50, 100, 500}});
    engine::Node* chipTemplate = find("chips_node")->getChildByName("chip_icon");
    float width = chipTemplate->getBoundingBox().size.width;
    EXPECT_FALSE(chipTemplate->isVisible());
    EXPECT_FLOAT_EQ(find("chips_node/chip_50")->getPositionX(), chipTemplate->getPositionX());
    EXPECT_FLOAT_EQ(find("chips_node/chip_10")->getPositionX(), chipTemplate->getPositionX() - 2.f * width);
    EXPECT_FLOAT_EQ(find("chips_node/chip_500")->getPositionX(), chipTemplate->getPositionX() + 2.f * width);
}

TEST_F(WorldGameBettingTest, LeavingBetweenRoundsGivesTheStakeBack) {
    open(5000);
    stake(500);
    EXPECT_EQ(savedBalance(), 4500);
    tap("menuBtn");
    // Checked before any time passes: the refund is saved with the tap, not when the lobby has
    // appeared.
    EXPECT_EQ(savedBalance(), 5000);
    stepSeconds(2.0);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    EXPECT_NE(running->getChildByName(LayerMenu::LAYER_NAME), nullptr) << "the lobby replaced the table";
}

TEST_F(WorldGameBettingTest, TheLeaveButtonDoesNothingDuringARound) {
    open(5000);
    stake(500);
    tap("deal_btn");
    // The button is hidden during a round and cannot be tapped, so its handler is called directly.
    table->cb_menu(nullptr, WorldGame::TouchType::ENDED);
    EXPECT_EQ(savedBalance(), 4500);
    stepSeconds(2.0);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildByName(LayerMenu::LAYER_NAME), nullptr);
}

// The 150 left the balance when the chips were staked. The deal must not take it again, so 4850
// stays, although the stake now shows both on the hand and in the panel's stacks.
TEST_F(WorldGameBettingTest, TheStakeMovesOntoTheHandAtTheDeal) {
    open(5000);
    stake(100);
    stake(50);
    tap("deal_btn");
    ASSERT_TRUE(stepUntil([this] { return isStarted(); }));
    EXPECT_FALSE(shown("betNode"));
    EXPECT_EQ(textOf("bet_node/lb_bet"), "BET : $150");
    EXPECT_EQ(stacks(), (std::map<int, int>{{50, 1}, {100, 1}})) << "the panel keeps them for the next round";
    EXPECT_EQ(savedBalance(), 4850);
}

}  // namespace
