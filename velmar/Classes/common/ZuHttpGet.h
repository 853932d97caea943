#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "common/ZuCallbackGuard.h"

namespace engine::network {
class HttpResponse;
}

// The library's one GET to the publisher's server: the remote configuration and the promotion
// pictures both fetch this way. The reply reaches `handle` on the main thread, and only while
// `guard` lives, so a reply never reaches a torn-down owner.
namespace ZuHttpGet {

// What an owner records as the status of a request that came back with no response at all.
constexpr int NO_RESPONSE = -1008;

using Handler = std::function<void(engine::network::HttpResponse* response)>;

void send(const std::string& url, const std::string& tag, size_t maxResponseSize, const ZuCallbackGuard& guard,
          Handler handle);

}  // namespace ZuHttpGet
