/*
 * Holds a reference on its request from construction to destruction; a null request is accepted
 * and skipped.
 */
#include "engine/network/HttpResponse.h"

#include "engine/network/HttpRequest.h"

namespace engine {
namespace network {

HttpResponse::HttpResponse(HttpRequest* request) : _request(request) {
    if (_request) _request->retain();
}

HttpResponse::~HttpResponse() { safeRelease(_request); }

}  // namespace network
}  // namespace engine
