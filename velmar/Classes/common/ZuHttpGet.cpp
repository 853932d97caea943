#include "common/ZuHttpGet.h"

#include "engine/base/RefPtr.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"

namespace ZuHttpGet {

void send(const std::string& url, const std::string& tag, size_t maxResponseSize, const ZuCallbackGuard& guard,
          Handler handle) {
    using engine::network::HttpRequest;
    auto request = engine::adoptRef(new HttpRequest());
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::GET);
    request->setTag(tag);
    request->setMaxResponseSize(maxResponseSize);
    request->setResponseCallback(guard.wrap(engine::network::ccHttpRequestCallback(
        [handle = std::move(handle)](engine::network::HttpClient*, engine::network::HttpResponse* response) {
            handle(response);
        })));
    engine::network::HttpClient::getInstance()->send(request);
}

}  // namespace ZuHttpGet
