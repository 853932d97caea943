/*
 * Checks the client of the player data service from both ends: the exact requests it sends, and
 * the record lists it makes from replies. Some tests use a small recording server, one uses the
 * real publisher server with a database, and the conversion of reply bodies is also called
 * directly. The client takes its address and key from the settings when it is created, so client()
 * writes those and then replaces the singleton. stored() and fetched() turn the asynchronous
 * operations into plain return values by running frames until the callback answers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "Config.h"
#include "PublisherServer.h"
#include "common/ZuCallbackGuard.h"
#include "social/ProtocolUser.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"

using testing::ElementsAre;
using testing::Pair;
using Records = ProtocolUser::Records;

namespace {

class ProtocolUserTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // An instance left from elsewhere would still hold the settings it was made with.
        ProtocolUser::destroyInstance();
    }
    void TearDown() override {
        ProtocolUser::destroyInstance();
        Config::restoreDefaults();
        EngineFixture::TearDown();
    }

    // A client of the given service address and key, made as a launch makes it: from the settings.
    ProtocolUser* client(const std::string& url, const std::string& key) {
        Config::USER_DATA_URL = url;
        Config::USER_DATA_API_KEY = key;
        // The previous client is gone after this, so a test that calls client() twice must
        // continue with the pointer returned last.
        ProtocolUser::destroyInstance();
        return ProtocolUser::getInstance();
    }

    // Runs frames until the callback has answered.
    bool stored(const std::function<void(const ProtocolUser::StoredCallback&)>& operation) {
        // The result stays false if no answer comes, but then the expectation below fails as well,
        // so a timeout can't pass for a refused operation.
        bool answered = false, result = false;
        operation([&](bool ok) {
            answered = true;
            result = ok;
        });
        EXPECT_TRUE(stepFramesUntil([&] { return answered; }));
        return result;
    }
    std::pair<bool, Records> fetched(const std::function<void(const ProtocolUser::RecordsCallback&)>& operation) {
        bool answered = false;
        std::pair<bool, Records> result;
        operation([&](bool ok, const Records& records) {
            answered = true;
            // The records are copied out, since the callback is only lent a reference to them.
            result = {ok, records};
        });
        EXPECT_TRUE(stepFramesUntil([&] { return answered; }));
        return result;
    }

    int owner = 0;
    // Makes owner a registered receiver. The client neither sends for an unregistered owner nor
    // calls one that has ended.
    ZuCallbackGuard ownerAlive{&owner};
};

// What a server saw of each request: method, target (path and query as sent) and body.
struct SeenRequests {
    // The server's handlers run on its own threads while the test reads from the main one.
    std::mutex mutex;
    std::vector<std::string> lines;
    void add(const httplib::Request& request) {
        std::lock_guard<std::mutex> lock(mutex);
        // A request with an empty body gets no bar, so the expected lines of the GET requests end
        // with their target.
        lines.push_back(request.method + " " + request.target + (request.body.empty() ? "" : " | " + request.body));
    }
    size_t size() {
        std::lock_guard<std::mutex> lock(mutex);
        return lines.size();
    }
};

TEST_F(ProtocolUserTest, EveryOperationBuildsItsAddressAndFormWithEncodedValues) {
    testing_support::LocalHttpServer server;
    SeenRequests seen;
    auto record = [&](const httplib::Request& request, httplib::Response& response) {
        seen.add(request);
        response.set_content("[]", "application/json");
    };
    // Both paths take both methods, so a request sent with the wrong one is recorded and shows up
    // in the comparison instead of ending as a 404.
    for (const char* path : {"/getapi/member/", "/getapi/complete/"}) {
        server.server().Get(path, record);
        server.server().Post(path, record);
    }
    // The key holds an ampersand and a trailing space, so it reaches the server whole only when
    // encoded, as k%261%20.
    ProtocolUser* user = client(server.baseUrl() + "getapi/", "k&1 ");
    const ProtocolUser::Fields fields{{"a&b", "c=d"}, {"name", "名前"}};

    EXPECT_TRUE(stored([&](auto done) { user->updateDataUser(&owner, "fb&id=1", fields, done); }));
    EXPECT_TRUE(stored([&](auto done) { user->sendDataUser(&owner, "p1", {{"sum", "1 + 1 = 2"}}, done); }));
    EXPECT_TRUE(stored([&](auto done) { user->sendDataGame(&owner, "p1", {{"pct", "100%"}}, done); }));
    EXPECT_TRUE(fetched([&](auto done) { user->getDataUser(&owner, "p 1", done); }).first);
    EXPECT_TRUE(fetched([&](auto done) {
                    // Fields are sent sorted by name, so z, a goes out as a=2&z=1. The FieldList
                    // overload below keeps the order it is given and sends z=1&a=2.
                    user->getDataGame(&owner, "p1", ProtocolUser::Fields{{"z", "1"}, {"a", "2"}}, done);
                }).first);
    EXPECT_TRUE(fetched([&](auto done) {
                    // A list of ids becomes one fbid[] parameter for each entry, in the given
                    // order and with the repeated one kept.
                    user->getDataGame(&owner, std::vector<std::string>{"a", "b&", "a"},
                                      ProtocolUser::FieldList{{"z", "1"}, {"a", "2"}}, done);
                }).first);
    // Here empty arguments are left out of the address and the request is still sent, unlike the
    // empty ids further down.
    EXPECT_TRUE(fetched([&](auto done) { user->getRequestDataGame(&owner, "", "", done); }).first);

    const std::string key = "api_key=k%261%20&";
    EXPECT_THAT(seen.lines, ElementsAre("POST /getapi/member/?" + key +
                                            "type=update&fbid=fb%26id%3D1 | a%26b=c%3Dd&name=%E5%90%8D%E5%89%8D",
                                        "POST /getapi/member/?" + key + "type=append&fbid=p1 | sum=1%20%2B%201%20%3D%202",
                                        "POST /getapi/complete/?" + key + "type=append&fbid=p1 | pct=100%25",
                                        "GET /getapi/member/?" + key + "type=get&fbid=p%201",
                                        "GET /getapi/complete/?" + key + "type=get&fbid=p1&a=2&z=1",
                                        "GET /getapi/complete/?" + key + "type=get&fbid[]=a&fbid[]=b%26&fbid[]=a&z=1&a=2",
                                        "GET /getapi/complete/?" + key + "type=get"));

    // An empty id or id list sends nothing and answers nothing.
    bool called = false;
    user->sendDataUser(&owner, "", fields, [&](bool) { called = true; });
    user->getDataUser(&owner, "", [&](bool, const Records&) { called = true; });
    user->getDataGame(&owner, std::vector<std::string>{}, fields, [&](bool, const Records&) { called = true; });
    user->getDataGame(&owner, "", fields, [&](bool, const Records&) { called = true; });
    // Gives a wrongly sent request time to arrive; the count below must still be the seven from
    // above.
    stepFrames(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(ProtocolUserTest, RecordsStoredOnTheServerAreReadBackUnchanged) {
    std::string folder = testing_support::makeTempFolder();
    publisher::ServerOptions options;
    options.databasePath = folder + "records.sqlite";
    options.apiKey = "dev-key";
    publisher::PublisherServer server(options);
    std::string error;
    // Port 0 lets the system choose a free port, so the base address is read only after binding.
    ASSERT_TRUE(server.bind("127.0.0.1", 0, error)) << error;
    server.start();
    ProtocolUser* user = client(server.baseUrl() + "getapi/", "dev-key");

    const ProtocolUser::Fields hostile{{"name", "a&b=c"}, {"pct", "100%"}, {"nick", "名前"}, {"sum", "1 + 1 = 2"}};
    // An update changes an existing record and doesn't create one, so it is refused until the
    // append in the next line has stored the player.
    EXPECT_FALSE(stored([&](auto done) { user->updateDataUser(&owner, "fb&id=1", hostile, done); }));
    EXPECT_TRUE(stored([&](auto done) { user->sendDataUser(&owner, "fb&id=1", hostile, done); }));
    EXPECT_TRUE(stored([&](auto done) { user->updateDataUser(&owner, "fb&id=1", {{"chips", "500"}}, done); }));
    auto [ok, records] = fetched([&](auto done) { user->getDataUser(&owner, "fb&id=1", done); });
    EXPECT_TRUE(ok);
    ASSERT_EQ(records.size(), 1u);
    // The later update added chips and left the other fields alone. The id comes back as a field
    // too, and the names are in sorted order.
    EXPECT_THAT(records[0], ElementsAre(Pair("chips", "500"), Pair("fbid", "fb&id=1"), Pair("name", "a&b=c"),
                                        Pair("nick", "名前"), Pair("pct", "100%"), Pair("sum", "1 + 1 = 2")));

    EXPECT_TRUE(stored([&](auto done) { user->sendDataGame(&owner, "p1", {{"casino", "paris"}, {"bet", "5"}}, done); }));
    EXPECT_TRUE(stored([&](auto done) { user->sendDataGame(&owner, "p2", {{"casino", "rome"}}, done); }));
    auto games = fetched([&](auto done) {
        // Both ids are asked for, but the extra field narrows the result: p2 was stored with rome,
        // so only p1 is left.
        user->getDataGame(&owner, std::vector<std::string>{"p1", "p2"}, ProtocolUser::Fields{{"casino", "paris"}}, done);
    });
    ASSERT_EQ(games.second.size(), 1u);
    EXPECT_EQ(games.second[0].at("fbid"), "p1");
    EXPECT_EQ(games.second[0].at("bet"), "5");

    // A wrong key stores nothing and fetches nothing.
    user = client(server.baseUrl() + "getapi/", "wrong");
    EXPECT_FALSE(stored([&](auto done) { user->sendDataUser(&owner, "p3", {{"a", "1"}}, done); }));
    EXPECT_EQ(fetched([&](auto done) { user->getDataUser(&owner, "fb&id=1", done); }), std::make_pair(false, Records{}));

    // The server has the database in this folder open, so it stops before the folder is removed.
    server.stop();
    testing_support::removeFolder(folder);
}

TEST_F(ProtocolUserTest, ReplyBodiesBecomeRecordLists) {
    struct Case {
        const char* body;
        Records expected;
    };
    // Arrays nested 200 deep inside one field cost the whole reply, not just that field. The
    // string is a local of its own because the table below keeps a pointer to its text.
    const std::string deep = "[{\"a\":\"1\",\"deep\":" + std::string(200, '[') + std::string(200, ']') + "}]";
    // A single object counts as a list of one, and list entries that aren't objects are skipped.
    // Null fields are dropped, numbers and booleans become text, and nested values stay as JSON
    // text: 12 becomes "12", and an object with k becomes its compact form.
    const Case cases[] = {
        {"[]", {}},
        {"7", {}},
        {"\"text\"", {}},
        {"not json", {}},
        {"", {}},
        {"{\"a\":\"1\",\"gone\":null}", {{{"a", "1"}}}},
        {"[{\"a\":\"1\"},3,{\"b\":\"x\",\"c\":null}]", {{{"a", "1"}}, {{"b", "x"}}}},
        {"[{\"n\":12,\"t\":true,\"o\":{\"k\":[1]}}]", {{{"n", "12"}, {"o", "{\"k\":[1]}"}, {"t", "true"}}}},
        {deep.c_str(), {}},
        // A number too big for a double makes the reply no JSON at all, rather than a changed value.
        {"[{\"o\":{\"big\":1.8e308,\"k\":2}}]", {}},
    };
    for (const Case& test : cases) EXPECT_EQ(ProtocolUser::convertJsonToValueMap(test.body), test.expected) << test.body;

    // A successful reply that is no list still counts as fetched; a failed one does not.
    testing_support::LocalHttpServer server;
    server.server().Get("/getapi/member/", [](const httplib::Request& request, httplib::Response& response) {
        // Both ids get the same body and differ only in status, so the failure below can come from
        // nothing but the 500.
        if (request.target.find("fbid=down") != std::string::npos) response.status = 500;
        response.set_content("42", "application/json");
    });
    ProtocolUser* user = client(server.baseUrl() + "getapi/", "k");
    EXPECT_EQ(fetched([&](auto done) { user->getDataUser(&owner, "up", done); }), std::make_pair(true, Records{}));
    EXPECT_EQ(fetched([&](auto done) { user->getDataUser(&owner, "down", done); }), std::make_pair(false, Records{}));
    user = client(testing_support::unreachableUrl() + "getapi/", "k");
    EXPECT_EQ(fetched([&](auto done) { user->getDataUser(&owner, "up", done); }), std::make_pair(false, Records{}));
    EXPECT_TRUE(stored([&](auto done) { user->checkInternetConntectedServer(done); }));
}

TEST_F(ProtocolUserTest, AnOwnerThatIsGoneGetsNothing) {
    testing_support::LocalHttpServer server;
    SeenRequests seen;
    server.server().Get("/getapi/member/", [&](const httplib::Request& request, httplib::Response& response) {
        seen.add(request);
        response.set_content("[]", "application/json");
    });
    ProtocolUser* user = client(server.baseUrl() + "getapi/", "k");
    int stranger = 0;
    bool called = false;
    user->getDataUser(&stranger, "p1", [&](bool, const Records&) { called = true; });
    stepFrames(5);
    // The owner is checked before sending, so nothing reaches the server at all.
    EXPECT_EQ(seen.size(), 0u) << "no request for an owner that is not registered";

    user->getDataUser(&owner, "p1", [&](bool, const Records&) { called = true; });
    // The owner was registered when the request was made and ends before the reply is handled. The
    // server still sees the request, and the extra frames below give the reply time to come back
    // and be dropped.
    ownerAlive.end();
    EXPECT_TRUE(stepFramesUntil([&] { return seen.size() == 1; }));
    stepFrames(10);
    EXPECT_FALSE(called);
}

}  // namespace
