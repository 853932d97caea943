/*
 * Checks the course of a single round: the order and pace of the deal, the two-card 21s that end
 * it early, the stand rules, the dealer's drawing and the phases in between. Each test stacks the
 * shoe, whose cards go player, dealer, player, dealer, and then to hits and dealer draws in the
 * order they are asked for. It then taps buttons and steps time until the table reaches a given
 * state. Many checks sit just before and just after a delay, so the steps between them must not be
 * stretched or merged.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/table/TableFixture.h"
#include "profile/UserData.h"
#include "table/Card.h"
#include "table/CardGroup.h"
#include "table/WorldGame.h"

namespace {

using table_testing::TableFixture;

// The first five characters of the image path are cut off, which leaves names such as
// "2_heart.png". A shorter path would make substr throw.
std::vector<std::string> facesOf(const CardGroup* hand) {
    std::vector<std::string> faces;
    for (Card* card : hand->getCards()) faces.push_back(card->getCardInfo().image.substr(5));
    return faces;
}

// What a hand's score badge reads.
std::string badgeOf(const CardGroup* hand) {
    // A null hand, a missing label and a label of another type all end in the same "<no badge>"
    // text, so a comparison fails readably instead of crashing.
    auto* label = hand ? dynamic_cast<engine::ui::Text*>(hand->getscoreNode()->getChildByName("lb_score")) : nullptr;
    return label ? label->getString() : "<no badge>";
}

// True for an empty hand, so callers should know that cards have been dealt.
bool allFaceUp(const CardGroup* hand) {
    for (Card* card : hand->getCards()) {
        if (!card->wasShow()) return false;
    }
    return true;
}

class WorldGameRoundTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // table without checking it.
        ASSERT_NE(openTable(), nullptr);
    }
    // Plays a stacked round up to the player's turn.
    void deal(const std::vector<std::string>& shoe) {
        stackShoe(shoe);
        ASSERT_TRUE(stakeAndDeal({100}));
    }
    void hitAndRest() {
        // The card joins the hand at the tap and flies afterwards, so the count is compared at
        // once and the landing is waited for separately.
        size_t before = playerHand()->getCards().size();
        tap("hit_btn");
        ASSERT_EQ(playerHand()->getCards().size(), before + 1) << "the hit dealt nothing";
        // A hit that makes 21, busts or is the fifth card leads to an automatic stand, so waiting
        // only for the table to accept another card could run out of time.
        ASSERT_TRUE(stepUntil([this] { return table->canDistributeTheCard() || isStandPending(); }));
    }
    bool dealerDone() {
        return stepUntil([this] { return isFinished(); }, 20.0);
    }
};

TEST_F(WorldGameRoundTest, DealsPlayerDealerPlayerDealerEachCardLeavingOnceThePreviousIsInPlace) {
    stackShoe({"2_heart", "3_heart", "4_heart", "5_heart"});
    tap("chips_node/chip_100");
    tap("deal_btn");
    // Each card flies 0.8 s from the shoe; the next leaves only once it has landed.
    std::vector<int> dealtAtFrame;
    int frame = 0;
    ASSERT_TRUE(stepUntil([&] {
        size_t count = 0;
        for (CardGroup* hand : {playerHand(), dealerHand()}) count += hand ? hand->getCards().size() : 0;
        // Notes at most one card per look. Two cards leaving together would be noted one frame
        // apart and fail the lower limit below.
        if (count > dealtAtFrame.size()) dealtAtFrame.push_back(frame);
        ++frame;
        return isStarted();
    }));
    ASSERT_EQ(dealtAtFrame.size(), 4u);
    for (size_t i = 1; i < dealtAtFrame.size(); ++i) {
        // 0.8 s at 60 frames a second is 48 frames; two more are allowed for the handover to the
        // next card.
        EXPECT_GE(dealtAtFrame[i] - dealtAtFrame[i - 1], 48) << "card " << i + 1 << " left too early";
        EXPECT_LE(dealtAtFrame[i] - dealtAtFrame[i - 1], 50) << "card " << i + 1 << " waited too long";
    }
    EXPECT_EQ(facesOf(playerHand()), (std::vector<std::string>{"2_heart.png", "4_heart.png"}));
    EXPECT_EQ(facesOf(dealerHand()), (std::vector<std::string>{"3_heart.png", "5_heart.png"}));
    stepSeconds(1.0);
    EXPECT_TRUE(allFaceUp(playerHand()));
    EXPECT_TRUE(dealerHand()->getCardAtIndex(0)->wasShow()) << "the up-card turns";
    EXPECT_FALSE(dealerHand()->getCardAtIndex(1)->wasShow()) << "the hole card waits";
    EXPECT_TRUE(shown("hit_btn"));
    EXPECT_FALSE(shown("deal_btn"));
    EXPECT_FALSE(shown("betNode")) << "the stake moved onto the hand";
}

TEST_F(WorldGameRoundTest, ADealerTwoCard21EndsTheRoundBeforeThePlayerActs) {
    // The dealer holds an ace and a king, the player 9 and 7.
    deal({"9_heart", "A_spade", "7_heart", "K_spade"});
    EXPECT_TRUE(isFinished());
    EXPECT_FALSE(shown("hit_btn"));
    stepSeconds(1.5);
    EXPECT_TRUE(allFaceUp(dealerHand())) << "both dealer cards are revealed";
    EXPECT_EQ(dealerHand()->getNumberCard(), 2);
    EXPECT_EQ(playerHand()->getNumberCard(), 2);
    EXPECT_EQ(badgeOf(dealerHand()), "BLACKJACK") << "the revealed two-card 21 says why the round ended";
    EXPECT_EQ(badgeOf(playerHand()), "16");
}

TEST_F(WorldGameRoundTest, ADealerTwoCard21EndsTheRoundEvenForAPlayerWhoActsAsTheDealEnds) {
    for (const char* action : {"hit_btn", "stand_btn"}) {
        SCOPED_TRACE(action);
        stackShoe({"10_heart", "A_spade", "9_heart", "K_spade", "2_club"});
        tap("chips_node/chip_100");
        tap("deal_btn");
        // Stops at the very moment the round starts, one frame before the dealer's 21 ends it. The
        // tap lands in that gap, where a stand on 19 or a hit would otherwise be accepted.
        ASSERT_TRUE(stepUntil([this] { return isStarted(); }));
        tap(action);
        EXPECT_FALSE(isStandPending());
        EXPECT_EQ(playerHand()->getNumberCard(), 2);
        stepFrames(1);
        EXPECT_TRUE(isFinished());
        ASSERT_TRUE(stepUntil([this] { return !isPlaying(); }, 10.0));
        EXPECT_EQ(UserData::share()->getLostGlobal(), 1);
        // Both passes run on the same table, so the count of losses is cleared for the second to
        // expect 1 again.
        UserData::share()->setLostGlobal(0);
    }
}

TEST_F(WorldGameRoundTest, APlayerTwoCard21EndsTheRoundBeforeTheDealerDraws) {
    deal({"A_heart", "5_spade", "K_heart", "7_spade"});
    EXPECT_TRUE(isFinished());
    // Watched until the table resets for the next round, which releases the hands.
    int mostDealerCards = 0;
    bool dealerFaceUp = false;
    std::string badgesBeforeTheCardsLeave;
    ASSERT_TRUE(stepUntil([&] {
        // The hands are gone after the reset, so the values are gathered while they exist. The
        // badge is read until the hand has been checked, and the last reading before that is kept.
        if (CardGroup* dealer = dealerHand()) {
            mostDealerCards = std::max(mostDealerCards, dealer->getNumberCard());
            dealerFaceUp = allFaceUp(dealer);
            if (!playerHand()->getChecked()) badgesBeforeTheCardsLeave = badgeOf(playerHand());
        }
        return !isPlaying();
    }));
    EXPECT_EQ(mostDealerCards, 2) << "12 would draw, but the round is over";
    EXPECT_TRUE(dealerFaceUp);
    EXPECT_EQ(badgesBeforeTheCardsLeave, "BLACKJACK");
}

TEST_F(WorldGameRoundTest, StandOn15IsRefusedWithTheMessageUntilTheNextHit) {
    // 10 and 5 make 15, one short of the 16 a stand needs. The ace drawn next counts 1, since 11
    // would make 26, and brings the hand to exactly 16.
    deal({"10_heart", "9_spade", "5_heart", "8_spade", "A_club"});
    tap("stand_btn");
    EXPECT_FALSE(isStandPending());
    EXPECT_TRUE(shown("chua_du_diem_node"));
    EXPECT_TRUE(shown("hit_btn"));
    hitAndRest();
    EXPECT_FALSE(shown("chua_du_diem_node"));
    EXPECT_EQ(playerHand()->bestScore(), 16);
}

// The phases a round with a stand goes through, each once and in order.
TEST_F(WorldGameRoundTest, ARoundGoesFromBettingThroughEachPhaseBackToBetting) {
    using Phase = WorldGame::Phase;
    EXPECT_EQ(table->phase(), Phase::Betting);
    stackShoe({"10_heart", "9_spade", "8_heart", "8_spade", "10_club"});
    tap("chips_node/chip_100");
    tap("deal_btn");
    std::vector<Phase> seen{Phase::Betting, table->phase()};
    const auto record = [&] {
        // Adds a phase only when it differs from the last one, so a phase that lasts many frames
        // appears once, and one that is entered again appears again.
        if (table->phase() != seen.back()) seen.push_back(table->phase());
    };
    // The player acts once the up-card's reveal, which the turn's first frame starts, is over.
    ASSERT_TRUE(stepUntil([&] {
        record();
        return seen.back() == Phase::PlayersTurn;
    }));
    // Without this frame the wait below could end before the up-card has started to turn, and the
    // stand would come too early.
    stepFrames(1);
    ASSERT_TRUE(stepUntil([&] { return table->canDistributeTheCard(); }));
    tap("stand_btn");
    ASSERT_TRUE(stepUntil(
        [&] {
            record();
            return seen.back() == Phase::Betting;
        },
        20.0));
    const std::vector<Phase> expected{Phase::Betting,      Phase::Dealing,     Phase::PlayersTurn,
                                      Phase::StandPending, Phase::PlayersTurn, Phase::DealersTurn,
                                      Phase::Settling,     Phase::Resetting,   Phase::Betting};
    EXPECT_EQ(seen, expected) << "the second player's turn is the hole card turning";
}

TEST_F(WorldGameRoundTest, StandOn16PassesTheTurnAfterAQuarterSecond) {
    deal({"10_heart", "9_spade", "6_heart", "8_spade"});
    tap("stand_btn");
    EXPECT_TRUE(isStandPending());
    EXPECT_FALSE(shown("hit_btn")) << "the buttons go at once";
    // Looks at 0.2 s and at 0.3 s, on either side of the quarter second. The 0.7 s after that
    // cover the turning of the hole card, which has to be over before the dealer's turn begins.
    stepSeconds(0.2);
    EXPECT_TRUE(isStandPending());
    stepSeconds(0.1);
    EXPECT_FALSE(isStandPending());
    EXPECT_FALSE(isHostTurn()) << "the hole card is being revealed";
    stepSeconds(0.7);
    EXPECT_TRUE(isHostTurn());
    EXPECT_TRUE(dealerHand()->getCardAtIndex(1)->wasShow());
}

struct AutomaticStandCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::vector<std::string> shoe;
    // How many cards the player draws after the deal; the last of them must bring about the stand.
    int hits;
};

class AutomaticStand : public WorldGameRoundTest, public ::testing::WithParamInterface<AutomaticStandCase> {};

TEST_P(AutomaticStand, PassesTheTurnOneSecondAfterTheLastCardRests) {
    deal(GetParam().shoe);
    for (int i = 0; i < GetParam().hits; ++i) hitAndRest();
    ASSERT_TRUE(stepUntil([this] { return isStandPending(); }, 2.0));
    EXPECT_FALSE(shown("hit_btn"));
    // The pause is a second here, against a quarter second after a pressed stand. The checks fall
    // at 0.95 s and 1.05 s.
    stepSeconds(0.95);
    EXPECT_TRUE(isStandPending());
    stepSeconds(0.1);
    EXPECT_FALSE(isStandPending());
}

// The player's totals are 5 + 6 + 10 = 21, 10 + 6 + 10 = 26 and 2 + 2 + 3 + 2 + 3 = 12. The last
// is far below 16, so it is the number of cards that ends the turn.
INSTANTIATE_TEST_SUITE_P(
    Hands, AutomaticStand,
    ::testing::Values(AutomaticStandCase{"TwentyOne", {"5_heart", "9_spade", "6_heart", "8_spade", "K_heart"}, 1},
                      AutomaticStandCase{"Bust", {"10_heart", "9_spade", "6_heart", "8_spade", "K_heart"}, 1},
                      AutomaticStandCase{
                          "FiveCards", {"2_heart", "9_spade", "2_club", "8_spade", "3_heart", "2_diamond", "3_club"}, 3}),
    [](const ::testing::TestParamInfo<AutomaticStandCase>& info) { return std::string(info.param.name); });

TEST_F(WorldGameRoundTest, AHandThatStandsOn21ReadsItDuringThePause) {
    deal({"A_heart", "9_spade", "7_heart", "8_spade", "3_club"});
    // Ace and 7 read as both totals, 8 and 18. The 3 makes 11 or 21, and once the hand stands only
    // the better total is left on the badge.
    EXPECT_EQ(textOf("score_node_right/lb_score"), "8/18");
    hitAndRest();
    ASSERT_TRUE(isStandPending());
    stepSeconds(0.5);
    EXPECT_EQ(textOf("score_node_right/lb_score"), "21");
}

TEST_F(WorldGameRoundTest, StandPressedWhileAHitCardFliesTakesEffectWhenItRests) {
    deal({"10_heart", "9_spade", "6_heart", "8_spade", "2_heart"});
    tap("hit_btn");
    tap("stand_btn");
    EXPECT_TRUE(isStandPending());
    // Longer than the quarter second a pressed stand takes with the cards at rest, and shorter
    // than the 0.8 s flight, so a stand still pending here is waiting for the card.
    stepSeconds(0.3);
    EXPECT_TRUE(isStandPending()) << "the card is still flying";
    ASSERT_TRUE(stepUntil([this] { return !isStandPending(); }, 2.0));
    EXPECT_EQ(playerHand()->getNumberCard(), 3);
    ASSERT_TRUE(stepUntil([this] { return isHostTurn(); }, 2.0));
}

TEST_F(WorldGameRoundTest, TheDealerStandsOn18WithoutDrawing) {
    // A draw would take the 2 and make 20, so the count of two cards shows that the dealer stopped
    // at 18.
    deal({"10_heart", "10_spade", "7_heart", "8_spade", "2_club"});
    tap("stand_btn");
    ASSERT_TRUE(dealerDone());
    EXPECT_EQ(dealerHand()->getNumberCard(), 2);
}

TEST_F(WorldGameRoundTest, TheDealerDrawsBelow16EvenOnABustPlayer) {
    // The king goes to the player's hit and makes 26. The dealer's 15 is below 16, so the 8 is
    // drawn even though the player has already lost.
    deal({"10_heart", "10_spade", "6_heart", "5_spade", "K_heart", "8_club"});
    hitAndRest();
    EXPECT_GT(playerHand()->bestScore(), 21);
    ASSERT_TRUE(dealerDone());
    EXPECT_EQ(facesOf(dealerHand()), (std::vector<std::string>{"10_spade.png", "5_spade.png", "8_club.png"}));
}

TEST_F(WorldGameRoundTest, TheDealerStopsAtFiveCards) {
    // The dealer goes 2, 2, 2, 3, 2 to a total of 11. That is still below 16, so it is the fifth
    // card that ends the drawing.
    deal({"10_heart", "2_spade", "8_heart", "2_club", "2_diamond", "3_heart", "2_heart"});
    tap("stand_btn");
    ASSERT_TRUE(dealerDone());
    EXPECT_EQ(dealerHand()->getNumberCard(), 5);
    EXPECT_EQ(dealerHand()->bestScore(), 11);
    stepSeconds(1.0);
    EXPECT_TRUE(allFaceUp(dealerHand()));
}

TEST_F(WorldGameRoundTest, AStandDuringTheDealDoesNothing) {
    stackShoe({"10_heart", "9_spade", "6_heart", "8_spade"});
    tap("chips_node/chip_100");
    tap("deal_btn");
    // The dealer's second card already counts as part of the hand while it flies, so this stops
    // before the deal is over.
    ASSERT_TRUE(stepUntil([this] { return dealerHand() && dealerHand()->getNumberCard() == 2; }));
    ASSERT_FALSE(isStarted());
    ASSERT_TRUE(shown("stand_btn"));
    tap("stand_btn");
    EXPECT_FALSE(isStandPending()) << "16 in hand, but the dealer's card is still on its way";
    ASSERT_TRUE(stepUntil([this] { return isStarted(); }));
    // Long enough for a remembered stand to pass the turn, which would have taken the stand button
    // away.
    stepSeconds(1.0);
    EXPECT_TRUE(shown("stand_btn"));
    EXPECT_TRUE(dealerHand()->getCardAtIndex(0)->wasShow());
}

}  // namespace
