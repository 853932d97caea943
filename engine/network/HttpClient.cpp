#include "engine/network/HttpClient.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Singletons.h"
#include "engine/internal/network/HttpBackend.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {
namespace network {

namespace {

HttpClient* g_instance = nullptr;

MainThreadPoster& mainThreadPoster() {
    static MainThreadPoster poster;
    return poster;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!g_instance) {
        static const bool atExit = [] { return std::atexit(destroyInstance) == 0; }();
        (void)atExit;
        g_instance = new HttpClient();
        Singletons::registerTeardown(&g_instance, destroyInstance);
    }
    return g_instance;
}

void HttpClient::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void HttpClient::setMainThreadPoster(MainThreadPoster poster) { mainThreadPoster() = std::move(poster); }

const MainThreadPoster& HttpClient::getMainThreadPoster() { return mainThreadPoster(); }

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // Joining first: after this no transfer is running, so the requests can go.
    _worker.reset();
    for (HttpRequest* request : _outstanding) request->release();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    request->retain();
    _outstanding.push_back(request);

    auto transfer = std::make_unique<HttpTransfer>();
    transfer->request = request;
    transfer->url = request->getUrl();
    transfer->post = request->getRequestType() == HttpRequest::Type::POST;
    transfer->body.assign(request->getRequestData(), request->getRequestDataSize());
    transfer->headers = request->getHeaders();
    transfer->connectTimeoutSeconds = _connectTimeout;
    transfer->timeoutSeconds = _readTimeout;
    transfer->caFile = _caFile;
    transfer->maxResponseSize = request->getMaxResponseSize();
    if (_sendObserver) _sendObserver(transfer->post ? "POST" : "GET", transfer->url);
    // The transport is made for the first request that goes out: an offline run never loads it.
    if (_networkAvailable && !_worker && _transportProblem.empty()) _worker = createHttpBackend(_transportProblem);
    if (_networkAvailable && _worker) {
        _worker->start(std::move(transfer));
    } else {
        transfer->outcome.errorText = _networkAvailable ? _transportProblem : "network is unreachable";
        _refused.push_back(std::move(transfer));
    }
    postDelivery();
}

void HttpClient::postDelivery() {
    // Posted on every send, not only the first: the frame's owner may drop what waits (a reset
    // director does). A delivery that outlives its client reaches the current one, if any.
    if (const MainThreadPoster& poster = mainThreadPoster()) {
        poster(this, [] {
            if (g_instance) g_instance->deliverCompletions();
        });
    }
}

void HttpClient::deliverCompletions() {
    std::vector<std::unique_ptr<HttpTransfer>> finished = std::move(_refused);
    _refused.clear();
    if (_worker)
        for (auto& transfer : _worker->takeFinished()) finished.push_back(std::move(transfer));
    for (auto& transfer : finished) {
        HttpRequest* request = transfer->request;
        _outstanding.erase(std::find(_outstanding.begin(), _outstanding.end(), request));

        auto* response = new HttpResponse(request);
        request->release();  // the response holds it now
        response->setOutcome(std::move(transfer->outcome));
        // A copy: the callback may drop the last reference to its own request.
        ccHttpRequestCallback callback = request->getCallback();
        if (callback) callback(this, response);
        response->release();
    }
    if (!_outstanding.empty()) postDelivery();
}

}  // namespace network
}  // namespace engine
