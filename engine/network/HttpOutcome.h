#pragma once

#include <string>
#include <vector>

namespace engine {
namespace network {

// What became of one request: filled in by the worker thread, then handed whole to the response
// that the request's callback receives.
struct HttpOutcome {
    // True only when the server answered with a status from 200 to 299.
    bool succeeded = false;
    // The server's HTTP status, or -1 when no answer arrived (unreachable, timed out, refused).
    long statusCode = -1;
    std::vector<char> responseData;
    // The raw header lines of the answer, as the server sent them.
    std::vector<char> responseHeader;
    // Why the request did not succeed; empty when it did.
    std::string errorText;
};

}  // namespace network
}  // namespace engine
