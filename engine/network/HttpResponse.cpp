/*
 * Creates and destroys responses where HttpRequest is a complete type; the header only
 * forward-declares it.
 */
#include "engine/network/HttpResponse.h"

#include "engine/network/HttpRequest.h"

namespace engine {
namespace network {

HttpResponse::HttpResponse(HttpRequest* request) : _request(request) {}

HttpResponse::~HttpResponse() = default;

}  // namespace network
}  // namespace engine
