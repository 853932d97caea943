/*
 * Drives purchases and ownership queries through the ZuIAPGooglePlay singleton, with a recording
 * peer as the Android side. A request is checked in the peer's record, then a named reply travels
 * back through NativeBridge to the callback. A callback is used up by its answer or displaced by a
 * later query.
 */
#include <gtest/gtest.h>

#include "bridge/NativeBridge.h"
#include "iap/ZuIAPGooglePlay.h"
#include "support/EngineFixture.h"
#include "support/RecordingBridgePeer.h"

namespace {

using engine::Value;
using engine::ValueMap;

class ZuIAPGooglePlayTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // Reply registrations are static state and would otherwise carry over into the next test.
        NativeBridge::clearReplies();
        EngineFixture::TearDown();
    }
    testing_support::RecordingBridgePeer bridge;
};

TEST_F(ZuIAPGooglePlayTest, APurchaseSendsItsProductAndHandsTheAnswerOverOnce) {
    std::vector<std::string> answers;
    ZuIAPGooglePlay::getInstance()->payForProduct("pack_1", "lobby", [&answers](int result, const std::string& message) {
        answers.push_back(std::to_string(result) + " " + message);
    });
    const auto& sent = bridge.last();
    EXPECT_EQ(sent.name, "payForProductIAP");
    EXPECT_EQ(sent.map().at("sku").asString(), "pack_1");
    EXPECT_EQ(sent.map().at("extraData").asString(), "lobby");
    EXPECT_TRUE(sent.map().at("consume").asBool());
    bridge.reply("onPayResultIAP", Value(ValueMap{{"payResult", Value(0)}, {"message", Value("paid")}}));
    // The second answer finds no waiting callback, so the list holds one entry.
    bridge.reply("onPayResultIAP", Value(ValueMap{{"payResult", Value(0)}, {"message", Value("again")}}));
    EXPECT_EQ(answers, std::vector<std::string>{"0 paid"});

    // Consuming is the default; the last argument turns it off.
    ZuIAPGooglePlay::getInstance()->payForProduct("vip", "", nullptr, false);
    EXPECT_FALSE(bridge.lastParam("payForProductIAP", "consume").asBool());
}

TEST_F(ZuIAPGooglePlayTest, AnOwnershipQueryReplacesAPurchaseStillAwaitingItsAnswer) {
    int paid = 0;
    std::vector<int> owned;
    ZuIAPGooglePlay::getInstance()->payForProduct("pack_1", "", [&paid](int, const std::string&) { ++paid; });
    ZuIAPGooglePlay::getInstance()->isBuyProductNonConsume("vip", [&owned](int result) { owned.push_back(result); });
    EXPECT_EQ(bridge.lastParam("isBuyProductNonConsume", "sku").asString(), "vip");
    bridge.reply("onPayResultIAP", Value(ValueMap{{"payResult", Value(0)}}));
    // Parameters that are not a map still answer the query, with result 0.
    bridge.reply("onIsProductIAP", Value("not a map"));
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(owned, std::vector<int>{0});
}

}  // namespace
