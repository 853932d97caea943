/*
 * Runs a PublisherServer on the loopback address for each test and checks what comes back over
 * HTTP. SetUp makes a temporary folder and starts a server whose database lies in it; a test then
 * builds request targets with user(), sends them with get() or post(), and unpacks record replies
 * with records(). Calling startServer() again within a test replaces the server but keeps the
 * folder, so stored records carry over. Requests must follow startServer(), which also creates the
 * client for the port in use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <httplib.h>
#include <rapidjson/document.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PublisherServer.h"
#include "support/EngineFixture.h"

namespace {

constexpr const char* kKey = "test-key-1";

class PublisherServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing_support::makeTempFolder();
        startServer();
    }
    void TearDown() override {
        // The server goes before its folder, because its database file lies inside.
        server.reset();
        testing_support::removeFolder(folder);
    }

    void startServer(bool logRequests = false) {
        // The old server is destroyed before a new one is built on the same database file, so a
        // restart never has two servers sharing it.
        server.reset();
        publisher::ServerOptions options;
        options.logRequests = logRequests;
        options.databasePath = folder + "records.sqlite";
        options.configurationFile = PUBLISHER_CONFIGURATION;
        options.picturesFolder = PUBLISHER_PICTURES;
        options.apiKey = kKey;
        server = std::make_unique<publisher::PublisherServer>(options);
        std::string error;
        // Port 0 lets the system pick a free port, so the client can be built only after bind(),
        // from server->port().
        ASSERT_TRUE(server->bind("127.0.0.1", 0, error)) << error;
        server->start();
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }

    // The status and body of one request; the query is written as given.
    std::pair<int, std::string> get(const std::string& target) {
        auto result = client->Get(target.c_str());
        // -1 stands for no reply at all, such as a refused connection. It equals no HTTP status,
        // so a check of the status then fails.
        return result ? std::make_pair(result->status, result->body) : std::make_pair(-1, std::string());
    }
    std::pair<int, std::string> post(const std::string& target, const std::string& form) {
        auto result = client->Post(target.c_str(), form, "application/x-www-form-urlencoded");
        return result ? std::make_pair(result->status, result->body) : std::make_pair(-1, std::string());
    }

    // Joins the target as plain text without encoding anything, so callers percent-encode special
    // characters themselves. user("member", "get", "fbid=1") gives
    // "/getapi/member/?api_key=test-key-1&type=get&fbid=1"; an empty rest adds no trailing "&".
    static std::string user(const std::string& endpoint, const std::string& type, const std::string& rest,
                            const std::string& key = kKey) {
        return "/getapi/" + endpoint + "/?api_key=" + key + "&type=" + type + (rest.empty() ? "" : "&" + rest);
    }

    // The reply's records as "field=value" texts, one vector per record.
    static std::vector<std::vector<std::string>> records(const std::string& body) {
        rapidjson::Document document;
        document.Parse(body.c_str());
        std::vector<std::vector<std::string>> all;
        // A body that does not parse, or is not a JSON array, gives an empty list, just as "[]"
        // does.
        if (!document.IsArray()) return all;
        for (const auto& object : document.GetArray()) {
            std::vector<std::string> fields;
            // Fields keep the order they have in the reply, so the tests check that order too.
            // GetString() needs each value to be a JSON string, the id included.
            for (const auto& member : object.GetObject())
                fields.push_back(std::string(member.name.GetString()) + "=" + member.value.GetString());
            all.push_back(fields);
        }
        return all;
    }

    std::string folder;
    std::unique_ptr<publisher::PublisherServer> server;
    std::unique_ptr<httplib::Client> client;
};

using testing::ElementsAre;

TEST_F(PublisherServerTest, AWrongOrMissingApiKeyIsRefused) {
    EXPECT_EQ(get(user("member", "get", "fbid=1", "wrong")).first, 403);
    EXPECT_EQ(get("/getapi/member/?type=get&fbid=1").first, 403);
    // This key is one character short and the next one is one too long: a comparison that stopped
    // at the end of the shorter text would accept both.
    EXPECT_EQ(post(user("member", "append", "fbid=1", "test-key-"), "a=1").first, 403);
    EXPECT_EQ(post(user("complete", "append", "fbid=1", "test-key-11"), "a=1").first, 403);
    // Nothing was stored by the refused writes.
    EXPECT_EQ(get(user("member", "get", "fbid=1")).second, "[]");
}

TEST_F(PublisherServerTest, ItsLogNamesPathsButNeverTheApiKeyOrValues) {
    startServer(true);
    testing::internal::CaptureStdout();
    post(user("member", "append", "fbid=secret-player"), "name=secret-name");
    get(user("member", "get", "fbid=secret-player", "wrong-key"));
    // The client can hold its answer before the matching line is written, so the server is
    // destroyed before the capture is read. The test relies on that destruction letting requests
    // in progress finish their logging.
    server.reset();
    const std::string log = testing::internal::GetCapturedStdout();
    // The server logs a request once its answer is out, so the two lines may come in either order.
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_THAT(lines, testing::UnorderedElementsAre("POST /getapi/member/ 200", "GET /getapi/member/ 403"));
    EXPECT_EQ(log.find("secret"), std::string::npos);
    EXPECT_EQ(log.find("test-key"), std::string::npos);
}

TEST_F(PublisherServerTest, MemberRecordsAreAppendedUpdatedAndKeptAcrossRestarts) {
    // Updating a member that is not stored answers 404 instead of creating it; the append below
    // has to come first.
    EXPECT_EQ(post(user("member", "update", "fbid=p1"), "chips=5").first, 404);
    EXPECT_EQ(post(user("member", "append", "fbid=p1"), "name=Ann&chips=100").first, 200);
    EXPECT_EQ(post(user("member", "append", "fbid=p2"), "name=Bo").first, 200);
    EXPECT_EQ(post(user("member", "update", "fbid=p1"), "chips=250").first, 200);

    startServer();
    // The list parameter is accepted both percent-encoded and with bare brackets, since %5B%5D
    // decodes to []. Records come back in the order asked for, p2 before p1, and the unknown
    // "nobody" is left out without turning the reply into an error.
    auto [status, body] = get(user("member", "get", "fbid%5B%5D=p2&fbid[]=p1&fbid[]=nobody"));
    EXPECT_EQ(status, 200);
    // The update replaced chips, 100 by 250, and left name alone. The new server reads both from
    // the database file.
    EXPECT_THAT(records(body),
                ElementsAre(ElementsAre("fbid=p2", "name=Bo"), ElementsAre("fbid=p1", "chips=250", "name=Ann")));
    // Three malformed requests answer 400: no fbid, an unsupported type, and an update of
    // "complete" records, which here are appended and read.
    EXPECT_EQ(get(user("member", "get", "")).first, 400);
    EXPECT_EQ(get(user("member", "delete", "fbid=p1")).first, 400);
    EXPECT_EQ(post(user("complete", "update", "fbid=p1"), "a=1").first, 400);
}

TEST_F(PublisherServerTest, GameRecordsAreListedPerPlayerAndFilteredByField) {
    // Ids count up across players, so these three appends become 1, 2 and 3. The expectations
    // below depend on this order.
    post(user("complete", "append", "fbid=p1"), "casino=paris&result=won");
    post(user("complete", "append", "fbid=p1"), "casino=rome&result=lost");
    post(user("complete", "append", "fbid=p2"), "casino=paris&result=won");

    EXPECT_THAT(records(get(user("complete", "get", "fbid=p1")).second),
                ElementsAre(ElementsAre("id=1", "fbid=p1", "casino=paris", "result=won"),
                            ElementsAre("id=2", "fbid=p1", "casino=rome", "result=lost")));
    // The extra parameter filters by a stored field: of records 1, 2 and 3, casino=paris drops 2.
    EXPECT_THAT(records(get(user("complete", "get", "fbid[]=p1&fbid[]=p2&casino=paris")).second),
                ElementsAre(ElementsAre("id=1", "fbid=p1", "casino=paris", "result=won"),
                            ElementsAre("id=3", "fbid=p2", "casino=paris", "result=won")));
    // Filters must hold together in one record. p1 has a paris record that was won and a lost one
    // in rome, so neither matches.
    EXPECT_THAT(records(get(user("complete", "get", "fbid=p1&casino=paris&result=lost")).second), ElementsAre());
}

TEST_F(PublisherServerTest, HostileValuesAreStoredAsTheyAreAndChangeNoStatement) {
    const std::string injection = "x'); DELETE FROM member_fields; --";
    // This bystander is what the DELETE inside the next fbid would remove if the text ever ran as
    // SQL.
    post(user("member", "append", "fbid=victim"), "name=kept");
    // "x'); DELETE ..." and "a&b=c", "100%", a space and "名前", percent-encoded as a client sends them.
    EXPECT_EQ(post(user("member", "append", "fbid=x%27%29%3B%20DELETE%20FROM%20member_fields%3B%20--"),
                   "n%27ame=a%26b%3Dc&pct=100%25&text=%E5%90%8D%E5%89%8D%20%2B1")
                  .first,
              200);
    EXPECT_THAT(records(get(user("member", "get", "fbid=victim")).second),
                ElementsAre(ElementsAre("fbid=victim", "name=kept")));
    // The same encoded fbid finds the record again and comes back decoded. In a form body a bare
    // "+" means a space, so the literal plus was sent as %2B. The quote in n'ame checks that field
    // names are handled as data, like values.
    EXPECT_THAT(records(get(user("member", "get", "fbid=x%27%29%3B%20DELETE%20FROM%20member_fields%3B%20--")).second),
                ElementsAre(ElementsAre("fbid=" + injection, "n'ame=a&b=c", "pct=100%", "text=名前 +1")));
}

TEST_F(PublisherServerTest, ServesTheConfigurationThePicturesAndTheConnectivityCheck) {
    EXPECT_EQ(get("/").first, 200);
    auto [status, body] = get("/appData?appId=zelvan-blackjack");
    EXPECT_EQ(status, 200);
    rapidjson::Document document;
    document.Parse(body.c_str());
    // Shapes are asserted before use, because RapidJSON's own assertion fails when a member is
    // read from something that is not an object.
    ASSERT_TRUE(document.IsObject());
    ASSERT_TRUE(document["appMore"].IsArray());
    EXPECT_EQ(document["appMore"].Size(), 2u);
    ASSERT_TRUE(document["customjson"].IsObject());
    // Development plays an interstitial after every third round.
    ASSERT_TRUE(document["customjson"].HasMember("intersEveryRounds"));
    EXPECT_EQ(document["customjson"]["intersEveryRounds"].GetInt(), 3);
    EXPECT_EQ(get("/appData").first, 400);

    for (const auto& app : document["appMore"].GetArray()) {
        for (const char* key : {"appLinkIconUrl", "appInterstitialUrl"}) {
            auto picture = get(std::string("/image?blob-key=") + app[key].GetString());
            EXPECT_EQ(picture.first, 200) << app[key].GetString();
            // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the three
            // characters from index 1.
            EXPECT_EQ(picture.second.substr(1, 3), "PNG");
        }
    }
    // The key decodes to "../appData". A key that looks like a path is a bad request, 400, while a
    // plain but unknown key is 404.
    EXPECT_EQ(get("/image?blob-key=..%2FappData").first, 400);
    EXPECT_EQ(get("/image?blob-key=nosuchkey").first, 404);
}

}  // namespace
