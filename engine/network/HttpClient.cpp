#include "engine/network/HttpClient.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Singletons.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/internal/network/HttpBackend.h"

namespace engine {
namespace network {

namespace {

constexpr const char* kDeliveryKey = "engine.network.HttpClient.deliver";

HttpClient* g_instance = nullptr;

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

HttpClient::HttpClient() : _worker(createHttpBackend()) {}

HttpClient::~HttpClient() {
    Director::getInstance()->getScheduler()->unschedule(kDeliveryKey, this);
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
    if (_networkAvailable) {
        _worker->start(std::move(transfer));
    } else {
        transfer->outcome.errorText = "network is unreachable";
        _refused.push_back(std::move(transfer));
    }
    scheduleDelivery();
}

void HttpClient::scheduleDelivery() {
    // Checked on every send: resetting the director drops every timer, this one included.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(kDeliveryKey, this)) return;
    scheduler->schedule([this](float) { deliverCompletions(); }, this, 0.f, false, kDeliveryKey);
}

void HttpClient::deliverCompletions() {
    std::vector<std::unique_ptr<HttpTransfer>> finished = std::move(_refused);
    _refused.clear();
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
    if (_outstanding.empty()) Director::getInstance()->getScheduler()->unschedule(kDeliveryKey, this);
}

}  // namespace network
}  // namespace engine
