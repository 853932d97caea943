/*
 * Plays a short Facebook session in each test through ZuFacebook: a host is started with chosen
 * settings, a request is made, frames are stepped so that the reply can arrive, and the counters
 * and maps filled by the callbacks are checked. The host, the ZuFacebook singleton and the
 * bridge's replies outlive a single call, so the fixture resets them around every test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bridge/NativeBridge.h"
#include "engine/platform/FileUtils.h"
#include "platform/desktop/SandboxFacebook.h"
#include "platform/desktop/SandboxFacebookBridge.h"
#include "platform/desktop/SandboxHost.h"
#include "social/ZuFacebook.h"
#include "support/EngineFixture.h"

using engine::Value;
using engine::ValueMap;
using testing::ElementsAre;

namespace {

// The library's Facebook bridge against the sandbox host's answers, on the packaged account.
class SandboxFacebookTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(BLACKJACK_RESOURCES);
        NativeBridge::clearReplies();
        ZuFacebook::destroyInstance();
        runEmptyScene();
    }
    void TearDown() override {
        // The host goes first, while the singleton and the engine still exist.
        host.reset();
        ZuFacebook::destroyInstance();
        NativeBridge::clearReplies();
        EngineFixture::TearDown();
    }

    // Each entry is a key=value setting; with none given, the defaults apply. The host runs
    // headless. A failed parse ends only this helper, which leaves host null.
    void startHost(const std::vector<std::string>& entries = {}) {
        desktop::SandboxSettings settings;
        std::string error;
        ASSERT_TRUE(settings.parse(entries, error)) << error;
        host = std::make_unique<desktop::SandboxHost>(settings, true, "");
    }

    std::unique_ptr<desktop::SandboxHost> host;
};

TEST_F(SandboxFacebookTest, LoginAnswersWithTheAccountAndIsLoggedInFollows) {
    startHost();
    auto* facebook = ZuFacebook::getInstance();
    EXPECT_FALSE(facebook->isLoggedIn());
    int logins = 0;
    facebook->login([&] { ++logins; }, [] {});
    EXPECT_EQ(logins, 0) << "the answer comes a frame later";
    stepFrames(2);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(facebook->getUserId(), "100001");
    EXPECT_EQ(facebook->getFullName(), "Sam Rivers");
    EXPECT_THAT(facebook->getFriendIds(), ElementsAre("100002", "100003", "100004"));
    EXPECT_EQ(facebook->getFriendNameById("100004"), "Cleo Marsh");
    EXPECT_TRUE(facebook->isLoggedIn());
    EXPECT_TRUE(desktop::sandboxFacebook()->isLoggedIn()) << "the plugin shares the account's state";

    int shares = 0;
    facebook->share(nullptr, "http://pic", [&] { ++shares; });
    stepFrames(2);
    EXPECT_EQ(shares, 1);

    facebook->logout();
    EXPECT_FALSE(facebook->isLoggedIn());
    // The counter still stands at 1 from the login, so a profile answered after the logout would
    // make it 2.
    facebook->loadProfile([&] { ++logins; }, [] {});
    stepFrames(2);
    EXPECT_EQ(logins, 1) << "no profile while logged out";
}

TEST_F(SandboxFacebookTest, ACancelledLoginDialogSendsNothingBack) {
    startHost({"facebook-login=cancel"});
    int logins = 0;
    ZuFacebook::getInstance()->login([&] { ++logins; }, [] {});
    // One frame more than the login test steps for its answer, so a reply that was merely late by
    // a frame is not taken for none.
    stepFrames(3);
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(ZuFacebook::getInstance()->isLoggedIn());
}

TEST_F(SandboxFacebookTest, AppRequestsAreListedSentAndDeleted) {
    startHost({"logged-in=yes"});
    auto* facebook = ZuFacebook::getInstance();
    std::vector<std::string> listed;
    auto list = [&] {
        // Emptied first, as the lambda runs twice and the second listing would otherwise be added
        // to the first, giving five ids instead of two.
        listed.clear();
        facebook->getAppRequest([&](const ValueMap& reply) {
            for (const Value& request : reply.at("data").asValueVector())
                listed.push_back(request.asValueMap().at("id").asString());
        });
        // The reply arrives during these frames, while the variables the callback refers to are
        // still alive.
        stepFrames(2);
    };
    list();
    EXPECT_THAT(listed, ElementsAre("900001_100001", "900002_100001", "900003_100001"));

    ValueMap deleted;
    facebook->deleteRequest("900002_100001", "500|100003", [&](const ValueMap& reply) { deleted = reply; });
    stepFrames(2);
    EXPECT_EQ(deleted.at("success"), Value(true));
    list();
    EXPECT_THAT(listed, ElementsAre("900001_100001", "900003_100001"));

    ValueMap sent;
    facebook->sendRequest(Value(ValueMap{{"to", Value("100004")}, {"message", Value("gifts")}}),
                          [&](const ValueMap& reply) { sent = reply; });
    stepFrames(2);
    EXPECT_EQ(sent.at("request"), Value("sent-1"));
    EXPECT_EQ(sent.at("to"), Value("100004"));
    // An assert, not an expect, since the next line indexes the first element.
    ASSERT_EQ(desktop::sandboxFacebook()->sentRequests().size(), 1u);
    EXPECT_EQ(desktop::sandboxFacebook()->sentRequests()[0].at("message"), Value("gifts"));
}

}  // namespace
