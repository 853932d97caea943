#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
namespace network {

class HttpClient;
class HttpResponse;

using ccHttpRequestCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

// What to fetch and whom to tell. Fill it in, hand it to HttpClient::send (which keeps its own
// reference until the completion has been delivered) and release yours. Changing a request after
// sending it has no effect on the transfer already under way.
class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };

    HttpRequest() = default;

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }

    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }

    // The body of a POST; ignored for a GET.
    void setRequestData(const char* data, size_t length) { _data.assign(data, data + length); }
    const char* getRequestData() const { return _data.data(); }
    size_t getRequestDataSize() const { return _data.size(); }

    // Free text for the caller to recognise its completion by.
    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }

    // Whole header lines, e.g. "Content-Type: application/json".
    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    // The largest reply body accepted, after any content decoding; a larger one fails the request
    // ("the reply is larger than N bytes") as soon as its declared length or its bytes go past it.
    static constexpr size_t DEFAULT_MAX_RESPONSE_SIZE = 8 * 1024 * 1024;
    void setMaxResponseSize(size_t bytes) { _maxResponseSize = bytes; }
    size_t getMaxResponseSize() const { return _maxResponseSize; }

    // Called once on the main thread, during a frame of the director.
    void setResponseCallback(const ccHttpRequestCallback& callback) { _callback = callback; }
    const ccHttpRequestCallback& getCallback() const { return _callback; }

private:
    Type _type = Type::GET;
    std::string _url;
    std::vector<char> _data;
    std::string _tag;
    std::vector<std::string> _headers;
    ccHttpRequestCallback _callback;
    size_t _maxResponseSize = DEFAULT_MAX_RESPONSE_SIZE;
};

}  // namespace network
}  // namespace engine
