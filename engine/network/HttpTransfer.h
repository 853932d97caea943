#pragma once

#include <string>
#include <vector>

#include "engine/network/HttpOutcome.h"

namespace engine {
namespace network {

class HttpRequest;

// One request as the worker thread sees it: plain copies of what was asked for, made on the main
// thread before the hand-over, and the outcome, filled in by the worker. Reference-counted engine
// objects never cross to the worker; this does, through the worker's locked queues.
struct HttpTransfer {
    // Main thread only: the request whose completion this is. The worker never reads it.
    HttpRequest* request = nullptr;

    std::string url;
    bool post = false;
    std::string body;
    std::vector<std::string> headers;
    long connectTimeoutSeconds = 0;
    long timeoutSeconds = 0;
    std::string caFile;  // empty: the system's certificate store
    size_t maxResponseSize = 0;

    HttpOutcome outcome;
};

}  // namespace network
}  // namespace engine
