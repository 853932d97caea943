#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
namespace network {

class HttpRequest;

// The outcome of one request, handed to its callback. It keeps the request alive while it lives.
class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }

    // True only when the server answered with a status from 200 to 299.
    bool isSucceed() const { return _succeed; }
    // The server's HTTP status, or -1 when no answer arrived (unreachable, timed out, refused).
    long getResponseCode() const { return _responseCode; }
    std::vector<char>* getResponseData() { return &_responseData; }
    std::string getResponseDataString() const { return std::string(_responseData.begin(), _responseData.end()); }
    // The raw header lines of the answer, as the server sent them.
    std::vector<char>* getResponseHeader() { return &_responseHeader; }
    // Why the request did not succeed; empty when it did.
    const char* getErrorBuffer() const { return _errorBuffer.c_str(); }

    void setSucceed(bool succeed) { _succeed = succeed; }
    void setResponseCode(long code) { _responseCode = code; }
    void setResponseData(std::vector<char> data) { _responseData = std::move(data); }
    void setResponseHeader(std::vector<char> header) { _responseHeader = std::move(header); }
    void setErrorBuffer(const std::string& text) { _errorBuffer = text; }

private:
    RefPtr<HttpRequest> _request;
    bool _succeed = false;
    long _responseCode = -1;
    std::vector<char> _responseData;
    std::vector<char> _responseHeader;
    std::string _errorBuffer;
};

}  // namespace network
}  // namespace engine
