/*
 * Checks what ZuUtils sends over the bridge and what it asks of the platform. Alerts, wiping,
 * sharing and invites leave as named messages recorded by `peer`, while device queries and opening
 * a page go through static JNI methods, which the tests replace with lambdas. Links and the invite
 * text take their names from Config, so a test sets those fields before it makes the call.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/JniHelper.h"
#include "utils/ZuUtils.h"
#include "velmar/BridgeFixture.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

using ZuUtilsMessagesTest = BridgeFixture;

TEST_F(ZuUtilsMessagesTest, AlertsCarryTheirTitleAndMessage) {
    ZuUtils::getInstance()->alert("Oops", "No network");
    ZuUtils::getInstance()->rateAlert("Enjoying it?", "Rate us");
    const auto& sent = peer.envelopes();
    // Has to hold before sent[1] is read. Exactly two also means that neither alert sends anything
    // besides its own message.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "alert");
    EXPECT_EQ(sent[0].params, Value(ValueMap{{"title", Value("Oops")}, {"message", Value("No network")}}));
    EXPECT_EQ(sent[1].name, "rateAlert");
    EXPECT_EQ(sent[1].params, Value(ValueMap{{"title", Value("Enjoying it?")}, {"message", Value("Rate us")}}));
}

TEST_F(ZuUtilsMessagesTest, WipingLocalDataSendsNoParameters) {
    ZuUtils::getInstance()->deleteAllLocalData();
    EXPECT_EQ(peer.last().name, "deleteAllLocalData");
    EXPECT_FALSE(peer.last().hasParams);
}

TEST_F(ZuUtilsMessagesTest, FacebookSharingLinksTheAppPage) {
    Config::GAME_PACKAGE_NAME = "com.example.game";
    ZuUtils::getInstance()->shareFacebook();
    EXPECT_EQ(peer.lastParam("shareFacebook", "url"), Value("https://apps.apple.com/app/idcom.example.game"));
    // The text is sent as an empty string.
    EXPECT_EQ(peer.lastParam("shareFacebook", "text"), Value(""));
}

TEST_F(ZuUtilsMessagesTest, AnInviteRegistersForItsReplyAndPassesItOn) {
    Value received;
    // The callback takes a node and the reply's value. No node belongs to this invite, so the
    // first is null; the value is copied out and compared after the reply.
    ZuUtils::getInstance()->inviteFacebook([&](engine::Node* target, const Value& params) {
        EXPECT_EQ(target, nullptr);
        received = params;
    });
    const auto& invite = peer.last();
    EXPECT_EQ(invite.name, "facebookSendRequest");
    // With no app name, "play" and "with" stand two spaces apart.
    EXPECT_EQ(invite.params, Value(ValueMap{{"title", Value("You're Invited")},
                                            {"message", Value("CLICK HERE to play  with me!")},
                                            {"data", Value("invite")},
                                            {"to", Value("")}}));
    // One invite leaves one registration. It uses the "ZuFacebook" group and the
    // "facebookSendRequestSuccess" reply, the same pair that ZuFacebook::sendRequest() waits for,
    // so renaming either affects both.
    ASSERT_EQ(NativeBridge::replies().registrations().size(), 1u);
    EXPECT_EQ(NativeBridge::replies().registrations()[0].group, "ZuFacebook");

    peer.reply("facebookSendRequestSuccess", Value(ValueMap{{"to", Value(ValueVector{Value("friend")})}}));
    // The map reaches the callback whole, with the list under "to" untouched.
    EXPECT_EQ(received, Value(ValueMap{{"to", Value(ValueVector{Value("friend")})}}));
}

TEST_F(ZuUtilsMessagesTest, TheAppNameGoesIntoTheInvite) {
    Config::APP_NAME = "Blackjack";
    // A null callback is accepted, and the message still goes out.
    ZuUtils::getInstance()->inviteFacebook(nullptr);
    // The name fills the gap between the two spaces seen in the invite without a name.
    EXPECT_EQ(peer.lastParam("facebookSendRequest", "message"), Value("CLICK HERE to play Blackjack with me!"));
}

TEST_F(ZuUtilsMessagesTest, PlatformQueriesAreForwarded) {
    // Nothing is registered for these two queries yet, so they fall back to false and to an empty
    // string.
    EXPECT_FALSE(ZuUtils::getInstance()->isNetworkAvailable());
    EXPECT_EQ(ZuUtils::getInstance()->getDeviceId(), "");
    // In JNI notation "()Z" means no arguments and a boolean result. Unregistering names the same
    // class, method and signature.
    engine::JniHelper::registerStaticMethod("com/velmar/lib/ZuUtils", "isNetworkAvailable", "()Z",
                                            [](const engine::ValueVector&) { return Value(true); });
    EXPECT_TRUE(ZuUtils::getInstance()->isNetworkAvailable());
    engine::JniHelper::unregisterStaticMethod("com/velmar/lib/ZuUtils", "isNetworkAvailable", "()Z");

    std::string opened;
    // Stands in for the platform's page opener: it takes one string, keeps it for the check below
    // and reports success.
    engine::JniHelper::registerStaticMethod(engine::Application::ANDROID_HELPER_CLASS, "openURL", "(Ljava/lang/String;)Z",
                                            [&](const engine::ValueVector& arguments) {
                                                opened = arguments.at(0).asString();
                                                return Value(true);
                                            });
    // Set before rateGame(), which puts the package name into the store address it opens.
    Config::GAME_PACKAGE_NAME = "com.example.game";
    ZuUtils::getInstance()->rateGame();
    EXPECT_EQ(opened, "market://details?id=com.example.game");
    // `opened` is captured by reference, so the lambda has to go before the test returns.
    engine::JniHelper::unregisterStaticMethod(engine::Application::ANDROID_HELPER_CLASS, "openURL", "(Ljava/lang/String;)Z");
}

}  // namespace
