#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/network/HttpTransfer.h"

namespace engine {
namespace network {

// What runs the client's transfers: libcurl on a worker thread on the desktop, the browser's own
// requests on the web. The client hands transfers in with start() and collects the finished ones
// with takeFinished(), on the main thread. Destroying a backend aborts every transfer still
// running and drops those not yet collected.
class HttpBackend {
public:
    virtual ~HttpBackend() = default;
    virtual void start(std::unique_ptr<HttpTransfer> transfer) = 0;
    // Finished transfers in the order they finished; empty when none finished since the last call.
    virtual std::vector<std::unique_ptr<HttpTransfer>> takeFinished() = 0;
};

// The platform's backend; each platform's build links exactly one definition. Null when the
// platform's transport cannot be had, `why` then saying why.
std::unique_ptr<HttpBackend> createHttpBackend(std::string& why);

}  // namespace network
}  // namespace engine
