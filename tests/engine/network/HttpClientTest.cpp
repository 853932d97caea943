/*
 * Runs the HTTP client against a server inside the test process and checks replies, failures, the
 * size cap, timeouts, shutdown, certificates, offline use and delivery. Most tests call send(),
 * whose callback fills a shared Outcome, and then awaitAll(), which steps frames until the
 * callbacks have run, since completions are delivered by frames. The client is a singleton that
 * TearDown destroys, so each test starts with a new one. The poster that carries completions is
 * set on the class instead, so a test that replaces it has to put it back.
 */
#include "engine/network/HttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/internal/network/CurlLibrary.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;
using testing_support::LocalHttpServer;

namespace {

// Holds server handlers back until the test lets them go (or a few seconds pass, so a failing
// test cannot hang the server's shutdown).
class Gate {
public:
    // Called by a server handler. It records the arrival under the lock before it sleeps, so
    // arrived() can tell the test that a request has reached the server. If open() came first, the
    // predicate is already true and the call returns at once.
    void wait() {
        std::unique_lock<std::mutex> lock(_mutex);
        _arrived = true;
        _changed.notify_all();
        _changed.wait_for(lock, std::chrono::seconds(5), [this] { return _open; });
    }
    // Nothing sets _open back to false, so handlers that come later pass straight through.
    void open() {
        std::lock_guard<std::mutex> lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    bool arrived() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _arrived;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _arrived = false;
    bool _open = false;
};

// What one request's callback saw. The test and the callback share ownership, so the record stays
// valid whichever lets go first. It has no lock, because the callback is expected on the thread
// that polls it, which one of the tests checks.
struct Outcome {
    // A count and not a flag, so that a second delivery of the same request shows up.
    int calls = 0;
    bool succeed = false;
    long code = 0;
    std::string body;
    std::string error;
    std::string tag;
    std::thread::id thread;
    bool insideFrame = false;
};

class HttpClientTest : public testing_support::EngineFixture {
protected:
    // The client goes first, while the server member and the fixture its callbacks point to still
    // exist.
    void TearDown() override {
        HttpClient::destroyInstance();
        EngineFixture::TearDown();
    }

    // Sends one request and returns at once with an Outcome that is still empty. The callback
    // fills it during a later frame, so callers pass it to awaitAll() before reading it.
    std::shared_ptr<Outcome> send(const std::string& url, HttpRequest::Type type = HttpRequest::Type::GET,
                                  const std::string& body = "", const std::string& tag = "",
                                  size_t maxResponseSize = HttpRequest::DEFAULT_MAX_RESPONSE_SIZE) {
        auto outcome = std::make_shared<Outcome>();
        auto* request = new HttpRequest();
        request->setMaxResponseSize(maxResponseSize);
        request->setUrl(url);
        request->setRequestType(type);
        // The length is passed separately, so a body with zero bytes inside is sent whole.
        request->setRequestData(body.data(), body.size());
        request->setTag(tag);
        // The outcome is captured by value to keep it alive. The fixture is captured as a bare
        // pointer, which holds because TearDown destroys the client before the fixture goes away.
        request->setResponseCallback([this, outcome](HttpClient*, HttpResponse* response) {
            ++outcome->calls;
            outcome->succeed = response->isSucceed();
            outcome->code = response->getResponseCode();
            outcome->body = response->getResponseDataString();
            outcome->error = response->getErrorBuffer();
            outcome->tag = response->getHttpRequest()->getTag();
            outcome->thread = std::this_thread::get_id();
            outcome->insideFrame = _stepping;
        });
        HttpClient::getInstance()->send(request);
        // Gives up the reference that came with new. The client holds its own from send() on, so
        // the request lives until the client is done with it.
        request->release();
        return outcome;
    }

    // Steps frames until every outcome has arrived, marking the time spent inside a frame.
    bool awaitAll(const std::vector<std::shared_ptr<Outcome>>& outcomes, double wallSeconds = 10.0) {
        // The limit is in real time and not in frames, because the server and the transfer run at
        // their own pace however fast frames are stepped.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        auto allArrived = [&] {
            // One call is enough to count as arrived, and an empty list is satisfied without
            // stepping any frame.
            for (const auto& outcome : outcomes)
                if (outcome->calls == 0) return false;
            return true;
        };
        while (!allArrived()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Callbacks copy this flag, so one that ran outside stepFrames(), for example straight
            // from send(), would record insideFrame as false.
            _stepping = true;
            stepFrames(1);
            _stepping = false;
            // Gives the server's and the client's threads a chance to run between frames.
            std::this_thread::yield();
        }
        return true;
    }

    // Declared before the server: its handlers may still be leaving the gate while a test ends,
    // and the server's destruction waits for them.
    Gate gate;
    LocalHttpServer local;
    bool _stepping = false;
};

TEST_F(HttpClientTest, GetAndPostBringBackTheirBodiesToTheirOwnCallbacks) {
    local.server().Get(
        "/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello there", "text/plain"); });
    std::string received;
    local.server().Post("/echo", [&received](const httplib::Request& req, httplib::Response& res) {
        received = req.body;
        res.set_content("got " + req.body, "text/plain");
    });
    // The explicit length of 4 keeps the zero byte and what follows it; without it the string
    // would end after "a".
    std::string binary("a\0b\xff", 4);

    auto get = send(local.baseUrl() + "hello", HttpRequest::Type::GET, "", "first");
    auto post = send(local.baseUrl() + "echo", HttpRequest::Type::POST, binary, "second");
    // Only a POST handler is registered for this path, so an empty body that turned the request
    // into a GET would not bring back "got ".
    auto emptyPost = send(local.baseUrl() + "echo", HttpRequest::Type::POST, "", "third");
    ASSERT_TRUE(awaitAll({get, post, emptyPost}));

    EXPECT_TRUE(get->succeed);
    EXPECT_EQ(get->code, 200);
    EXPECT_EQ(get->body, "hello there");
    EXPECT_EQ(get->tag, "first");
    EXPECT_EQ(get->error, "");
    EXPECT_TRUE(post->succeed);
    EXPECT_EQ(post->body, "got " + binary);
    EXPECT_EQ(post->tag, "second");
    EXPECT_EQ(emptyPost->body, "got ");
    // Calls are counted after all three have arrived, which catches a completion delivered twice.
    for (const auto& outcome : {get, post, emptyPost}) EXPECT_EQ(outcome->calls, 1);
}

TEST_F(HttpClientTest, CompletionsArriveOnTheMainThreadInsideAFrame) {
    local.server().Get("/a", [](const httplib::Request&, httplib::Response& res) { res.set_content("a", "text/plain"); });
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (int i = 0; i < 4; ++i) outcomes.push_back(send(local.baseUrl() + "a"));
    ASSERT_TRUE(awaitAll(outcomes));
    for (const auto& outcome : outcomes) {
        // The test body runs on the main thread, so its own id is the one to compare with.
        EXPECT_EQ(outcome->thread, std::this_thread::get_id());
        EXPECT_TRUE(outcome->insideFrame);
    }
}

TEST_F(HttpClientTest, ErrorRepliesAndUnreachableServersCountAsFailures) {
    local.server().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("server trouble", "text/plain");
    });
    struct Case {
        std::string url;
        long code;
    };
    // A reply with an error status keeps that status: 500 from the handler, 404 for a path without
    // one. When no reply comes at all, the code is -1. All three must also give an error text.
    const Case cases[] = {
        {local.baseUrl() + "broken", 500},
        {local.baseUrl() + "nowhere", 404},
        {testing_support::unreachableUrl() + "x", -1},
    };
    for (const Case& c : cases) {
        auto outcome = send(c.url);
        ASSERT_TRUE(awaitAll({outcome})) << c.url;
        EXPECT_FALSE(outcome->succeed) << c.url;
        EXPECT_EQ(outcome->code, c.code) << c.url;
        EXPECT_NE(outcome->error, "") << c.url;
    }
}

// Replies past the request's cap fail, whether they declare their length or stream without one.
TEST_F(HttpClientTest, AReplyLargerThanTheRequestsCapFails) {
    // The query sets the reply's length, so one handler serves both sides of the cap.
    local.server().Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.get_param_value("n")), 'x'), "text/plain");
    });
    local.server().Get("/stream", [](const httplib::Request&, httplib::Response& res) {
        // Chunked sending declares no length, so the client can only notice the excess while data
        // arrives. Five pieces of 400 bytes make 2000; with a cap of 1000 the third piece, at
        // 1200, is the first to go over.
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            std::string piece(400, 'y');
            for (int i = 0; i < 5; ++i) sink.write(piece.data(), piece.size());
            sink.done();
            return true;
        });
    });
    // The cap is inclusive: 1000 bytes pass under a cap of 1000 and 1001 do not.
    auto atCap = send(local.baseUrl() + "sized?n=1000", HttpRequest::Type::GET, "", "", 1000);
    auto declared = send(local.baseUrl() + "sized?n=1001", HttpRequest::Type::GET, "", "", 1000);
    auto streamed = send(local.baseUrl() + "stream", HttpRequest::Type::GET, "", "", 1000);
    auto streamedUnderCap = send(local.baseUrl() + "stream", HttpRequest::Type::GET, "", "", 2000);
    ASSERT_TRUE(awaitAll({atCap, declared, streamed, streamedUnderCap}));
    EXPECT_TRUE(atCap->succeed);
    EXPECT_EQ(atCap->body.size(), 1000u);
    EXPECT_TRUE(streamedUnderCap->succeed);
    EXPECT_EQ(streamedUnderCap->body.size(), 2000u);
    // A capped reply is treated like no reply: the code is -1 although the server answered
    // normally, and the part already received is not handed over.
    for (const auto& outcome : {declared, streamed}) {
        EXPECT_FALSE(outcome->succeed);
        EXPECT_EQ(outcome->code, -1);
        EXPECT_EQ(outcome->body, "");
        EXPECT_EQ(outcome->error, "the reply is larger than 1000 bytes");
    }
}

TEST_F(HttpClientTest, AStalledServerTimesOut) {
    local.server().Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
        gate.wait();
        res.set_content("late", "text/plain");
    });
    // Set before the request goes out. One second is well below the five for which the gate holds
    // the handler, so the client has to give up first.
    HttpClient::getInstance()->setTimeoutForRead(1);
    auto started = std::chrono::steady_clock::now();
    auto outcome = send(local.baseUrl() + "stall");
    // Four seconds is also less than the gate's own limit, so a late reply from the handler cannot
    // be taken for the timeout.
    bool arrived = awaitAll({outcome}, 4.0);
    // Opened before the assertion, which leaves the test when it fails; otherwise the server's
    // shutdown would have to wait for the gate to give up.
    gate.open();
    ASSERT_TRUE(arrived);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    EXPECT_FALSE(outcome->succeed);
    EXPECT_EQ(outcome->code, -1);
    EXPECT_THAT(outcome->error, testing::HasSubstr("timed out"));
}

TEST_F(HttpClientTest, ShuttingDownCancelsARequestInFlight) {
    local.server().Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
        gate.wait();
        res.set_content("late", "text/plain");
    });
    local.server().Get("/quick",
                       [](const httplib::Request&, httplib::Response& res) { res.set_content("quick", "text/plain"); });
    // Built by hand and not through send(), because the test keeps its own reference to watch the
    // count.
    auto* request = new HttpRequest();
    request->setUrl(local.baseUrl() + "stall");
    int calls = 0;
    request->setResponseCallback([&calls](HttpClient*, HttpResponse*) { ++calls; });
    HttpClient::getInstance()->send(request);
    // Destroying the client before the handler has started would only test a queued request;
    // waiting for the gate makes sure this one is in flight.
    ASSERT_TRUE(stepFramesUntil([this] { return gate.arrived(); }));
    // One reference is the test's and one the client's.
    EXPECT_EQ(request->getReferenceCount(), 2u);

    auto started = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    // The handler is still held at the gate, so a shutdown that waited for the reply would take
    // seconds. Staying under 900 milliseconds shows that the transfer is cut off.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));
    EXPECT_EQ(request->getReferenceCount(), 1u);  // the client let go of it
    gate.open();

    // A new client works, and the cancelled request never completes.
    auto later = send(local.baseUrl() + "quick");
    ASSERT_TRUE(awaitAll({later}));
    EXPECT_EQ(later->body, "quick");
    // Extra frames give a stray completion of the cancelled request time to appear before the
    // count is checked.
    stepFrames(5);
    EXPECT_EQ(calls, 0);
    request->release();
}

TEST_F(HttpClientTest, HttpsIsCheckedAgainstTheTrustedCertificates) {
    // The argument makes this server speak HTTPS with a certificate of its own, which
    // certificateFile() names.
    LocalHttpServer secure(true);
    ASSERT_FALSE(secure.certificateFile().empty());
    secure.server().Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"secure\":true}", "application/json");
    });

    // Not in the system's store: refused.
    auto untrusted = send(secure.baseUrl() + "config");
    ASSERT_TRUE(awaitAll({untrusted}));
    EXPECT_FALSE(untrusted->succeed);
    EXPECT_EQ(untrusted->code, -1);
    EXPECT_NE(untrusted->error, "");

    // The setting is changed on a client that has already refused this server, so it has to take
    // effect for the next request.
    HttpClient::getInstance()->setSSLVerification(secure.certificateFile());
    auto trusted = send(secure.baseUrl() + "config");
    ASSERT_TRUE(awaitAll({trusted}));
    EXPECT_TRUE(trusted->succeed) << trusted->error;
    EXPECT_EQ(trusted->body, "{\"secure\":true}");
}

}  // namespace

TEST_F(HttpClientTest, OfflineRequestsFailInTheNextFrameWithoutReachingTheServer) {
    int served = 0;
    local.server().Get("/hello", [&served](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("hello", "text/plain");
    });
    HttpClient::getInstance()->setNetworkAvailable(false);
    auto offline = send(local.baseUrl() + "hello");
    // Even a failure known at once is not reported from inside send(), so callers never see their
    // callback run before send() returns.
    EXPECT_EQ(offline->calls, 0);
    // A single frame and no waiting: there is no transfer to wait for.
    stepFrames(1);
    ASSERT_EQ(offline->calls, 1);
    EXPECT_FALSE(offline->succeed);
    EXPECT_EQ(offline->error, "network is unreachable");

    HttpClient::getInstance()->setNetworkAvailable(true);
    auto online = send(local.baseUrl() + "hello");
    ASSERT_TRUE(awaitAll({online}));
    EXPECT_TRUE(online->succeed);
    // Only the online request was served, so the offline one neither reached the server nor was
    // kept and sent later.
    EXPECT_EQ(served, 1);
}

// libcurl and the libraries it brings are loaded by the first request that goes out.
TEST_F(HttpClientTest, AnOfflineRunNeverLoadsTheTransport) {
    auto transportLoaded = [] {
        // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does
        // not load it. A handle obtained this way still counts as a reference, which dlclose gives
        // back.
        void* library = dlopen(engine::network::CurlLibrary::NAME, RTLD_LAZY | RTLD_NOLOAD);
        if (library) dlclose(library);
        return library != nullptr;
    };
    // Loading is a state of the whole process, so the check means something only if no earlier
    // test has sent a request out.
    if (transportLoaded()) GTEST_SKIP() << "an earlier test of this process went online";
    local.server().Get("/hello",
                       [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    HttpClient::getInstance()->setNetworkAvailable(false);
    auto offline = send(local.baseUrl() + "hello");
    stepFrames(1);
    ASSERT_EQ(offline->calls, 1);
    EXPECT_FALSE(transportLoaded());

    HttpClient::getInstance()->setNetworkAvailable(true);
    auto online = send(local.baseUrl() + "hello");
    ASSERT_TRUE(awaitAll({online}));
    EXPECT_TRUE(online->succeed);
    // Shows that the probe can see the library at all; without this the earlier EXPECT_FALSE could
    // pass for a wrong name.
    EXPECT_TRUE(transportLoaded());
}

TEST_F(HttpClientTest, CompletionsComeThroughThePosterHandedInOncePerFrameWhateverTheSends) {
    // Kept so that the last line can put it back; the poster belongs to the class and outlives the
    // client that TearDown destroys.
    const engine::MainThreadPoster directors = HttpClient::getMainThreadPoster();
    std::vector<std::pair<void*, std::function<void()>>> posted;
    // Keeps at most one waiting task for each key. Both sends must use the same key for the list
    // to end up with one entry.
    HttpClient::setMainThreadPoster([&posted](void* key, std::function<void()> task) {
        for (const auto& waiting : posted)
            if (waiting.first == key) return;
        posted.emplace_back(key, std::move(task));
    });
    HttpClient::getInstance()->setNetworkAvailable(false);
    auto first = send(local.baseUrl() + "a");
    auto second = send(local.baseUrl() + "b");
    stepFrames(2);
    EXPECT_EQ(first->calls + second->calls, 0) << "only the poster's task delivers";
    ASSERT_EQ(posted.size(), 1u);

    // Moved out before running, so a task that posts again adds to the other list and not to the
    // one being walked. The clear() is needed because a moved-from vector has no specified
    // content.
    auto tasks = std::move(posted);
    posted.clear();
    for (auto& task : tasks) task.second();
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
    // The single task delivered both completions, so there was no reason to post another.
    EXPECT_TRUE(posted.empty()) << "nothing left out, nothing posted again";
    HttpClient::setMainThreadPoster(directors);
}
