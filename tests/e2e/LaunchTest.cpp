#include <gtest/gtest.h>

#include <atomic>

#include "E2eRun.h"
#include "support/LocalHttpServer.h"
#include "support/SaveKeys.h"

// The launch as a player's phone sees it: what the game asks of the phone's side, in order, and a
// start without a network that falls back on the configuration of the last good launch.
namespace {

using e2e::BridgeEntry;
using e2e::E2eRun;

// The publisher's server: counts configuration requests and answers each with `document`.
struct PublisherServer {
    explicit PublisherServer(const std::string& document) {
        http.server().Get("/appData", [this, document](const httplib::Request& request, httplib::Response& response) {
            lastAppId = request.get_param_value("appId");
            ++requests;
            response.set_content(document, "application/json");
        });
    }
    testing_support::LocalHttpServer http;
    std::atomic<int> requests{0};
    std::string lastAppId;
};

// "DIR NAME" of the messages, queries and HTTP requests of the log, in order, up to `count`.
std::vector<std::string> conversation(const std::vector<BridgeEntry>& log, size_t count) {
    std::vector<std::string> lines;
    for (const BridgeEntry& entry : log)
        if ((entry.dir == "out" || entry.dir == "query" || entry.dir == "http") && lines.size() < count)
            lines.push_back(entry.dir + " " + entry.name);
    return lines;
}

const BridgeEntry* firstNamed(const std::vector<BridgeEntry>& log, const std::string& name) {
    for (const BridgeEntry& entry : log)
        if (entry.name == name) return &entry;
    return nullptr;
}

TEST(LaunchTest, AFirstLaunchAsksThePhoneInTheOrderOfTheStartAndTheWelcome) {
    PublisherServer publisher(R"({"appMore":[],"customjson":{}})");
    E2eRun run;
    run.server(publisher.http.baseUrl());
    e2e::E2eOutcome launch = run.launch("until-answered 60\nwait 3\ndump lobby.json\nquit\n");
    ASSERT_TRUE(launch.exitedWith(0)) << launch.err;

    const auto log = run.bridgeLog();
    // The ads manager's set-up comes with its first use (the welcome hides the banner), then the
    // remote configuration's log switch and its request, the video preload, the lobby's
    // interstitial, which it loads because none is ready yet, and the welcome pack, which offers
    // its video only when one is ready.
    EXPECT_EQ(conversation(log, 8), (std::vector<std::string>{"out setUpAdsNetworkId", "out hideAdmobBanner", "out setUp",
                                                              "http GET", "out loadAdmobReward", "query isIntersReady",
                                                              "out loadAdmobInters", "query isRewardAdReady"}));
    const BridgeEntry* request = firstNamed(log, "GET");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->url, publisher.http.baseUrl() + "appData?appId=" + publisher.lastAppId);
    const BridgeEntry* setUp = firstNamed(log, "setUpAdsNetworkId");
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->params.asValueMap().at("BannerPosition").asString(), "Bottom");
    const BridgeEntry* ready = firstNamed(log, "isIntersReady");
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(ready->answer.asBool());
    EXPECT_GT(ready->frame, setUp->frame) << "the lobby comes after the welcome's second";
    EXPECT_EQ(publisher.requests, 1) << "one configuration request per launch";
    EXPECT_FALSE(publisher.lastAppId.empty());
    EXPECT_NE(E2eRun::findNode(run.dump("lobby.json"), "LayerMenu"), nullptr) << run.readFile("lobby.json");
}

TEST(LaunchTest, AnOfflineStartAppliesTheConfigurationOfTheLastGoodLaunch) {
    // MoPub without ids: the lobby's interstitial request is dropped by the ads manager's id guard.
    PublisherServer publisher(R"({"appMore":[],"customjson":{"isUseAdmob":false,"buycoin_removeads":true}})");
    E2eRun run;
    run.server(publisher.http.baseUrl());
    ASSERT_TRUE(run.launch("until-answered 60\nwait 3\nquit\n").exitedWith(0));
    const std::string stored = run.settingsStore()[save_keys::STORED_CONFIGURATION];
    ASSERT_FALSE(stored.empty()) << "the good reply is kept on the device";

    run.sandbox("network=off");
    e2e::E2eOutcome offline = run.launch("wait 3\nquit\n");
    ASSERT_TRUE(offline.exitedWith(0)) << offline.err;
    EXPECT_EQ(publisher.requests, 1) << "an offline phone reaches no server";
    const auto names = E2eRun::names(run.bridgeLog(), "out");
    EXPECT_EQ(std::count(names.begin(), names.end(), "loadAdmobInters"), 0) << "MoPub, as stored";
    EXPECT_EQ(run.settingsStore()[save_keys::STORED_CONFIGURATION], stored);

    // Without a stored copy the same offline start keeps the compiled-in network.
    E2eRun fresh;
    fresh.server(publisher.http.baseUrl()).sandbox("network=off");
    ASSERT_TRUE(fresh.launch("wait 3\nquit\n").exitedWith(0));
    const auto freshNames = E2eRun::names(fresh.bridgeLog(), "out");
    EXPECT_EQ(std::count(freshNames.begin(), freshNames.end(), "loadAdmobInters"), 1);
    EXPECT_EQ(fresh.settingsStore().count(save_keys::STORED_CONFIGURATION), 0u);
}

}  // namespace
