/*
 * Runs the agent's login, requests, shares and picture downloads against a sandbox plugin and a
 * local HTTP server. Operations finish asynchronously, so a test starts one and steps frames until
 * its callback or a state change shows up. Where nothing should happen, the test steps for a fixed
 * time and then checks that the recorded state is unchanged. The agent is a singleton that works
 * through the installed plugin, so start() installs the sandbox before making the agent, and
 * TearDown destroys them in the opposite order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "Config.h"
#include "common/ZuCallbackGuard.h"
#include "engine/base/RefPtr.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/SandboxFacebook.h"
#include "social/FacebookAgent.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"

using engine::Value;
using testing::ElementsAre;
using Request = FacebookAgent::FBRequestRESULT;

namespace {

// The agent over the desktop's sandbox Facebook and its packaged account (the player 100001,
// friends 100002 to 100004, an invitation from 100002, a gift from 100003, a notice from 100002),
// with Facebook's site played by a local server that also serves pictures.
class FacebookAgentTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(BLACKJACK_RESOURCES);
        // Four bytes for each of 12 by 8 pixels, 384 in all. The uneven sides let the picture test
        // tell width from height after the round trip.
        std::vector<uint8_t> pixels(12 * 8 * 4, 200);
        engine::Image* picture = engine::Image::create();
        ASSERT_TRUE(picture->initWithRawData(pixels, 12, 8) && picture->saveToFile(writablePath() + "served.png"));
        // The handler below captures these bytes by value, so it doesn't depend on this local
        // after SetUp returns.
        const std::string png = engine::FileUtils::getInstance()->getStringFromFile(writablePath() + "served.png");
        server.server().Get(
            "/", [](const httplib::Request&, httplib::Response& response) { response.set_content("<html>", "text/html"); });
        server.server().Get("/picture.png", [png](const httplib::Request&, httplib::Response& response) {
            response.set_content(png, "image/png");
        });
        server.server().Get("/text", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("not a picture", "text/plain");
        });
        // Points the agent's connectivity check at the local server. A test that wants the check
        // to fail overwrites this before start(), which leaves it alone.
        Config::FACEBOOK_CHECK_URL = server.baseUrl();
    }
    void TearDown() override {
        // The agent goes first, while the plugin it was set up with still exists.
        FacebookAgent::destroyInstance();
        facebook.reset();
        Config::restoreDefaults();
        EngineFixture::TearDown();
    }

    // Makes a fresh agent over a fresh sandbox account, logged in or not. The old instance is
    // destroyed so that no state carries over, and the app id and secret are in place before
    // init() runs. An agent pointer from an earlier call is no longer valid afterwards.
    FacebookAgent* start(bool loggedIn) {
        facebook = std::make_unique<desktop::SandboxFacebook>(desktop::SandboxFacebook::USERS_FILE, loggedIn, true);
        engine::plugin::FacebookPlugin::install(facebook.get());
        FacebookAgent::destroyInstance();
        FacebookAgent* agent = FacebookAgent::getInstance();
        Config::FACEBOOK_APP_ID = "app-1";
        Config::FACEBOOK_APP_SECRET = "secret-1";
        agent->init();
        return agent;
    }

    testing_support::LocalHttpServer server;
    std::unique_ptr<desktop::SandboxFacebook> facebook;
    int owner = 0;
    // Registers the address of owner as a live receiver of callbacks. Calling end() stands for the
    // owner's destruction while an operation is still out.
    ZuCallbackGuard ownerAlive{&owner};
};

TEST_F(FacebookAgentTest, LoginFillsTheFriendsAndTheOwnProfileFromTheReplies) {
    FacebookAgent* agent = start(false);
    std::vector<std::string> events;
    agent->login(
        &owner, [&](bool ok, const std::string& message) { events.push_back((ok ? "ok:" : "no:") + message); },
        [&](const FacebookAgent::FBGraphUser& user) { events.push_back("user:" + user.id); });
    // One login reports twice, first the result and then the user, so the wait is for two events
    // and the check below fixes their order.
    ASSERT_TRUE(stepFramesUntil([&] { return events.size() == 2; }));
    EXPECT_THAT(events, ElementsAre("ok:logged in", "user:100001"));
    EXPECT_TRUE(agent->isLoggedIn());
    EXPECT_EQ(agent->getUserID(), "100001");

    // The friends and the full profile arrive in replies of their own after the login has been
    // reported, hence a second wait.
    ASSERT_TRUE(stepFramesUntil([&] { return agent->getFriends().size() == 3 && !agent->getMyUserInfo().id.empty(); }));
    EXPECT_EQ(agent->getFriendWithUserId("100003").name, "Bo Chan");
    EXPECT_FALSE(agent->getFriendWithUserId("100004").isInstalled);
    // The player's own id is answered from the own profile, although the friend list holds just
    // the three friends.
    const FacebookAgent::FBGraphUser me = agent->getFriendWithUserId("100001");
    EXPECT_EQ(me.firstName, "Sam");
    EXPECT_EQ(me.email, "sam.rivers@example.com");
    EXPECT_EQ(me.pictureUrl, "https://pictures.zelvan.example/100001.png");
    EXPECT_TRUE(me.isInstalled);
    EXPECT_EQ(agent->getFriendWithUserId("nobody").id, "");
    // An empty filter means all friends. A given one keeps only ids that are friends, in ascending
    // order here, and keeps repeats: 100003, 100002, 100003 and a stranger give 100002, 100003,
    // 100003.
    EXPECT_THAT(agent->getOnlyFriendIDs({}), ElementsAre("100002", "100003", "100004"));
    EXPECT_THAT(agent->getOnlyFriendIDs({"100003", "100002", "100003", "stranger"}),
                ElementsAre("100002", "100003", "100003"));

    agent->logout();
    EXPECT_TRUE(agent->getFriends().empty());
    EXPECT_FALSE(agent->isLoggedIn());
}

TEST_F(FacebookAgentTest, ALoginResultForAnOwnerThatIsGoneIsDropped) {
    FacebookAgent* agent = start(false);
    int calls = 0;
    agent->login(
        &owner, [&](bool, const std::string&) { ++calls; }, [&](const FacebookAgent::FBGraphUser&) { ++calls; });
    ownerAlive.end();
    // The friends still arrive, which proves that the login went through and that only the owner's
    // two callbacks were held back.
    ASSERT_TRUE(stepFramesUntil([&] { return agent->getFriends().size() == 3; }));
    EXPECT_EQ(calls, 0);
}

TEST_F(FacebookAgentTest, AFailedConnectivityCheckDropsTheOperation) {
    Config::FACEBOOK_CHECK_URL = testing_support::unreachableUrl();
    FacebookAgent* agent = start(false);
    int calls = 0;
    agent->login(
        &owner, [&](bool, const std::string&) { ++calls; }, nullptr);
    // The condition never holds, so this simply runs frames for the given time. A failed check
    // isn't reported to the caller, so there is no event to wait for.
    stepFramesUntil([] { return false; }, 0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(facebook->isLoggedIn());
}

TEST_F(FacebookAgentTest, AnInvitationIsAnsweredWithANoticeAndDeleted) {
    FacebookAgent* agent = start(true);
    agent->getRequestFriendsInviteMe();
    // The account starts with three requests. Answering the invitation deletes that one, leaving
    // two, and sends one notice to the player who invited.
    ASSERT_TRUE(
        stepFramesUntil([&] { return facebook->appRequests().size() == 2 && facebook->sentRequests().size() == 1; }));
    const engine::ValueMap& notice = facebook->sentRequests()[0];
    EXPECT_EQ(notice.at("to"), Value("100002"));
    EXPECT_EQ(notice.at("message"), Value("installed_game"));
    EXPECT_EQ(notice.at("data"), Value("100001"));
    // This token is the app's own, the id and secret from start() joined by a bar.
    EXPECT_EQ(notice.at("access_token"), Value("app-1|secret-1"));
    // The gift is now first in the list, so the deleted request was the invitation.
    EXPECT_EQ(facebook->appRequests()[0].asValueMap().at("id"), Value("900002_100001"));

    agent->sendGift("100004", "250");
    ASSERT_TRUE(stepFramesUntil([&] { return facebook->sentRequests().size() == 2; }));
    EXPECT_EQ(facebook->sentRequests()[1].at("message"), Value("gifts"));
    // A gift's data carries the amount and then the sender's id, which is how the receiving side
    // can tell who gave it.
    EXPECT_EQ(facebook->sentRequests()[1].at("data"), Value("250|100001"));
    // An id that would steer the Graph path elsewhere sends nothing.
    agent->sendGift("100004/apprequests?x", "1");
    agent->deleteRequest("../me");
    stepFramesUntil([] { return false; }, 0.3);
    EXPECT_EQ(facebook->sentRequests().size(), 2u);
    EXPECT_EQ(facebook->appRequests().size(), 2u);
}

TEST_F(FacebookAgentTest, GiftsAndInstalledGameNoticesComeFromTheRequests) {
    FacebookAgent* agent = start(true);
    // One entry for each callback call, so the outer size counts replies and the inner one the
    // requests found in a reply.
    std::vector<std::vector<Request>> gifts, notices;
    agent->getRequestGifts(&owner, [&](const std::vector<Request>& found) { gifts.push_back(found); });
    agent->getRequestFriendsInstalledGame(&owner, [&](const std::vector<Request>& found) { notices.push_back(found); });
    ASSERT_TRUE(stepFramesUntil([&] { return gifts.size() == 1 && notices.size() == 1; }));
    ASSERT_EQ(gifts[0].size(), 1u);
    // The data of a gift is split at the bar: the part before it is the payload and the part after
    // it the sender.
    EXPECT_EQ(gifts[0][0].payload, "500");
    EXPECT_EQ(gifts[0][0].senderId, "100003");
    EXPECT_EQ(gifts[0][0].requestId, "900002_100001");
    EXPECT_EQ(gifts[0][0].type, 1);
    ASSERT_EQ(notices[0].size(), 1u);
    EXPECT_EQ(notices[0][0].senderId, "100002");
    EXPECT_EQ(notices[0][0].requestId, "900003_100001");
    EXPECT_EQ(notices[0][0].type, 0);

    // Replies of other shapes: a gift without "|", one with empty data, no matching request.
    agent->onAPI("gifts", R"({"data":[{"id":"g1","message":"gifts","data":"250"},{"id":"g2","message":"gifts","data":""},)"
                          R"({"id":"g3","message":"installed_game","data":"1"}]})");
    // onAPI answers before it returns, so no frames are needed, and the callback registered above
    // is still in use after its first reply. The entry with the other message is left out, which
    // makes two gifts of three entries. Without a bar the whole data is the payload and the sender
    // stays empty.
    ASSERT_EQ(gifts.size(), 2u);
    ASSERT_EQ(gifts[1].size(), 2u);
    EXPECT_EQ(gifts[1][0].payload, "250");
    EXPECT_EQ(gifts[1][0].senderId, "");
    EXPECT_EQ(gifts[1][1].payload, "");
    EXPECT_EQ(gifts[1][1].senderId, "");
    agent->onAPI("installed_game", R"({"data":[{"id":"g1","message":"gifts","data":"250"}]})");
    agent->onAPI("installed_game", "not json");
    // A reply without a match and one that can't be parsed both call back with an empty list, so
    // the count goes from one to three.
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_TRUE(notices[1].empty());
    EXPECT_TRUE(notices[2].empty());
}

TEST_F(FacebookAgentTest, SharesNeedALoginAndReportTheirResult) {
    FacebookAgent* agent = start(false);
    std::vector<FacebookAgent::FBShareRESULT> results;
    auto record = [&](FacebookAgent::FBShareRESULT result, const std::string&) { results.push_back(result); };
    agent->shareLink(&owner, "Title", "Text", "https://game.example", "https://pic.example/1.png", record);
    stepFramesUntil([] { return false; }, 0.3);
    // Without a login the share is dropped silently; its callback isn't told of a failure.
    EXPECT_TRUE(results.empty());

    // Changes the plugin's state directly, and the same agent sees it on the next share without a
    // new init().
    facebook->setLoggedIn(true);
    agent->shareDialogLink(&owner, "Title", "Text", "https://game.example", "https://pic.example/1.png", record);
    agent->sharePhoto(&owner, "Photo", "/tmp/shot.png", record);
    ASSERT_TRUE(stepFramesUntil([&] { return results.size() == 2; }));
    EXPECT_THAT(results, ElementsAre(FacebookAgent::ShareSucceeded, FacebookAgent::ShareSucceeded));
    // Each share waits for its own connectivity check, so they may reach the plugin in either order.
    std::vector<std::string> shared;
    for (const auto& info : facebook->shares())
        shared.push_back(std::to_string(info.kind) + " " + info.title + " " + info.link + " " + info.image);
    EXPECT_THAT(shared, testing::UnorderedElementsAre("1 Title https://game.example https://pic.example/1.png",
                                                      "2 Photo  /tmp/shot.png"));

    // With no share out, the plugin's events still reach the callback kept from the earlier shares
    // and add two results to the two above.
    agent->onSharedCancel();
    agent->onSharedFailed("denied");
    EXPECT_THAT(results, ElementsAre(FacebookAgent::ShareSucceeded, FacebookAgent::ShareSucceeded,
                                     FacebookAgent::ShareCanceled, FacebookAgent::ShareFailed));
}

TEST_F(FacebookAgentTest, APictureIsSavedAsPngAndLoadsBack) {
    FacebookAgent* agent = start(false);
    std::vector<std::pair<bool, std::string>> results;
    auto record = [&](bool ok, const std::string& path) { results.emplace_back(ok, path); };
    // Four saves run at once and each must report: a good picture, a body that is no picture, an
    // address the server doesn't have, and a name that would leave the writable folder. Only the
    // first succeeds, and the others give an empty path. Replies may come in a different order, so
    // the comparison ignores it.
    agent->savePictureFromUrl(&owner, "friend_100002", server.baseUrl() + "picture.png", record);
    agent->savePictureFromUrl(&owner, "not_a_picture", server.baseUrl() + "text", record);
    agent->savePictureFromUrl(&owner, "missing", server.baseUrl() + "missing.png", record);
    agent->savePictureFromUrl(&owner, "../outside", server.baseUrl() + "picture.png", record);
    ASSERT_TRUE(stepFramesUntil([&] { return results.size() == 4; }));

    const std::string saved = writablePath() + "friend_100002.png";
    EXPECT_THAT(results, testing::UnorderedElementsAre(std::make_pair(true, saved), std::make_pair(false, ""),
                                                       std::make_pair(false, ""), std::make_pair(false, "")));
    EXPECT_EQ(agent->getPicturePath("friend_100002"), saved);
    EXPECT_EQ(agent->getPicturePath("not_a_picture"), "");
    engine::Image* loaded = engine::Image::create();
    ASSERT_TRUE(loaded->initWithImageFile(saved));
    EXPECT_EQ(loaded->getWidth(), 12);
    EXPECT_EQ(loaded->getHeight(), 8);

    // Into a sprite, which is kept alive until the picture arrives.
    engine::Sprite* sprite = engine::Sprite::create();
    // A created sprite belongs to the autorelease pool, which drains while frames run. This
    // reference keeps it for the checks and is given back at the end.
    sprite->retain();
    agent->savePictureFromUrl(sprite, "into_sprite", server.baseUrl() + "picture.png");
    ASSERT_TRUE(stepFramesUntil([&] { return sprite->getTexture() != nullptr; }));
    EXPECT_EQ(sprite->getContentSize().width, 12.f);
    sprite->release();
}

TEST_F(FacebookAgentTest, ANodeWaitingForAPictureThatNeverReachesItIsLetGo) {
    FacebookAgent* agent = start(false);
    // The RefPtr adds the test's own reference to the pool's and drops it by itself at the end of
    // the test.
    const engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
    agent->savePictureFromUrl(sprite, "into_sprite", server.baseUrl() + "picture.png");
    EXPECT_EQ(sprite->getReferenceCount(), 3u) << "the pool's, the test's and the waiting reply's";
    // The agent goes before the reply arrives: the reply is silenced and reaches no one.
    FacebookAgent::destroyInstance();
    // No callback will come, so the wait is on the HTTP client having nothing left out. By then
    // the pool has drained and the silenced reply has let go, which takes the count from three to
    // one.
    ASSERT_TRUE(stepFramesUntil([] { return !engine::network::HttpClient::getInstance()->hasRequestsOut(); }));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getReferenceCount(), 1u) << "only the test holds it";
}

}  // namespace
