#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/internal/network/CurlLibrary.h"
#include "engine/internal/network/HttpBackend.h"

namespace engine {
namespace network {

// The desktop's backend: the thread that runs transfers over libcurl, several at a time. The main thread hands transfers
// in with start() and collects the finished ones with takeFinished(); the two sides share nothing
// but the locked queues. Destroying the worker aborts every transfer still running, drops those
// not yet collected, and joins the thread, so it returns promptly even while a server stalls.
class HttpWorker : public HttpBackend {
public:
    explicit HttpWorker(const CurlLibrary& curl);
    ~HttpWorker() override;
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void start(std::unique_ptr<HttpTransfer> transfer) override;
    // Finished transfers in the order they finished; empty when none finished since the last call.
    std::vector<std::unique_ptr<HttpTransfer>> takeFinished() override;

private:
    struct Running;

    void run();
    void startQueued();
    void collectDone();
    void finish(Running* running, int curlResult);

    const CurlLibrary& _curl;
    CURLM* _multi;  // created before the thread starts, cleaned up after it ends
    std::mutex _mutex;
    std::vector<std::unique_ptr<HttpTransfer>> _queued;
    std::vector<std::unique_ptr<HttpTransfer>> _finished;
    bool _stopping = false;
    // Worker thread only.
    std::vector<std::unique_ptr<Running>> _running;
    std::thread _thread;
};

}  // namespace network
}  // namespace engine
