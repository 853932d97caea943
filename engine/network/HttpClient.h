#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/MainThreadPoster.h"

namespace engine {
namespace network {

class HttpRequest;
class HttpBackend;
struct HttpTransfer;

// Asynchronous HTTP and HTTPS: over libcurl on a worker thread on the desktop, through the
// browser's requests on the web. Completions wait in a queue and are handed to each request's
// callback on the main thread, during a frame (the client posts itself to the main thread's next
// frame while it has requests out), never from the worker. Main thread only, like the rest of the
// engine.
class HttpClient {
public:
    static HttpClient* getInstance();
    // Shuts the client down: transfers still running are aborted, and no completion that was not
    // yet delivered ever will be. Done at exit by itself; the next getInstance starts afresh.
    static void destroyInstance();
    // How completions reach the main thread, handed in at start by whoever runs the frames (the
    // director, when it is made); kept across destroyInstance.
    static void setMainThreadPoster(MainThreadPoster poster);
    static const MainThreadPoster& getMainThreadPoster();

    // Keeps a reference to `request` until its completion has been delivered.
    void send(HttpRequest* request);

    // Seconds allowed for connecting, and for the whole request; they apply to requests sent after.
    void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
    int getTimeoutForConnect() const { return _connectTimeout; }
    void setTimeoutForRead(int seconds) { _readTimeout = seconds; }
    int getTimeoutForRead() const { return _readTimeout; }

    // A PEM file of the certificates that HTTPS servers are checked against, for requests sent
    // after; empty (the default) uses the system's own store.
    void setSSLVerification(const std::string& caFile) { _caFile = caFile; }
    const std::string& getSSLVerification() const { return _caFile; }

    // Told of every request as it is sent (method and address), for a host that records what the
    // game asks of the network; empty by default.
    using SendObserver = std::function<void(const std::string& method, const std::string& url)>;
    void setSendObserver(SendObserver observer) { _sendObserver = std::move(observer); }

    // True while a request sent has not had its completion delivered.
    bool hasRequestsOut() const { return !_outstanding.empty(); }

    // An offline device: requests sent while the network is unavailable fail in the next frame
    // with "network is unreachable", without any connection attempt. Available by default.
    void setNetworkAvailable(bool available) { _networkAvailable = available; }
    bool isNetworkAvailable() const { return _networkAvailable; }

private:
    HttpClient();
    ~HttpClient();

    void deliverCompletions();
    void postDelivery();

    // Made with the first request sent while the network is available.
    std::unique_ptr<HttpBackend> _worker;
    // Why the transport could not be made (each request then fails with it); empty before a try.
    std::string _transportProblem;
    // Every request sent and not yet answered, each holding the reference taken by send().
    std::vector<HttpRequest*> _outstanding;
    int _connectTimeout = 30;
    int _readTimeout = 60;
    std::string _caFile;
    bool _networkAvailable = true;
    SendObserver _sendObserver;
    // Requests refused (offline, or with no transport), delivered with the worker's completions.
    std::vector<std::unique_ptr<HttpTransfer>> _refused;
};

}  // namespace network
}  // namespace engine
