/*
 * Checks the shared shoe, whose cards move between an available pile and a dealt pile. Before each
 * test the fixture seeds the random generator and reloads the same catalogue, so piles left by an
 * earlier test do not carry over. The tests then draw, reset, reload, refill and stack through the
 * one CardManager and compare the piles by image name. Lists are sorted where only the set of
 * cards matters and left unsorted where their order is part of the rule.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "game/support/GameTestData.h"
#include "table/CardManager.h"

namespace {

// The number of cards that card_data.xml yields. Adding a card to that file means changing this
// and the checks by index in the first test.
constexpr size_t kCatalogueSize = 6;

std::vector<std::string> imagesOf(const std::vector<CardInfo>& cards) {
    std::vector<std::string> images;
    for (const CardInfo& card : cards) images.push_back(card.image);
    return images;
}

// Takes its list by value, so the caller's own list keeps its order.
std::vector<std::string> sorted(std::vector<std::string> images) {
    std::sort(images.begin(), images.end());
    return images;
}

class CardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::seedRandom(2024);
        shoe()->loadData(gameTestData("card_data.xml"));
        // A fatal failure in SetUp keeps the test body from running, which matters because the
        // first test indexes up to cards[5].
        ASSERT_EQ(shoe()->getAvailableCards().size(), kCatalogueSize);
        _catalogue = sorted(imagesOf(shoe()->getAvailableCards()));
    }
    static CardManager* shoe() { return CardManager::share(); }

    std::vector<std::string> _catalogue;
};

TEST_F(CardManagerTest, ValuesFollowTheOrderOfTheNumericAttributes) {
    const std::vector<CardInfo>& cards = shoe()->getAvailableCards();
    EXPECT_EQ(cards[0].image, "ace_hearts.png");
    EXPECT_EQ(cards[0].values, (std::vector<int>{1, 11}));
    EXPECT_EQ(cards[1].image, "ace_spades.png");
    // The two aces hold the same numbers in opposite order, so a loader that sorted the values
    // would fail on this one.
    EXPECT_EQ(cards[1].values, (std::vector<int>{11, 1}));
    EXPECT_EQ(cards[2].values, (std::vector<int>{10}));  // nested elements are not cards
    EXPECT_EQ(cards[3].image, "two_clubs.png");          // the tag name does not matter
    EXPECT_EQ(cards[4].values, (std::vector<int>{0}));
    // An entry may yield no values at all and still count as a card of the shoe.
    EXPECT_TRUE(cards[5].values.empty());
}

TEST_F(CardManagerTest, DrawsMoveCardsToTheDealtPileInDrawOrder) {
    std::vector<std::string> drawn;
    for (size_t n = 1; n <= kCatalogueSize; ++n) {
        drawn.push_back(shoe()->getRandomCard().image);
        EXPECT_EQ(shoe()->getAvailableCards().size(), kCatalogueSize - n);
        EXPECT_EQ(imagesOf(shoe()->getDealtCards()), drawn);
        // After each draw the two piles together must be the whole catalogue: no card is lost and
        // none is in both piles.
        std::vector<std::string> both = imagesOf(shoe()->getAvailableCards());
        both.insert(both.end(), drawn.begin(), drawn.end());
        EXPECT_EQ(sorted(both), _catalogue);
    }
}

TEST_F(CardManagerTest, AnEmptyShoeGivesNoCardAndChangesNothing) {
    for (size_t n = 0; n < kCatalogueSize; ++n) shoe()->getRandomCard();
    CardInfo none = shoe()->getRandomCard();
    EXPECT_TRUE(none.image.empty());
    EXPECT_TRUE(none.values.empty());
    EXPECT_TRUE(shoe()->getAvailableCards().empty());
    EXPECT_EQ(shoe()->getDealtCards().size(), kCatalogueSize);
}

TEST_F(CardManagerTest, ResetReturnsDealtCardsBehindTheShoeInDealtOrder) {
    // With nothing dealt, a reset must leave the order of the shoe as it was, not shuffle it.
    std::vector<std::string> untouched = imagesOf(shoe()->getAvailableCards());
    shoe()->reset();
    EXPECT_EQ(imagesOf(shoe()->getAvailableCards()), untouched);

    std::string first = shoe()->getRandomCard().image;
    std::string second = shoe()->getRandomCard().image;
    // Taken after two draws and before the reset, so it holds the four undrawn cards; the two
    // drawn ones must then follow them, first before second.
    std::vector<std::string> remaining = imagesOf(shoe()->getAvailableCards());
    shoe()->reset();
    remaining.push_back(first);
    remaining.push_back(second);
    EXPECT_EQ(imagesOf(shoe()->getAvailableCards()), remaining);
    EXPECT_TRUE(shoe()->getDealtCards().empty());
}

TEST_F(CardManagerTest, LoadingAgainReplacesBothPiles) {
    shoe()->getRandomCard();
    shoe()->loadData(gameTestData("card_data.xml"));
    EXPECT_EQ(shoe()->getAvailableCards().size(), kCatalogueSize);
    EXPECT_TRUE(shoe()->getDealtCards().empty());

    for (const char* file : {"missing.xml", "empty.xml", "not_xml.txt", "no_root.xml"}) {
        SCOPED_TRACE(file);
        // Each unusable file is loaded over five available cards and one dealt card, so the empty
        // piles below show that the load cleared them.
        shoe()->loadData(gameTestData("card_data.xml"));
        shoe()->getRandomCard();
        shoe()->loadData(gameTestData(file));
        EXPECT_TRUE(shoe()->getAvailableCards().empty());
        EXPECT_TRUE(shoe()->getDealtCards().empty());
        EXPECT_TRUE(shoe()->getRandomCard().values.empty());
    }
}

TEST_F(CardManagerTest, TheSameSeedDealsTheSameCards) {
    auto dealAll = [] {
        std::vector<std::string> drawn;
        for (size_t n = 0; n < kCatalogueSize; ++n) drawn.push_back(shoe()->getRandomCard().image);
        // Reloading restores the catalogue order for the next run. A reset would return the cards
        // in dealt order, and the same seed would then pick other cards.
        shoe()->loadData(gameTestData("card_data.xml"));
        return drawn;
    };
    engine::seedRandom(7);
    std::vector<std::string> first = dealAll();
    engine::seedRandom(7);
    EXPECT_EQ(dealAll(), first);
}

TEST_F(CardManagerTest, EveryCardOfTheShoeIsEquallyLikelyToComeFirst) {
    constexpr int kRounds = 6000;
    std::map<std::string, int> firsts;
    for (int round = 0; round < kRounds; ++round) {
        ++firsts[shoe()->getRandomCard().image];
        // The reset puts the drawn card at the back, so all six are in the shoe for each round
        // although their order keeps changing; hence the count by image and not by position.
        shoe()->reset();
    }
    // A card that never came first has no entry in the map, so the loop alone would not notice it.
    ASSERT_EQ(firsts.size(), kCatalogueSize);
    for (const auto& [image, count] : firsts) {
        // The deviation is sqrt(6000 x 1/6 x 5/6), about 28.9, so a margin of 150 is about 5.2
        // deviations.
        SCOPED_TRACE(image);
        // 1000 expected; the bounds are more than five standard deviations away.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST_F(CardManagerTest, AnEmptyShoeRefillsWithTheCardsThatAreNotOnTheTable) {
    std::vector<CardInfo> dealt;
    for (size_t n = 0; n < kCatalogueSize; ++n) dealt.push_back(shoe()->getRandomCard());
    std::vector<CardInfo> onTable = {dealt[1], dealt[4]};

    // The result is the number of cards put back: 6 dealt less the 2 on the table gives 4, while
    // those 2 stay in the dealt pile.
    EXPECT_EQ(shoe()->refillAround(onTable), kCatalogueSize - 2);
    EXPECT_EQ(imagesOf(shoe()->getDealtCards()), imagesOf(onTable));
    std::vector<std::string> back = sorted(imagesOf(shoe()->getAvailableCards()));
    EXPECT_EQ(back, sorted({dealt[0].image, dealt[2].image, dealt[3].image, dealt[5].image}));

    // The refilled shoe deals only cards that are not on the table, and the reset restores it all.
    for (size_t n = 0; n < kCatalogueSize - 2; ++n) {
        std::string image = shoe()->getRandomCard().image;
        EXPECT_NE(image, onTable[0].image);
        EXPECT_NE(image, onTable[1].image);
    }
    shoe()->reset();
    EXPECT_EQ(sorted(imagesOf(shoe()->getAvailableCards())), _catalogue);
    EXPECT_TRUE(shoe()->getDealtCards().empty());
}

TEST_F(CardManagerTest, WithEveryCardOnTheTableAFreshDeckOpensUntilTheReset) {
    std::vector<CardInfo> dealt;
    for (size_t n = 0; n < kCatalogueSize; ++n) dealt.push_back(shoe()->getRandomCard());

    // No dealt card is free to return, so a second set of six opens beside the six that stay
    // dealt, and twelve cards are in play.
    EXPECT_EQ(shoe()->refillAround(dealt), kCatalogueSize);
    EXPECT_EQ(sorted(imagesOf(shoe()->getAvailableCards())), _catalogue);
    EXPECT_EQ(shoe()->getDealtCards().size(), kCatalogueSize);
    EXPECT_FALSE(shoe()->getRandomCard().image.empty());

    shoe()->reset();
    // The reset must shrink the twelve back to one catalogue; returning every dealt card to the
    // shoe would leave duplicates.
    EXPECT_EQ(sorted(imagesOf(shoe()->getAvailableCards())), _catalogue);
    EXPECT_TRUE(shoe()->getDealtCards().empty());
}

TEST_F(CardManagerTest, AStackedShoeDealsTheChosenCardsFirstThenAtRandom) {
    // A face that is not in the shoe (missing, or drawn already) is passed over.
    shoe()->stackNextCards({"two_clubs.png", "missing.png", "ace_spades.png", "two_clubs.png"});
    EXPECT_EQ(shoe()->getRandomCard().image, "two_clubs.png");
    EXPECT_EQ(shoe()->getRandomCard().image, "ace_spades.png");
    // The stacked list is used up by now, its second two of clubs having been drawn already. This
    // draw is random among four cards, so it can only be compared with the two before it.
    std::string third = shoe()->getRandomCard().image;
    EXPECT_NE(third, "two_clubs.png");
    EXPECT_NE(third, "ace_spades.png");
    EXPECT_EQ(shoe()->getDealtCards().size(), 3u);
}

}  // namespace
