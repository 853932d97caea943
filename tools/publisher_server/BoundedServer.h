#pragma once

#include <chrono>
#include <cstddef>

#include <httplib.h>

namespace publisher {

// What one connection may cost the server: the server answers one request per connection, so
// these bound a request whatever a client sends or however slowly.
struct ConnectionLimits {
    size_t headBytes = 16 * 1024;                 // request line and headers together
    size_t headerCount = 64;                      // more headers get 431
    size_t bodyBytes = 64 * 1024;                 // a longer body gets 413, however it arrives
    std::chrono::milliseconds ioTimeout{1000};    // the longest wait for a client to send or take bytes
    std::chrono::milliseconds requestTime{2000};  // the longest a whole request and its reply may take
    size_t threads = 32;                          // connections served at once; the others wait their turn
};

// An HTTP server whose every connection is bounded by ConnectionLimits: its bytes are read through
// a stream that stops at the head's and the body's byte budgets and at the request's deadline, so
// a slow client (one byte a second keeps a plain read timeout from ever firing) frees its thread
// in time, headers cannot grow the server's memory without end, and a chunked or length-less body
// cannot outgrow the cap. Handlers that take a body use readBody(), which enforces bodyBytes
// exactly.
class BoundedServer : public httplib::Server {
public:
    explicit BoundedServer(const ConnectionLimits& limits);

    // The whole body through `reader`, into `body`; false when it is longer than bodyBytes (the
    // response is then 413) or cannot be read.
    bool readBody(const httplib::ContentReader& reader, httplib::Response& response, std::string& body) const;

private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionLimits _limits;
};

}  // namespace publisher
