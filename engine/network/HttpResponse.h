#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/network/HttpOutcome.h"

namespace engine {
namespace network {

class HttpRequest;

// The outcome of one request, handed to its callback. It keeps the request alive while it lives.
class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }

    // The fields of HttpOutcome, as the conventional accessors read them.
    bool isSucceed() const { return _outcome.succeeded; }
    long getResponseCode() const { return _outcome.statusCode; }
    std::vector<char>* getResponseData() { return &_outcome.responseData; }
    std::string getResponseDataString() const {
        return std::string(_outcome.responseData.begin(), _outcome.responseData.end());
    }
    std::vector<char>* getResponseHeader() { return &_outcome.responseHeader; }
    const char* getErrorBuffer() const { return _outcome.errorText.c_str(); }

    void setOutcome(HttpOutcome outcome) { _outcome = std::move(outcome); }
    void setSucceed(bool succeed) { _outcome.succeeded = succeed; }
    void setResponseCode(long code) { _outcome.statusCode = code; }
    void setResponseData(std::vector<char> data) { _outcome.responseData = std::move(data); }
    void setResponseHeader(std::vector<char> header) { _outcome.responseHeader = std::move(header); }
    void setErrorBuffer(const std::string& text) { _outcome.errorText = text; }

private:
    RefPtr<HttpRequest> _request;
    HttpOutcome _outcome;
};

}  // namespace network
}  // namespace engine
