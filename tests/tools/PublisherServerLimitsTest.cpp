#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "PublisherServer.h"
#include "support/EngineFixture.h"

// The local publisher server against clients that send too much or too slowly, each case with a
// bounded number of clients on loopback: bodies are capped however they arrive, headers by count
// and size, and slow clients free their threads by the request's deadline.
namespace {

constexpr const char* kKey = "limits-key";

// A raw connection to the server, to send what no well-behaved client would.
class RawClient {
public:
    explicit RawClient(int port) : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A guard against a server that never answers, far beyond any limit under test.
        timeval guard{20, 0};
        setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
        setsockopt(_fd, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof guard);
        _connected = ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(_fd); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return _connected; }
    // Sends as much of `bytes` as the server takes; false once it has stopped taking them.
    bool send(const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    // The status of the reply, or 0 when the server closed the connection without one.
    int status() {
        std::string reply;
        char buffer[4096];
        for (ssize_t n; (n = ::recv(_fd, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, static_cast<size_t>(n));
        return reply.compare(0, 9, "HTTP/1.1 ") == 0 ? std::stoi(reply.substr(9, 3)) : 0;
    }

private:
    int _fd;
    bool _connected = false;
};

class PublisherServerLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { folder = testing_support::makeTempFolder(); }
    void TearDown() override {
        server.reset();
        testing_support::removeFolder(folder);
    }

    void start(const publisher::ConnectionLimits& limits = {}) {
        publisher::ServerOptions options;
        options.databasePath = folder + "records.sqlite";
        options.configurationFile = PUBLISHER_CONFIGURATION;
        options.picturesFolder = PUBLISHER_PICTURES;
        options.apiKey = kKey;
        options.limits = limits;
        server = std::make_unique<publisher::PublisherServer>(options);
        std::string error;
        ASSERT_TRUE(server->bind("127.0.0.1", 0, error)) << error;
        server->start();
    }
    // How many member records player `fbid` has.
    size_t storedFor(const std::string& fbid) {
        httplib::Client client("127.0.0.1", server->port());
        auto result = client.Get(("/getapi/member/?api_key=" + std::string(kKey) + "&type=get&fbid=" + fbid).c_str());
        if (!result || result->status != 200) return 0;
        return static_cast<size_t>(std::count(result->body.begin(), result->body.end(), '{'));
    }

    std::string folder;
    std::unique_ptr<publisher::PublisherServer> server;
};

std::string appendHead(const std::string& fbid, const std::string& headers) {
    return "POST /getapi/member/?api_key=" + std::string(kKey) + "&type=append&fbid=" + fbid +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

std::string chunked(const std::string& body, size_t chunk) {
    std::string text;
    char size[32];
    for (size_t at = 0; at < body.size(); at += chunk) {
        const std::string part = body.substr(at, chunk);
        std::snprintf(size, sizeof size, "%zx\r\n", part.size());
        text += size + part + "\r\n";
    }
    return text + "0\r\n\r\n";
}

TEST_F(PublisherServerLimitsTest, BodiesAreCappedHoweverTheyArrive) {
    start();
    const std::string small = "name=Ann";
    const std::string large = "name=" + std::string(200 * 1024, 'x');
    struct Case {
        const char* fbid;
        std::string request;
        int status;  // 0: the connection closes without a reply
        size_t stored;
    };
    const Case cases[] = {
        {"sized", appendHead("sized", "Content-Length: " + std::to_string(small.size()) + "\r\n") + small, 200, 1},
        {"chunks", appendHead("chunks", "Transfer-Encoding: chunked\r\n") + chunked(small, 3), 200, 1},
        {"long", appendHead("long", "Content-Length: " + std::to_string(large.size()) + "\r\n") + large, 413, 0},
        {"longchunks", appendHead("longchunks", "Transfer-Encoding: chunked\r\n") + chunked(large, 4096), 413, 0},
        {"tinychunks", appendHead("tinychunks", "Transfer-Encoding: chunked\r\n") + chunked(large, 1), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fbid);
        // The first write creates the player; a later one appends a record.
        ASSERT_EQ(storedFor(c.fbid), 0u);
        RawClient client(server->port());
        ASSERT_TRUE(client.connected());
        client.send(c.request);
        const int status = client.status();
        if (c.status) EXPECT_EQ(status, c.status);
        else EXPECT_NE(status, 200);
        EXPECT_EQ(storedFor(c.fbid), c.stored);
    }
}

TEST_F(PublisherServerLimitsTest, HeadersAreCappedInCountAndInSize) {
    publisher::ConnectionLimits limits;
    start(limits);
    auto headers = [](size_t count, size_t length) {
        std::string text;
        for (size_t i = 0; i < count; ++i)
            text += "X-Filler-" + std::to_string(i) + ": " + std::string(length, 'v') + "\r\n";
        return text;
    };
    struct Case {
        const char* what;
        std::string head;
        int status;  // 0: any refusal (400, or the connection closed without a reply)
    };
    const Case cases[] = {
        {"a few", headers(8, 40), 200},
        {"one over the count", headers(limits.headerCount, 8), 431},
        {"a megabyte of them", headers(2000, 500), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawClient client(server->port());
        ASSERT_TRUE(client.connected());
        client.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + c.head + "\r\n");
        const int status = client.status();
        if (c.status) EXPECT_EQ(status, c.status);
        else EXPECT_TRUE(status == 400 || status == 0) << status;
    }
}

// Clients that trickle a byte at a time never let a plain read timeout fire; with every thread
// held by one, the next client is served once the request deadline frees them.
TEST_F(PublisherServerLimitsTest, SlowClientsCannotStarveTheOthers) {
    // More slow clients than the server has threads, with its own limits.
    const publisher::ConnectionLimits limits;
    start(limits);

    std::vector<std::unique_ptr<RawClient>> slow;
    for (size_t i = 0; i < limits.threads + 8; ++i) slow.push_back(std::make_unique<RawClient>(server->port()));
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        // 5,000 bytes at one every 20 ms: 100 s, within the head's byte budget.
        const std::string head = "GET / HTTP/1.1\r\nX-Slow: " + std::string(5000, 's');
        for (size_t at = 0; !stop && at < head.size(); ++at) {
            for (auto& client : slow) client->send(head.substr(at, 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    httplib::Client client("127.0.0.1", server->port());
    // Thirty times the deadline, and far short of the 100 s the slow clients take to send their heads.
    client.set_read_timeout(60, 0);
    client.set_connection_timeout(60, 0);
    auto result = client.Get("/");
    stop = true;
    trickle.join();
    ASSERT_TRUE(result) << "the server never answered";
    EXPECT_EQ(result->status, 200);
}

}  // namespace
