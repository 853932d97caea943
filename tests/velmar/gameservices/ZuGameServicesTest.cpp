/*
 * Checks which bridge messages the game services calls send to the Android side. Each test makes
 * calls on the singleton and reads the recorded envelopes for names and parameters.
 */
#include <gtest/gtest.h>

#include "gameservices/ZuGameServices.h"
#include "velmar/BridgeFixture.h"

using engine::Value;
using engine::ValueMap;

namespace {

using ZuGameServicesTest = BridgeFixture;

TEST_F(ZuGameServicesTest, OnlyAScoreAboveZeroIsSubmitted) {
    auto* services = ZuGameServices::getInstance();
    // Zero and negative scores must send nothing at all; 1 is the smallest score that goes out.
    services->submitScore("best", 0);
    services->submitScore("best", -5);
    EXPECT_TRUE(peer.envelopes().empty());
    services->submitScore("best", 1);
    EXPECT_EQ(peer.lastParam("submitScore", "leaderBoardName"), Value("best"));
    EXPECT_EQ(peer.lastParam("submitScore", "score"), Value(1));
}

TEST_F(ZuGameServicesTest, EveryOtherOperationIsOneMessage) {
    auto* services = ZuGameServices::getInstance();
    services->connect();
    services->unlockAchievement("first-win");
    services->showLeaderBoardIntent("best");
    services->showAchievementIntent();

    const auto& sent = peer.envelopes();
    // Four calls and four envelopes: each call sends one message, in call order. The size is
    // asserted before the indexing below relies on it.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].name, "connect");
    // A call without arguments sends no parameters at all, rather than an empty map.
    EXPECT_FALSE(sent[0].hasParams);
    EXPECT_EQ(sent[1].name, "unlockAchievement");
    EXPECT_EQ(sent[1].params, Value(ValueMap{{"achievementName", Value("first-win")}}));
    EXPECT_EQ(sent[2].name, "showLeaderBoard");
    EXPECT_EQ(sent[2].params, Value(ValueMap{{"leaderBoardName", Value("best")}}));
    EXPECT_EQ(sent[3].name, "showAchievement");
    EXPECT_FALSE(sent[3].hasParams);
}

}  // namespace
