#include <gtest/gtest.h>

#include "game/table/TableFixture.h"
#include "table/Card.h"
#include "table/CardGroup.h"
#include "table/WorldGame.h"

namespace {

using table_testing::TableFixture;

std::vector<std::string> facesOf(const CardGroup* hand) {
    std::vector<std::string> faces;
    for (Card* card : hand->getCards()) faces.push_back(card->getCardInfo().image);
    return faces;
}

class WorldGameRoundTest : public TableFixture {};

TEST_F(WorldGameRoundTest, DealsPlayerDealerPlayerDealerEachCardAfterThePreviousRests) {
    ASSERT_NE(openTable(), nullptr);
    stackShoe({"2_heart", "3_heart", "4_heart", "5_heart"});
    tap("chips_node/chip_100");
    tap("deal_btn");
    ASSERT_TRUE(stepUntil([this] { return isStarted(); }));
    EXPECT_EQ(facesOf(playerHand()), (std::vector<std::string>{"card_2_heart.png", "card_4_heart.png"}));
    EXPECT_EQ(facesOf(dealerHand()), (std::vector<std::string>{"card_3_heart.png", "card_5_heart.png"}));
}

}  // namespace
