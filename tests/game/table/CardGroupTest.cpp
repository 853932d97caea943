/*
 * Checks a hand of cards on the table: its totals, layout, readiness, reveals and bet display.
 * deal() pushes a card into the hand and sortCard sends the cards to their slots; settle() gives
 * them time to arrive before positions are compared. The badge and the bet label are nodes passed
 * to the hand at creation, so the tests see its work by reading those nodes.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/table/TableFixture.h"
#include "support/Factory.h"
#include "table/Card.h"
#include "table/CardGroup.h"

namespace {

// An ace counts as 1 or 11, which is why a card carries a list of values and a hand can have
// several totals.
const std::vector<int> kAce{1, 11};

// A player's hand on stage with its badge and bet label from the packaged scene files.
class CardGroupTest : public table_testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        engine::Scene* scene = runEmptyScene();
        engine::Node* node = engine::Node::create();
        node->setPosition(640.f, 240.f);
        scene->addChild(node);
        bet = Factory::share()->getNodeCSB("cos/bet_node.csb");
        score = Factory::share()->getNodeCSB("cos/score_node_right.csb");
        node->addChild(bet);
        node->addChild(score);
        // The place given to the hand is where its node already stands, so it counts as in place
        // from the start, as isReady() requires.
        hand = CardGroup::create(node, bet, score, node->getPosition());
    }
    // The hand is let go before the base tear-down, while the engine is still up.
    void TearDown() override {
        hand = nullptr;
        TableFixture::TearDown();
    }
    // Deals a card into the hand from 300 points below, face-up unless `faceDown`.
    Card* deal(std::vector<int> values, bool faceDown = false) {
        engine::Node* node = engine::Node::create();
        for (const char* face : {"front", "back"}) {
            engine::Sprite* sprite = engine::Sprite::create();
            sprite->setName(face);
            node->addChild(sprite);
        }
        node->setPosition(0.f, -300.f);
        hand->getCardParentNode()->addChild(node);
        const engine::RefPtr<Card> card = Card::create(node, CardInfo{"card.png", std::move(values)});
        // Turned over before it is pushed, so the hand never holds it face-up.
        if (faceDown) card->hide();
        // The hand keeps the card, so the plain pointer returned stays good after the local
        // reference goes. sortCard comes after the push because a new card shifts the slots of the
        // others.
        hand->pushCard(card);
        hand->sortCard();
        return card;
    }
    // One second is longer than a dealt card's flight, so the cards are at rest afterwards.
    void settle() { stepSeconds(1.0); }
    // The badge is brought up to date first; "<hidden>" cannot be confused with a total.
    std::string badge() {
        hand->showUIScore();
        auto* label = dynamic_cast<engine::ui::Text*>(score->getChildByName("lb_score"));
        return score->isVisible() ? label->getString() : "<hidden>";
    }

    engine::Node* bet = nullptr;
    engine::Node* score = nullptr;
    engine::RefPtr<CardGroup> hand;
};

// An ace and a 6 make 7 or 17. The 10 turns these into 17 and 27, and the total over 21 is not
// shown, which leaves "17".
TEST_F(CardGroupTest, TheBadgeShowsTheFaceUpTotals) {
    EXPECT_EQ(badge(), "<hidden>");
    deal(kAce);
    deal({6});
    settle();
    EXPECT_EQ(badge(), "7/17");
    auto* panel = dynamic_cast<engine::ui::Layout*>(score->getChildByName("Panel_1"));
    EXPECT_EQ(panel->getContentSize().width, 150.f) << "the badge widens for two totals";
    deal({10});
    settle();
    EXPECT_EQ(badge(), "17");
    EXPECT_EQ(panel->getContentSize().width, 96.f) << "one total again: the badge is its own width again";
}

TEST_F(CardGroupTest, AnAceAndATenReadTwentyOneNotElevenOrTwentyOne) {
    deal(kAce);
    deal({10});
    settle();
    EXPECT_EQ(badge(), "21");
    // Both totals are still there for the table; it is the badge that shortens them to 21.
    EXPECT_EQ(hand->scores(true), (std::vector<int>{11, 21}));
}

TEST_F(CardGroupTest, ABustShowsItsTotal) {
    deal({10});
    deal({10});
    deal({5});
    settle();
    EXPECT_EQ(badge(), "25");
}

TEST_F(CardGroupTest, AFaceDownCardIsLeftOutOfTheBadgeButCountedByTheTable) {
    deal({9});
    deal({8}, true);
    settle();
    EXPECT_EQ(badge(), "9");
    // With false only face-up cards count, giving 9; with true the hidden 8 is added, giving 17,
    // and bestScore() includes it too.
    EXPECT_EQ(hand->scores(false), (std::vector<int>{9}));
    EXPECT_EQ(hand->scores(true), (std::vector<int>{17}));
    EXPECT_EQ(hand->bestScore(), 17);
}

// Slots are 30 points apart around the middle and drop by 1 point for each slot away from it.
// Three cards start at -30; a fourth moves the first card to -1.5 slots, which is -45 across and
// -1.5 down.
TEST_F(CardGroupTest, CardsFanOutFromTheMiddleTiltedBySlot) {
    Card* first = deal({2});
    Card* second = deal({3});
    Card* third = deal({4});
    settle();
    EXPECT_EQ(first->getReadPosition(), (engine::Vec2{-30.f, -1.f}));
    EXPECT_EQ(second->getReadPosition(), (engine::Vec2{0.f, 0.f}));
    EXPECT_EQ(third->getReadPosition(), (engine::Vec2{30.f, -1.f}));
    EXPECT_FLOAT_EQ(first->getCardNode()->getRotation(), -5.f);
    EXPECT_TRUE(hand->isReady());
    deal({5});
    settle();
    EXPECT_EQ(first->getReadPosition(), (engine::Vec2{-45.f, -1.5f}));
}

TEST_F(CardGroupTest, ReadyNeedsTheHandInPlaceAndCardsAtRestUnlessSettled) {
    deal({2});
    EXPECT_FALSE(hand->isReady()) << "a card in flight";
    settle();
    EXPECT_TRUE(hand->isReady());
    // The hand's node is now 0.6 points from its place, which is already too far to be ready.
    hand->setReadPosition(hand->getCardParentNode()->getPosition() + engine::Vec2{0.6f, 0.f});
    EXPECT_FALSE(hand->isReady());

    hand->setReadPosition(hand->getCardParentNode()->getPosition());
    // Once the hand is checked, the positions of its cards no longer matter, so the card moved to
    // -500 does not hold it up.
    hand->setChecked(true);
    hand->getCards().front()->getCardNode()->setPosition(-500.f, 0.f);
    EXPECT_TRUE(hand->isReady()) << "a settled hand's cards may fly off";
}

TEST_F(CardGroupTest, IndexesPastTheLastCardGiveNone) {
    deal({2});
    deal({3});
    EXPECT_NE(hand->getCardAtIndex(1), nullptr);
    EXPECT_EQ(hand->getCardAtIndex(2), nullptr);
    EXPECT_EQ(hand->getCardAtIndex(-1), nullptr);
}

TEST_F(CardGroupTest, TheDealerRevealsTheUpCardOnceThenTheHoleCardOnce) {
    deal({10}, true);
    deal({7}, true);
    settle();
    // The result is the length of the reveal in seconds; 0 means that none was started, because
    // the card is moving or one is face-up already.
    EXPECT_FLOAT_EQ(hand->showFirstCard(), 0.7f);
    EXPECT_EQ(hand->showFirstCard(), 0.f) << "the card is on its way";
    // A little longer than the 0.7 seconds of the reveal, so the card has landed and shows its
    // face.
    stepSeconds(0.8);
    EXPECT_TRUE(hand->getCardAtIndex(0)->wasShow());
    EXPECT_TRUE(hand->isReady()) << "the reveal brings the card back to its place";
    EXPECT_EQ(hand->showFirstCard(), 0.f) << "a card is face-up";

    EXPECT_FLOAT_EQ(hand->showSecondCard(), 0.7f);
    stepSeconds(0.8);
    EXPECT_TRUE(hand->getCardAtIndex(1)->wasShow());
    EXPECT_EQ(hand->showSecondCard(), 0.f);
    EXPECT_EQ(badge(), "17");
}

TEST_F(CardGroupTest, StakedChipsLineUpWithTheBetLabelAfterThem) {
    auto* low = engine::ui::ImageView::create();
    auto* high = engine::ui::ImageView::create();
    hand->getCardParentNode()->addChild(low);
    hand->getCardParentNode()->addChild(high);
    hand->addBet(100, low, false);
    hand->addBet(500, high, false);
    // The label shows the amount set here and not the sum of the chips, which would be 600. The
    // chips stand 10 points apart at 1 and 11, and the label takes the next step, 21, and sits 60
    // points higher.
    hand->setBet(1500);
    EXPECT_EQ(low->getPosition(), (engine::Vec2{1.f, 150.f}));
    EXPECT_EQ(high->getPosition(), (engine::Vec2{11.f, 150.f}));
    EXPECT_EQ(bet->getPosition(), (engine::Vec2{21.f, 210.f}));
    EXPECT_TRUE(bet->isVisible());
    auto* label = dynamic_cast<engine::ui::Text*>(bet->getChildByName("lb_bet"));
    EXPECT_EQ(label->getString(), "BET : $1,500");
    EXPECT_EQ(hand->getchipsNode().size(), 2u);
}

}  // namespace
