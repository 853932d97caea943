/*
 * Runs the remote configuration through a full cycle: ZuGame requests a body from a local HTTP
 * server, applies it to the ads manager and the app list, and stores it compressed in UserDefault.
 * A launch resets the singletons first, so what survives between two launches came from the store.
 * Some tests hand text straight to handleData, which returns false for a refused reply. The server
 * answers on its own thread, while the test steps frames until the response code changes.
 */
#include "engine/base/Singletons.h"
#include "remoteconfig/ZuGame.h"

#include <gtest/gtest.h>

#include <mutex>

#include "Config.h"
#include "ads/ZuAdsManager.h"
#include "appslinked/ZuAppsLinked.h"
#include "bridge/NativeBridge.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/RecordingBridgePeer.h"
#include "utils/ZuUtils.h"

using engine::UserDefault;

namespace {

// The publisher's server on 127.0.0.1, answering the configuration request with whatever the
// test sets, and the Android side recording the bridge.
class ZuGameTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NativeBridge::clearReplies();
        Config::SERVER_URL = local.baseUrl();
        // Runs on a server thread, so it reads the reply and notes the id under the same lock the
        // test uses.
        local.server().Get("/appData", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(_mutex);
            _askedAppId = req.get_param_value("appId");
            res.status = _status;
            res.set_content(_body, "application/json");
        });
        forgetProcess();
    }

    void TearDown() override {
        forgetProcess();
        NativeBridge::clearReplies();
        Config::restoreDefaults();
        EngineFixture::TearDown();
    }

    // What a new process starts from: nothing in memory, the settings store read from disk.
    static void forgetProcess() { engine::Singletons::resetAll(); }

    void serve(int status, const std::string& body) {
        // Status and body change together, so a request cannot see the new status with the old
        // body.
        std::lock_guard<std::mutex> lock(_mutex);
        _status = status;
        _body = body;
    }

    // A launch of the app that asks for the configuration and waits for the answer.
    ZuGame* launch() {
        forgetProcess();
        ZuGame* game = ZuGame::getInstance();
        game->requestData();
        // The code is 0 until an answer is in, and -1 when the server cannot be reached, so the
        // wait ends offline too. EXPECT is used because ASSERT returns without a value and does
        // not compile in a function that returns one.
        EXPECT_TRUE(stepFramesUntil([game] { return game->getResponseCode() != 0; }));
        return game;
    }

    static std::string stored() {
        return ZuUtils::deCompress(UserDefault::getInstance()->getStringForKey(ZuGame::STORED_DATA_KEY));
    }

    std::string askedAppId() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _askedAppId;
    }

    testing_support::LocalHttpServer local;
    testing_support::RecordingBridgePeer peer;
    std::mutex _mutex;
    int _status = 200;
    std::string _body;
    std::string _askedAppId;
};

const std::string kGoodBody =
    "{ \"appMore\": [ {\"appName\": \"Poker\", \"appPackageName\": \"com.other.poker\"} ],\n"
    "  \"customjson\": { \"isUseAdmob\": false, \"buycoin_removeads\": true, \"note\": \"a \\\"b\\\"\" },\n"
    "  \"unused\": 3 }";
// The customjson object of the body above, rewritten without spaces but with its member order and
// escapes intact.
const std::string kGoodCustom = "{\"isUseAdmob\":false,\"buycoin_removeads\":true,\"note\":\"a \\\"b\\\"\"}";

TEST_F(ZuGameTest, AGoodReplyIsAppliedAndStored) {
    serve(200, kGoodBody);
    // Must start enabled, or the false expected after the launch would prove nothing.
    ASSERT_TRUE(ZuAdsManager::getInstance()->isAdmobEnable());
    peer.clear();

    ZuGame* game = launch();

    EXPECT_EQ(askedAppId(), Config::APPSLINKED_ID);
    EXPECT_EQ(game->getRequestUrl(), local.baseUrl() + "appData?appId=" + Config::APPSLINKED_ID);
    EXPECT_EQ(game->getResponseCode(), 200);
    EXPECT_EQ(game->getCustomJsonString(), kGoodCustom);
    EXPECT_FALSE(ZuAdsManager::getInstance()->isAdmobEnable());
    EXPECT_EQ(ZuAppsLinked::getInstance()->getTotalAppLink(), 1);
    // The store holds the body exactly as received, spaces and unused member included.
    EXPECT_EQ(stored(), kGoodBody);
    // Creating it switched the Android side's log.
    auto setUp = peer.named("setUp");
    ASSERT_EQ(setUp.size(), 1u);
    EXPECT_EQ(setUp[0].map().at("isEnabled").asBool(), Config::SHOW_LOG);

    // The switch works the other way too.
    EXPECT_TRUE(game->handleData("{\"customjson\":{\"isUseAdmob\":true}}"));
    EXPECT_TRUE(ZuAdsManager::getInstance()->isAdmobEnable());
    // The new object replaces the old custom text; buycoin_removeads and note are gone.
    EXPECT_EQ(game->getCustomJsonString(), "{\"isUseAdmob\":true}");
}

TEST_F(ZuGameTest, AReplyThatIsNoJsonObjectChangesNothing) {
    serve(200, kGoodBody);
    ZuGame* game = launch();
    // The good body switched it off. With it on again, a refused reply that applied the stored
    // copy would be noticed.
    ZuAdsManager::getInstance()->setAdmobEnable(true);
    struct Case {
        int status;  // a success status of its own, to know when its answer has been handled
        std::string body;
    };
    const Case cases[] = {{201, "[{\"customjson\":{\"isUseAdmob\":true}}]"},
                          {202, "not json at all"},
                          {203, ""},
                          {207, "\"customjson\""},
                          {208, "{\"customjson\":{}} trailing"}};
    for (const Case& c : cases) {
        serve(c.status, c.body);
        EXPECT_FALSE(game->handleData(c.body)) << c.body;
        game->requestData();
        // Waiting for a nonzero code would end at once, because the code of the previous answer is
        // still there.
        ASSERT_TRUE(stepFramesUntil([&] { return game->getResponseCode() == c.status; })) << c.body;
        EXPECT_EQ(game->getCustomJsonString(), kGoodCustom) << c.body;
        EXPECT_TRUE(ZuAdsManager::getInstance()->isAdmobEnable()) << c.body;
        EXPECT_EQ(stored(), kGoodBody) << c.body;
        EXPECT_EQ(ZuAppsLinked::getInstance()->getTotalAppLink(), 1) << c.body;
    }
}

// A reply or stored copy nested too deeply for the stack is a failed reply, and a number too big for
// a double keeps the custom JSON whole.
TEST_F(ZuGameTest, DeepNestingAndHugeNumbersFailTheReplyAndKeepTheCustomText) {
    ZuGame* game = ZuGame::getInstance();
    ASSERT_TRUE(game->handleData(kGoodBody));
    const size_t depth = 500'000;
    std::string deep = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_FALSE(game->handleData(deep));
    // The outer shape is fine here, yet depth inside customjson refuses the whole reply as well.
    EXPECT_FALSE(game->handleData("{\"customjson\":{\"k\":" + deep + "}}"));
    EXPECT_EQ(game->getCustomJsonString(), kGoodCustom);
    EXPECT_EQ(stored(), kGoodBody);

    // A number that does not fit a double is an error of the reply, never a changed value.
    EXPECT_FALSE(game->handleData("{\"customjson\":{\"bonus\":9.1e309,\"after\":2}}"));
    // The largest double is about 1.8e308, so 9.1e309 does not fit, and the valid member after it
    // is lost with the rest.
    EXPECT_EQ(game->getCustomJsonString(), kGoodCustom);
    EXPECT_EQ(stored(), kGoodBody);
}

TEST_F(ZuGameTest, PartsOfTheWrongShapeAreSkippedAndTheRestApplies) {
    struct Case {
        std::string body;
        std::string custom;  // the custom JSON text afterwards
        bool admob;          // the network choice afterwards
    };
    const std::string before = "{\"isUseAdmob\":false}";
    // It takes a JSON boolean to move the network choice: the string "true" and the number 1 leave
    // it at false, though the custom text is replaced. A customjson that is no object, or is
    // absent, keeps the old text.
    const Case cases[] = {
        {"{\"customjson\":\"isUseAdmob\",\"appMore\":[]}", before, false},
        {"{\"customjson\":{\"isUseAdmob\":\"true\",\"k\":[1,2.5,null]}}", "{\"isUseAdmob\":\"true\",\"k\":[1,2.5,null]}",
         false},
        {"{\"customjson\":{\"isUseAdmob\":1}}", "{\"isUseAdmob\":1}", false},
        {"{\"appMore\":[]}", before, false},
    };
    for (const Case& c : cases) {
        ZuGame* game = ZuGame::getInstance();
        ASSERT_TRUE(game->handleData("{\"customjson\":{\"isUseAdmob\":false},\"appMore\":[{\"appName\":\"A\"}]}"));
        ASSERT_EQ(ZuAppsLinked::getInstance()->getTotalAppLink(), 1);

        EXPECT_TRUE(game->handleData(c.body)) << c.body;
        EXPECT_EQ(game->getCustomJsonString(), c.custom) << c.body;
        EXPECT_EQ(ZuAdsManager::getInstance()->isAdmobEnable(), c.admob) << c.body;
        EXPECT_EQ(stored(), c.body);
        // An absent appMore empties the list just as an empty one does; the second and third
        // bodies have none.
        EXPECT_EQ(ZuAppsLinked::getInstance()->getTotalAppLink(), 0) << c.body;
    }
}

TEST_F(ZuGameTest, WithoutAGoodReplyTheLastStoredConfigurationApplies) {
    struct Case {
        const char* what;
        int status;
        bool reachable;
        int code;
    };
    const Case cases[] = {{"offline", 200, false, -1}, {"server error", 500, true, 500}};
    for (const Case& c : cases) {
        Config::SERVER_URL = local.baseUrl();
        serve(200, kGoodBody);
        launch();

        // An error page with a valid configuration in it: applying it without regard to the status
        // would turn the network on.
        serve(c.status, "{\"customjson\":{\"isUseAdmob\":true,\"from\":\"error page\"}}");
        if (!c.reachable) Config::SERVER_URL = testing_support::unreachableUrl();
        ZuGame* game = launch();
        EXPECT_EQ(game->getResponseCode(), c.code) << c.what;
        EXPECT_EQ(game->getCustomJsonString(), kGoodCustom) << c.what;
        EXPECT_FALSE(ZuAdsManager::getInstance()->isAdmobEnable()) << c.what;
        EXPECT_EQ(ZuAppsLinked::getInstance()->getTotalAppLink(), 1) << c.what;
        EXPECT_EQ(stored(), kGoodBody) << c.what;
    }
}

TEST_F(ZuGameTest, AnOfflineFirstLaunchLeavesTheDefaults) {
    Config::SERVER_URL = testing_support::unreachableUrl();
    ZuGame* game = launch();
    EXPECT_EQ(game->getResponseCode(), -1);
    EXPECT_EQ(game->getCustomJsonString(), "");
    EXPECT_TRUE(ZuAdsManager::getInstance()->isAdmobEnable());
    // -1 means no list was applied yet, unlike the 0 after an empty one.
    EXPECT_EQ(ZuAppsLinked::getInstance()->getTotalAppLink(), -1);
    // The fallback text tells a key that was not written from one holding an empty string.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(ZuGame::STORED_DATA_KEY, "absent"), "absent");
}

}  // namespace
