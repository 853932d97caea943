#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/support/GameTestData.h"
#include "game/table/SettleFixture.h"
#include "table/Card.h"
#include "table/CardGroup.h"
#include "table/CardManager.h"
#include "table/WorldGame.h"

namespace {

using table_testing::Counters;
using table_testing::SettleFixture;

class WorldGameSplitTest : public SettleFixture {
protected:
    bool offerShown() const { return shown("split_node/yes_btn"); }
    // Steps until the table rests with the player to act; the offer, if any, is up by then.
    void restForTheOffer() {
        ASSERT_TRUE(stepUntil([this] { return mayAct(); }));
        stepFrames(2);
    }
    size_t handCount() const {
        size_t count = 0;
        while (playerHand(count)) ++count;
        return count;
    }
};

TEST_F(WorldGameSplitTest, PairsOfEqualFirstValueAreOfferedAndNoWithdrawsTheOfferForGood) {
    const std::vector<std::vector<std::string>> pairs = {
        {"8_heart", "10_spade", "8_spade", "9_spade"},   // 8 and 8
        {"10_heart", "10_spade", "K_heart", "9_spade"},  // two cards worth 10: 20
        {"A_heart", "10_spade", "A_spade", "9_spade"},   // an ace pair: 12
    };
    for (const auto& shoe : pairs) {
        SCOPED_TRACE(shoe[0] + " " + shoe[2]);
        ASSERT_NE(openFreshTable(5000), nullptr);
        stackShoe(shoe);
        ASSERT_TRUE(stakeAndDeal({100}));
        restForTheOffer();
        EXPECT_TRUE(offerShown());
    }
    tap("split_node/no_btn");
    stepSeconds(1.0);
    EXPECT_FALSE(offerShown());
    EXPECT_TRUE(playerHand()->getWasShowSplit());
    EXPECT_EQ(handCount(), 1u);
}

TEST_F(WorldGameSplitTest, NoOfferWithoutTheChipsForASecondStakeOrForADifferentPair) {
    ASSERT_NE(openFreshTable(100), nullptr);
    stackShoe({"8_heart", "10_spade", "8_spade", "9_spade"});
    ASSERT_TRUE(stakeAndDeal({100}));
    restForTheOffer();
    EXPECT_FALSE(offerShown()) << "the balance is 0, below the hand's bet of 100";

    ASSERT_NE(openFreshTable(5000), nullptr);
    stackShoe({"8_heart", "10_spade", "9_heart", "9_spade"});
    ASSERT_TRUE(stakeAndDeal({100}));
    restForTheOffer();
    EXPECT_FALSE(offerShown());
}

TEST_F(WorldGameSplitTest, AHitSpendsTheOffer) {
    ASSERT_NE(openFreshTable(5000), nullptr);
    stackShoe({"2_heart", "10_spade", "2_spade", "9_spade", "3_heart"});
    ASSERT_TRUE(stakeAndDeal({100}));
    restForTheOffer();
    ASSERT_TRUE(offerShown());
    tap("in_game_node/hit_btn");
    EXPECT_FALSE(offerShown());
    restForTheOffer();
    EXPECT_EQ(playerHand()->getNumberCard(), 3);
    EXPECT_TRUE(playerHand()->getWasShowSplit());
    EXPECT_FALSE(offerShown());
}

// Standing on a pair answers the offer: it goes with the turn, and the dealer's turn is never
// held up by it (a split then would change a hand the dealer is already playing against).
TEST_F(WorldGameSplitTest, StandingOnAnOfferedPairWithdrawsTheOffer) {
    ASSERT_NE(openFreshTable(5000), nullptr);
    stackShoe({"10_heart", "10_spade", "K_heart", "8_spade"});
    ASSERT_TRUE(stakeAndDeal({100}));
    restForTheOffer();
    ASSERT_TRUE(offerShown());
    tap("in_game_node/stand_btn");
    stepFrames(1);
    EXPECT_FALSE(offerShown());
    ASSERT_TRUE(finishRound());
    EXPECT_EQ(results, std::vector<std::string>{"win"});
}

TEST_F(WorldGameSplitTest, AcceptingTakesASecondStakeAndPlaysTheNewHandFirst) {
    ASSERT_NE(openFreshTable(400), nullptr);
    stackShoe({"8_heart", "10_spade", "8_spade", "9_spade", "3_heart"});
    ASSERT_TRUE(stakeAndDeal({100}));
    restForTheOffer();
    ASSERT_EQ(balance(), 300);
    tap("split_node/yes_btn");

    EXPECT_FALSE(offerShown());
    EXPECT_EQ(balance(), 200);
    EXPECT_EQ(savedBalance(), 200);
    ASSERT_EQ(handCount(), 2u);
    EXPECT_EQ(playerHand(0)->getBet(), 100);
    EXPECT_EQ(playerHand(1)->getBet(), 100);
    EXPECT_EQ(table->getBet(), 100) << "the table stake stays the stake of one hand";
    EXPECT_EQ(playerHand(0)->getNumberCard(), 1);
    EXPECT_EQ(playerHand(1)->getNumberCard(), 1);

    // The new hand takes the middle and its second card as soon as the table rests.
    ASSERT_TRUE(stepUntil([this] { return playerHand(1)->getNumberCard() == 2; }));
    EXPECT_EQ(playerHand(1)->getCardAtIndex(1)->getCardInfo().image, "card_3_heart.png");
    EXPECT_EQ(playerHand(0)->getNumberCard(), 1);
    EXPECT_EQ(playerHand(1)->getReadPosition(), find("my_card_node")->getPosition());
}

// Three hands after a re-split: each gets its second card when it comes into play, from the last
// to the first, and the banners come from the first to the last.
TEST_F(WorldGameSplitTest, AReSplitPlaysThreeHandsLastToFirstAndSettlesThemFirstToLast) {
    ASSERT_NE(openFreshTable(1000), nullptr);
    const Counters before = Counters::read("test_city");
    // Player 8 8 against the dealer's 10 8 (18); the re-split hand draws another 8; then the
    // hands draw 9 (17, lost), Q (18, pushed) and A (19, win), last hand first.
    stackShoe({"8_heart", "10_spade", "8_spade", "8_club", "8_diamond", "9_diamond", "Q_heart", "A_heart"});
    ASSERT_TRUE(stakeAndDeal({100}));
    play({"split", "split", "stand", "stand", "stand"});
    ASSERT_EQ(handCount(), 3u);
    EXPECT_EQ(balance(), 700);
    auto secondCard = [this](size_t hand) { return playerHand(hand)->getCardAtIndex(1)->getCardInfo().image; };
    EXPECT_EQ(secondCard(2), "card_9_diamond.png");
    EXPECT_EQ(secondCard(1), "card_Q_heart.png");
    EXPECT_EQ(secondCard(0), "card_A_heart.png");

    ASSERT_TRUE(finishRound());
    EXPECT_EQ(results, (std::vector<std::string>{"win", "pushed", "lost"}));
    EXPECT_EQ(settledHands, (std::vector<std::string>{"2/19 2/18", "2/18 2/18", "2/17 2/18"}));
    EXPECT_EQ(captions, (std::vector<std::string>{"19 vs 18 |  | +$200", "18 vs 18 |  | $100 back", "17 vs 18 |  | -$100"}));
    // Each payout is counted in on the felt before the next hand's result.
    EXPECT_EQ(balancesShown, (std::vector<std::string>{"900", "1,000", "1,000"}));
    // 700 + 200 + 100 + 0, then the stake of one hand placed again.
    EXPECT_EQ(balance(), 900);
    EXPECT_EQ(table->getBet(), 100);
    EXPECT_TRUE(Counters::read("test_city") == before.plus(1, 1, 1));
}

// What the player reads of the hands after a split: each hand's place under its cards, the one in
// play on its plate, and a tab at the screen's edge for each hand waiting off screen.
TEST_F(WorldGameSplitTest, EveryHandShowsItsPlaceAndTheWaitingOnesATabWithTotalAndStake) {
    ASSERT_NE(openFreshTable(1000), nullptr);
    stackShoe({"8_heart", "10_spade", "8_spade", "8_club", "8_diamond", "9_diamond", "Q_heart", "A_heart"});
    ASSERT_TRUE(stakeAndDeal({100}));
    EXPECT_FALSE(shown("hand_place")) << "a single hand needs no place";
    play({"split", "split"});
    ASSERT_TRUE(stepUntil([this] { return mayAct(); }));
    auto place = [this](size_t hand) {
        engine::Node* node = playerHand(hand)->getCardParentNode()->getChildByName("hand_place");
        if (!node || !node->isVisible()) return std::string("-");
        const bool marked = node->getChildByName("hand_active")->isVisible();
        return static_cast<engine::ui::Text*>(node->getChildByName("hand_place_text"))->getString() +
               (marked ? " marked" : "");
    };
    auto tabs = [this] {
        std::string text;
        for (const char* tab : {"hand_tab_1", "hand_tab_2", "hand_tab_3"}) {
            if (!shown(tab)) continue;
            text += "[" + textOf(std::string(tab) + "/hand_tab_title") + ": " + textOf(std::string(tab) + "/hand_tab_text") +
                    "]";
        }
        return text;
    };
    EXPECT_EQ(place(0) + ", " + place(1) + ", " + place(2), "HAND 1 / 3, HAND 2 / 3, HAND 3 / 3 marked");
    EXPECT_EQ(tabs(), "[HAND 1 / 3: 8 · $100][HAND 2 / 3: 8 · $100]");

    play({"stand"});
    ASSERT_TRUE(stepUntil([this] { return mayAct(); }));
    EXPECT_EQ(place(1), "HAND 2 / 3 marked");
    EXPECT_EQ(tabs(), "[HAND 1 / 3: 8 · $100][HAND 3 / 3: 17 · $100]") << "one waits on each side";

    play({"stand", "stand"});
    ASSERT_TRUE(finishRound());
    EXPECT_EQ(tabs(), "") << "the reset takes the tabs away";
}

// With two hands a two-card 21 does not end the round: it passes on by itself, and against the
// dealer's three-card 21 it wins where the other hand's 19 loses.
TEST_F(WorldGameSplitTest, ASplitHandsTwoCard21BeatsADealersThreeCard21) {
    ASSERT_NE(openFreshTable(1000), nullptr);
    stackShoe({"10_heart", "10_spade", "K_heart", "4_spade", "A_heart", "9_heart", "7_spade"});
    ASSERT_TRUE(stakeAndDeal({100}));
    play({"split", "stand"});
    ASSERT_TRUE(finishRound());
    EXPECT_EQ(results, (std::vector<std::string>{"lost", "win"}));
    EXPECT_EQ(settledHands, (std::vector<std::string>{"2/19 3/21", "2/21 3/21"}));
    EXPECT_EQ(balance(), 1000 - 200 + 200 - 100);
}

// Settlement waits count only while the table rests: the second hand slides into the middle
// (900 points at 1500 a second) before its 1.0 s runs.
TEST_F(WorldGameSplitTest, SplitHandsAreSettledOneAfterTheOtherOnTheTimings) {
    ASSERT_NE(openFreshTable(1000), nullptr);
    stackShoe({"8_heart", "10_spade", "8_spade", "8_club", "9_diamond", "Q_heart"});
    ASSERT_TRUE(stakeAndDeal({100}));
    play({"split", "stand", "stand"});
    ASSERT_TRUE(finishRound());
    ASSERT_EQ(resultFrames.size(), 2u);
    const int slide = static_cast<int>(900.0 / 1500.0 * 60.0 + 0.5);
    EXPECT_NEAR(resultFrames[1] - resultFrames[0], 1.52 * 60 + slide + 1.0 * 60, 3);
}

// A round of many split hands can use up a small shoe: the next card comes from a refill and the
// round plays on to its reset, which leaves the shoe as it was loaded.
TEST_F(WorldGameSplitTest, AShoeUsedUpMidRoundIsRefilledAndTheRoundEnds) {
    ASSERT_NE(openFreshTable(5000), nullptr);
    CardManager::share()->loadData(gameTestData("table/six_cards.xml"));
    stackShoe({"8_heart", "10_spade", "8_spade", "9_spade", "8_club", "8_diamond"});
    ASSERT_TRUE(stakeAndDeal({100}));
    // After two splits every card of the shoe is on the table, and the middle hand still needs
    // its second card: it comes from a refill, stacked to 10 (then 9 for the first hand).
    stackShoe({"8_heart", "10_spade", "8_spade", "9_spade", "8_club", "8_diamond", "10_spade", "9_spade"});
    play({"split", "split", "keep", "stand", "stand", "stand"});
    EXPECT_EQ(playerHand(1)->getCardAtIndex(1)->getCardInfo().image, "card_10_spade.png");
    EXPECT_TRUE(finishRound()) << "the round froze";
    EXPECT_EQ(results, (std::vector<std::string>{"lost", "lost", "lost"}));
    EXPECT_EQ(CardManager::share()->getAvailableCards().size(), 6u);
    EXPECT_TRUE(CardManager::share()->getDealtCards().empty());
}

}  // namespace
