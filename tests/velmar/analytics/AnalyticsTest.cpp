/*
 * Checks what the analytics calls put on the bridge, with `peer` from the fixture recording the
 * messages sent. ZuAnalytics is called directly first, to pin message names and parameter maps.
 * AnalyticsManager is then called through its shared instance, to pin the event name, map key and
 * sum that a game event turns into.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsManager.h"
#include "analytics/ZuAnalytics.h"
#include "velmar/BridgeFixture.h"

using engine::Value;
using engine::ValueMap;

namespace {

using AnalyticsTest = BridgeFixture;

TEST_F(AnalyticsTest, AnEventCarriesItsNameParametersAndValue) {
    ZuAnalytics::logEvent("Bet", ValueMap{{"chips", Value(100)}, {"casino", Value("Macau")}}, 2.5);
    EXPECT_EQ(peer.lastParam("logEvent", "eventName"), Value("Bet"));
    EXPECT_EQ(peer.lastParam("logEvent", "vMap"), Value(ValueMap{{"chips", Value(100)}, {"casino", Value("Macau")}}));
    EXPECT_EQ(peer.lastParam("logEvent", "valueToSum"), Value(2.5));
}

TEST_F(AnalyticsTest, UserPropertiesAndTimedEventsAreOneMessageEach) {
    ZuAnalytics::endTimedEvent("Round");
    ZuAnalytics::setAge(33);
    ZuAnalytics::setUserID("player-9");
    ZuAnalytics::setGender('f');
    ZuAnalytics::setLogEnabled(true);
    ZuAnalytics::onPageView();

    const auto& sent = peer.envelopes();
    // Six calls give four messages: setGender and setLogEnabled send nothing, so onPageView sits
    // at index 3, right after setUserID. ASSERT stops the test here because the indexing below
    // needs all four.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].name, "endTimedEvent");
    EXPECT_EQ(sent[0].params, Value(ValueMap{{"eventName", Value("Round")}}));
    EXPECT_EQ(sent[1].name, "setAge");
    EXPECT_EQ(sent[1].params, Value(ValueMap{{"age", Value(33)}}));
    EXPECT_EQ(sent[2].name, "setUserID");
    EXPECT_EQ(sent[2].params, Value(ValueMap{{"userID", Value("player-9")}}));
    EXPECT_EQ(sent[3].name, "onPageView");
    // A call without arguments goes out with no parameter object.
    EXPECT_FALSE(sent[3].hasParams);
}

TEST_F(AnalyticsTest, TheGamesEventsGoOutAsLogEvents) {
    AnalyticsManager::shared()->playWorld("Las Vegas");
    EXPECT_EQ(peer.lastParam("logEvent", "eventName"), Value("Play World"));
    EXPECT_EQ(peer.lastParam("logEvent", "vMap"), Value(ValueMap{{"name", Value("Las Vegas")}}));
    // playWorld is given no sum, yet valueToSum is still sent, as 0.0.
    EXPECT_EQ(peer.lastParam("logEvent", "valueToSum"), Value(0.0));

    AnalyticsManager::shared()->watchX10("Layer Coin");
    EXPECT_EQ(peer.lastParam("logEvent", "eventName"), Value("Watch Ad"));
    EXPECT_EQ(peer.lastParam("logEvent", "vMap"), Value(ValueMap{{"action", Value("Layer Coin")}}));
    // The sum goes out as a real, as the Android side expects a double.
    EXPECT_EQ(peer.lastParam("logEvent", "valueToSum").getType(), Value::Type::DOUBLE);
}

}  // namespace
