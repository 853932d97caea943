#pragma once

#include <memory>
#include <vector>

#include "engine/internal/network/HttpBackend.h"

namespace engine {
namespace network {

// The web's backend: each transfer is one request of the browser's, whose completion the browser
// calls back on the main thread between frames; there is no thread of its own. The browser
// follows redirects, decompresses and applies its cross-origin rules itself.
class FetchHttpBackend : public HttpBackend {
public:
    FetchHttpBackend() = default;
    ~FetchHttpBackend() override;
    FetchHttpBackend(const FetchHttpBackend&) = delete;
    FetchHttpBackend& operator=(const FetchHttpBackend&) = delete;

    void start(std::unique_ptr<HttpTransfer> transfer) override;
    std::vector<std::unique_ptr<HttpTransfer>> takeFinished() override;

private:
    struct Running;

    void finish(Running* running, bool answered);

    std::vector<std::unique_ptr<Running>> _running;
    std::vector<std::unique_ptr<HttpTransfer>> _finished;
};

}  // namespace network
}  // namespace engine
