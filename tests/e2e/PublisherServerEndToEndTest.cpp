#include <gtest/gtest.h>

#include <filesystem>

#include "E2eRun.h"
#include "PublisherServer.h"
#include "support/EngineFixture.h"
#include "support/SaveKeys.h"

// The game against the local publisher server: a launch pointed at it with --server fetches the
// configuration and the promoted apps' pictures, and the table shows the more-games icon made
// from a downloaded picture.
namespace {

using e2e::E2eRun;

TEST(PublisherServerEndToEndTest, TheTableShowsTheMoreGamesIconFromADownloadedPicture) {
    const std::string folder = testing_support::makeTempFolder();
    publisher::ServerOptions options;
    options.databasePath = folder + "records.sqlite";
    options.configurationFile = PUBLISHER_CONFIGURATION;
    options.picturesFolder = PUBLISHER_PICTURES;
    publisher::PublisherServer server(options);
    std::string error;
    ASSERT_TRUE(server.bind("127.0.0.1", 0, error)) << error;
    server.start();

    E2eRun run;
    run.server(server.baseUrl());
    // The welcome gift gives the first launch its chips; the lobby's play button opens the table.
    e2e::E2eOutcome launch = run.launch(
        "until-answered 60\nwait 3\ntap buy_btn\nwait 3\ntap play_btn\nuntil more_game 10\nwait 1\n"
        "dump table.json\nquit\n");
    ASSERT_TRUE(launch.exitedWith(0)) << launch.err;

    EXPECT_FALSE(run.settingsStore()[save_keys::STORED_CONFIGURATION].empty()) << "the configuration is kept on the device";
    for (const char* picture : {"sol1icon.png", "sol1pict.png", "pok2icon.png", "pok2pict.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(run.writable() + picture)) << picture;

    const engine::Value table = run.dump("table.json");
    const engine::ValueMap* moreGame = E2eRun::findNode(table, "more_game");
    ASSERT_NE(moreGame, nullptr) << run.readFile("table.json");
    EXPECT_TRUE(moreGame->at("visible").asBool());
    const engine::ValueVector& children = moreGame->at("children").asValueVector();
    ASSERT_EQ(children.size(), 1u);
    const engine::ValueMap& icon = children[0].asValueMap();
    EXPECT_EQ(icon.at("type").asString(), "Button");
    const std::string link = icon.at("name").asString();
    EXPECT_TRUE(link == "market://details?id=com.zelvan.solitaire" || link == "market://details?id=com.zelvan.poker")
        << link;
    EXPECT_EQ(icon.at("size"), engine::Value(engine::ValueVector{engine::Value(150.0), engine::Value(150.0)}))
        << "the icon has the downloaded picture's size";

    server.stop();
    testing_support::removeFolder(folder);
}

}  // namespace
