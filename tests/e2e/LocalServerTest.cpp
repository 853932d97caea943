#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "E2eRun.h"
#include "support/SaveKeys.h"

// A start as `./blackjack` makes it: the run's own publisher server on a free loopback port, its
// records in the writable folder, stopped when the game ends, by itself or by a stop signal.
namespace {

using e2e::E2eRun;

const char* const kLoopback = "http://127.0.0.1:";

// The port of the address every HTTP request of the log went to; 0 when there were none or when
// any went elsewhere than one port of 127.0.0.1.
int onlyLoopbackPort(const std::vector<e2e::BridgeEntry>& log) {
    int port = 0;
    for (const e2e::BridgeEntry& entry : log) {
        if (entry.dir != "http") continue;
        if (entry.url.rfind(kLoopback, 0) != 0) return 0;
        const int used = std::atoi(entry.url.c_str() + std::string(kLoopback).size());
        if (port != 0 && used != port) return 0;
        port = used;
    }
    return port;
}

bool acceptsConnections(int port) {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool accepted = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(probe);
    return accepted;
}

// The welcome gift gives the first launch its chips; the lobby's play button opens the table.
const char* const kToTheTable = "until-answered 60\nwait 3\ntap buy_btn\nwait 3\ntap play_btn\nuntil more_game 10\nwait 1\n";

TEST(LocalServerTest, TheTableShowsThePromotionIconFromTheRunsOwnServerOnLoopback) {
    E2eRun run;
    run.withLocalServer();
    const e2e::E2eOutcome launch = run.launch(std::string(kToTheTable) + "dump table.json\nquit\n");
    ASSERT_TRUE(launch.exitedWith(0)) << launch.err;

    const engine::Value table = run.dump("table.json");
    const engine::ValueMap* moreGame = E2eRun::findNode(table, "more_game");
    ASSERT_NE(moreGame, nullptr) << run.readFile("table.json");
    EXPECT_TRUE(moreGame->at("visible").asBool());
    ASSERT_EQ(moreGame->at("children").asValueVector().size(), 1u) << "the icon made from the server's picture";

    const int port = onlyLoopbackPort(run.bridgeLog());
    ASSERT_NE(port, 0) << run.readFile("bridge-1.log");
    EXPECT_TRUE(std::filesystem::is_regular_file(run.writable() + "publisher.sqlite"));
    EXPECT_FALSE(acceptsConnections(port)) << "the server ends with the game";
}

// The local server's configuration asks for an interstitial after every third round.
TEST(LocalServerTest, ThreeRoundsAtTheTableBringOneInterstitial) {
    // Standing after each deal ends all three rounds with this seed's cards.
    constexpr uint32_t kThreeStandingRoundsSeed = 40;
    const std::string round = "tap deal_btn\nwait 4\ntap stand_btn\nwait 9\n";
    E2eRun run;
    run.withLocalServer().seed(kThreeStandingRoundsSeed);
    const e2e::E2eOutcome launch = run.launch(
        "until-answered 60\nwait 3\ntap buy_btn\nwait 3\ntap play_btn\nuntil deal_btn 10\nwait 1\n"
        "tap chips_node/chip_100\nwait 0.3\n" +
        round + round + round + "quit\n");
    ASSERT_TRUE(launch.exitedWith(0)) << launch.err;
    int rounds = 0;
    for (const char* counter : {save_keys::WON, save_keys::LOST, save_keys::PUSHED})
        rounds += std::atoi(run.saved(counter).c_str());
    ASSERT_EQ(rounds, 3);
    int questions = 0;
    int shown = 0;
    for (const e2e::BridgeEntry& entry : run.bridgeLog()) {
        questions += entry.name == "isIntersReady";
        shown += entry.name == "showAdmobInters";
    }
    EXPECT_EQ(questions, 2) << "the lobby's and the third reset's";
    EXPECT_EQ(shown, 1);
}

TEST(LocalServerTest, AStopSignalStopsTheGameOnceSoItSavesAndThenTheServer) {
    E2eRun run;
    run.withLocalServer().killWhenFileAppears("marker.json", SIGTERM);
    const e2e::E2eOutcome stopped = run.launch(std::string(kToTheTable) + "dump marker.json\nwait 3600\n");
    EXPECT_FALSE(stopped.killed);
    EXPECT_TRUE(stopped.exitedWith(1)) << stopped.err;
    EXPECT_NE(stopped.err.find("a stop signal arrived"), std::string::npos) << stopped.err;
    EXPECT_FALSE(run.saved(save_keys::CHIPS).empty()) << "the welcome gift's chips were saved";

    const int port = onlyLoopbackPort(run.bridgeLog());
    ASSERT_NE(port, 0) << run.readFile("bridge-1.log");
    EXPECT_FALSE(acceptsConnections(port));
}

TEST(LocalServerTest, AServerFlagRunsTheGameAloneAndNoneRunsItOffline) {
    E2eRun run;
    run.withLocalServer().flags({"--server", "none"});
    const e2e::E2eOutcome offline = run.launch("until-answered 30\nwait 1\nquit\n");
    ASSERT_TRUE(offline.exitedWith(0)) << offline.err;
    EXPECT_FALSE(std::filesystem::exists(run.writable() + "publisher.sqlite")) << "no server was started";
    // The configuration request fails at once, without a connection, so no promotion picture is ever asked for.
    std::vector<std::string> requested;
    for (const e2e::BridgeEntry& entry : run.bridgeLog())
        if (entry.dir == "http") requested.push_back(entry.url);
    ASSERT_EQ(requested.size(), 1u) << run.readFile("bridge-1.log");
    EXPECT_NE(requested[0].find("appData"), std::string::npos) << requested[0];
    EXPECT_NE(offline.err.find("network is unreachable"), std::string::npos) << offline.err;
    EXPECT_FALSE(std::filesystem::exists(run.writable() + "sol1icon.png"));
}

}  // namespace
