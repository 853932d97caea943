/*
 * Drives the ZuFacebook singleton through a recording bridge: its calls become named messages kept
 * by `peer`, and peer.reply() plays the Android side by delivering a named answer, with or without
 * a Value. The tests then check the message sent, the callbacks and stored profile, and whether a
 * registration is still waiting in NativeBridge. Callbacks run inside peer.reply(), so no frames
 * are stepped before checking. The singleton, the reply registry and Config outlive a single test,
 * which is why the fixture resets them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Config.h"
#include "bridge/NativeBridge.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Scene.h"
#include "social/ZuFacebook.h"
#include "support/EngineFixture.h"
#include "support/RecordingBridgePeer.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using testing::ElementsAre;

namespace {

class ZuFacebookTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registrations left by an earlier test would upset registered() and the checks for an
        // empty registry.
        NativeBridge::clearReplies();
        // Destroying first makes getInstance() build a new object, without the user id, friends or
        // callbacks of an earlier test. `facebook` is borrowed: it is valid until TearDown()
        // destroys the instance.
        ZuFacebook::destroyInstance();
        facebook = ZuFacebook::getInstance();
    }
    void TearDown() override {
        // The instance goes while the engine is still up; the base TearDown() runs last.
        ZuFacebook::destroyInstance();
        NativeBridge::clearReplies();
        Config::restoreDefaults();
        EngineFixture::TearDown();
    }

    // Tells whether a reply name is still waited for. It turns true when a request registers and
    // false once the reply has come, so tests ask on both sides of peer.reply().
    bool registered(const std::string& name) const {
        for (const auto& registration : NativeBridge::replies().registrations())
            if (registration.group == "ZuFacebook" && registration.name == name) return true;
        return false;
    }

    // The library's log lines sent to the Android side, in order.
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        // Type and message are joined by a bare colon, so "e" and "x" read "e:x". The space in the
        // "i: ZuFacebook::loginSuccess" line expected below is part of what was logged.
        for (const auto& envelope : peer.named("myLog"))
            lines.push_back(envelope.map().at("logType").asString() + ":" + envelope.map().at("logMessage").asString());
        return lines;
    }

    static Value loginReply() {
        ValueVector friends{Value(ValueMap{{"id", Value("f1")}, {"name", Value("Ann")}}),
                            Value(ValueMap{{"id", Value("f2")}, {"name", Value("Bo")}})};
        return Value(ValueMap{{"userProfile", Value(ValueMap{{"userId", Value("me-7")}, {"fullName", Value("Me Seven")}})},
                              {"friendList", Value(friends)}});
    }

    testing_support::RecordingBridgePeer peer;
    ZuFacebook* facebook = nullptr;
};

TEST_F(ZuFacebookTest, LoginStoresTheProfileAndFriendsAndCallsBackOnce) {
    // login() and loadProfile() without a node argument do nothing unless a scene is running.
    runEmptyScene();
    int successes = 0, failures = 0;
    facebook->login([&] { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(peer.last().name, "facebookLogin");
    EXPECT_FALSE(peer.last().hasParams);
    EXPECT_TRUE(registered("facebookLoginSuccess"));

    // This one reply stores the profile, fills the friend list, calls the success callback and
    // uses up the registration.
    peer.reply("facebookLoginSuccess", loginReply());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(registered("facebookLoginSuccess"));
    EXPECT_EQ(facebook->getUserId(), "me-7");
    EXPECT_EQ(facebook->getFullName(), "Me Seven");
    EXPECT_THAT(facebook->getFriendIds(), ElementsAre("f1", "f2"));
    EXPECT_EQ(facebook->getFriendNameById("f2"), "Bo");
    EXPECT_EQ(facebook->getFriendNameById("nobody"), "");

    // A second reply finds no registration; a second login replaces the list instead of doubling it.
    peer.reply("facebookLoginSuccess", loginReply());
    EXPECT_EQ(successes, 1);
    // loadProfile() sends its own message but waits for the same "facebookLoginSuccess" reply as
    // login(). The answer below therefore counts as the second success, and the list still holds
    // two friends, not four.
    facebook->loadProfile([&] { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(peer.last().name, "facebookLoadProfile");
    peer.reply("facebookLoginSuccess", loginReply());
    EXPECT_EQ(successes, 2);
    EXPECT_THAT(facebook->getFriendIds(), ElementsAre("f1", "f2"));
}

TEST_F(ZuFacebookTest, MissingPiecesAreLoggedAndTheMessageStillGoes) {
    // The first argument is the node. Each missing argument gives one error line, in argument
    // order, and none of them holds the message back.
    facebook->login(nullptr, nullptr, nullptr);
    // Here a success callback is given, so only the node and the failure callback are reported:
    // two lines after the three from login().
    facebook->loadProfile(
        nullptr, [] {}, nullptr);
    EXPECT_THAT(peer.names(), testing::Contains("facebookLogin"));
    EXPECT_THAT(peer.names(), testing::Contains("facebookLoadProfile"));
    EXPECT_THAT(logLines(),
                ElementsAre("e:ZuFacebook::login - layer is null", "e:ZuFacebook::login - successFunc is null",
                            "e:ZuFacebook::login - failFunc is null", "e:ZuFacebook::loadProfile - layer is null",
                            "e:ZuFacebook::loadProfile - failFunc is null"));

    // Drops the five error lines, so the next check sees only what the reply logs.
    peer.clear();
    peer.reply("facebookLoginSuccess", Value(ValueMap{{"friendList", Value(ValueVector{})}}));
    EXPECT_THAT(logLines(), ElementsAre("i: ZuFacebook::loginSuccess - valueMap[userProfile].isNull()"));
    EXPECT_EQ(facebook->getUserId(), "");
}

TEST_F(ZuFacebookTest, WithoutARunningSceneTheNodelessVariantsDoNothing) {
    int calls = 0;
    facebook->login([&] { ++calls; }, [&] { ++calls; });
    facebook->loadProfile([&] { ++calls; }, [&] { ++calls; });
    facebook->sendRequest(Value(ValueMap{}), [&](const ValueMap&) { ++calls; });
    facebook->getAppRequest([&](const ValueMap&) { ++calls; });
    facebook->deleteRequest("r1", "d", [&](const ValueMap&) { ++calls; });
    // The calls stop before sending and before registering, so no later reply could reach these
    // callbacks.
    EXPECT_TRUE(peer.envelopes().empty());
    EXPECT_TRUE(NativeBridge::replies().registrations().empty());
}

TEST_F(ZuFacebookTest, SharesSendTheirParametersAndTheReplyCallsBackOnce) {
    engine::Scene* scene = runEmptyScene();
    int shared = 0;
    facebook->share(scene, "http://pics/1.png", [&] { ++shared; });
    EXPECT_EQ(peer.last().params, Value(ValueMap{{"imageUrl", Value("http://pics/1.png")}}));
    // The share callback takes no arguments, and the reply needs no value.
    peer.reply("facebookShareSuccess");
    EXPECT_EQ(shared, 1);
    EXPECT_FALSE(registered("facebookShareSuccess"));

    // The link variant sends another message but waits for the same "facebookShareSuccess", so the
    // counter goes from 1 to 2. Its picture key is "imageURL" where share() uses "imageUrl"; the
    // maps are compared key by key, so both spellings are fixed here.
    facebook->shareLink(scene, "http://game", "Title", "http://pics/2.png", "About", [&] { ++shared; });
    EXPECT_EQ(peer.last().name, "facebookShareLink");
    EXPECT_EQ(peer.last().params, Value(ValueMap{{"contentUrl", Value("http://game")},
                                                 {"contentTitle", Value("Title")},
                                                 {"imageURL", Value("http://pics/2.png")},
                                                 {"contentDescription", Value("About")}}));
    peer.reply("facebookShareSuccess");
    EXPECT_EQ(shared, 2);

    // A share reply with no callback stored only logs.
    facebook->share(scene, "x", nullptr);
    // Removes what sending the share recorded, leaving room for the reply's own line alone.
    peer.clear();
    peer.reply("facebookShareSuccess");
    EXPECT_THAT(logLines(), ElementsAre("d:ZuFacebook::shareSuccess - m_ShareSuccessSelector = null"));
}

TEST_F(ZuFacebookTest, RequestRepliesReachTheirCallbacksWithTheMap) {
    runEmptyScene();
    std::vector<std::string> seen;
    const Value requestParams(ValueMap{{"to", Value("f1")}, {"message", Value("gift")}});
    facebook->sendRequest(requestParams, [&](const ValueMap& map) { seen.push_back("sent:" + map.at("ok").asString()); });
    EXPECT_EQ(peer.last().name, "facebookSendRequest");
    // The caller's map goes out unchanged, with no key added.
    EXPECT_EQ(peer.last().params, requestParams);
    facebook->getAppRequest([&](const ValueMap&) { seen.push_back("listed"); });
    EXPECT_EQ(peer.last().name, "facebookGetAppRequest");
    EXPECT_FALSE(peer.last().hasParams);
    facebook->deleteRequest("req-9", "payload|me", [&](const ValueMap&) { seen.push_back("deleted"); });
    EXPECT_EQ(peer.last().params, Value(ValueMap{{"id", Value("req-9")}, {"data", Value("payload|me")}}));

    // A reply that is not a map calls nothing; send and delete keep their callback for a later
    // request, the app-request callback is dropped whatever came back.
    peer.reply("facebookSendRequestSuccess", Value("no"));
    peer.reply("facebookGetAppRequestSuccess", Value("no"));
    EXPECT_TRUE(seen.empty());
    // A registration is used up even by a reply of the wrong type, so the next request has to
    // register again.
    EXPECT_FALSE(registered("facebookSendRequestSuccess"));
    EXPECT_FALSE(registered("facebookGetAppRequestSuccess"));
    // An empty map is still a map, so the delete callback runs.
    peer.reply("facebookDeleteRequestSuccess", Value(ValueMap{}));
    EXPECT_THAT(seen, ElementsAre("deleted"));
    EXPECT_FALSE(registered("facebookDeleteRequestSuccess"));

    facebook->sendRequest(requestParams, nullptr);  // registers again; the old callback is replaced by none
    // This reply is well formed, yet `seen` keeps its single entry: had the first callback
    // survived, "sent:yes" would follow "deleted".
    peer.reply("facebookSendRequestSuccess", Value(ValueMap{{"ok", Value("yes")}}));
    EXPECT_THAT(seen, ElementsAre("deleted"));
}

TEST_F(ZuFacebookTest, InviteAndLogoutAreBareMessages) {
    // No scene is running here: unlike login(), these two need none, and they wait for no reply.
    facebook->invite();
    facebook->logout();
    ASSERT_THAT(peer.names(), ElementsAre("facebookInvite", "facebookLogout"));
    EXPECT_FALSE(peer.envelopes()[0].hasParams);
    EXPECT_FALSE(peer.envelopes()[1].hasParams);
    EXPECT_TRUE(NativeBridge::replies().registrations().empty());
}

TEST_F(ZuFacebookTest, IsLoggedInAsksTheAndroidSideOrFallsBack) {
    // No static method is registered yet, so the answer falls back to false.
    EXPECT_FALSE(facebook->isLoggedIn());
    // The lambda reads `answer` by reference, so changing it changes the next result. That shows
    // isLoggedIn() asks again on each call instead of remembering the first answer.
    bool answer = true;
    engine::JniHelper::registerStaticMethod(ZuFacebook::JAVA_CLASS, "isLoggedIn", "()Z",
                                            [&](const ValueVector&) { return Value(answer); });
    EXPECT_TRUE(facebook->isLoggedIn());
    answer = false;
    EXPECT_FALSE(facebook->isLoggedIn());
    // The lambda refers to a local variable, so it has to be unregistered before the test returns.
    engine::JniHelper::unregisterStaticMethod(ZuFacebook::JAVA_CLASS, "isLoggedIn", "()Z");
}

}  // namespace
