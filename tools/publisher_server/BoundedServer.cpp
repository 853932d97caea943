#include "BoundedServer.h"

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace publisher {

namespace {

using Clock = std::chrono::steady_clock;

// The host and port of a socket address, as the request's REMOTE_ADDR and logs show them.
void describe(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// A connection's bytes under its limits. Reads are buffered (the server's line reader asks for
// one byte at a time), every wait ends at the I/O timeout or the request's deadline, whichever
// comes first, and the bytes read stop at the head's budget until the blank line that ends the
// head, then at the body's (with room for chunk framing; the body's exact cap is readBody's).
class BoundedStream : public httplib::Stream {
public:
    BoundedStream(int fd, const ConnectionLimits& limits)
        : _fd(fd), _limits(limits), _deadline(Clock::now() + limits.requestTime) {}

    bool is_readable() const override { return _next < _filled || wait(POLLIN); }
    bool is_writable() const override { return wait(POLLOUT); }

    ssize_t read(char* ptr, size_t size) override {
        if (_next == _filled && !fill()) return -1;
        const size_t count = std::min(size, _filled - _next);
        std::memcpy(ptr, _buffer + _next, count);
        consume(_buffer + _next, count);
        _next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!wait(POLLOUT)) return -1;
        return ::send(_fd, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) describe(address, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) describe(address, ip, port);
    }
    socket_t socket() const override { return _fd; }

private:
    // Room for the framing of a chunked body, whose chunks may be as short as one byte.
    static constexpr size_t kFramingPerBodyByte = 8;

    bool wait(short events) const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now());
        const auto timeout = std::min(left, _limits.ioTimeout);
        if (timeout.count() <= 0) return false;
        pollfd entry{_fd, events, 0};
        int ready;
        do { ready = ::poll(&entry, 1, static_cast<int>(timeout.count())); } while (ready < 0 && errno == EINTR);
        return ready > 0;
    }

    // Reads what the budget of the current part allows; false at the budget, the deadline, the
    // connection's end or an error.
    bool fill() {
        const size_t budget = _inBody ? _limits.bodyBytes * kFramingPerBodyByte : _limits.headBytes;
        const size_t used = _inBody ? _bodyRead : _headRead;
        if (used >= budget || !wait(POLLIN)) return false;
        const ssize_t received = ::recv(_fd, _buffer, std::min(sizeof _buffer, budget - used), 0);
        if (received <= 0) return false;
        _next = 0;
        _filled = static_cast<size_t>(received);
        return true;
    }

    // Counts the bytes handed to the server against the head or the body, finding the blank line
    // that ends the head.
    void consume(const char* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (_inBody) {
                _bodyRead += count - i;
                return;
            }
            ++_headRead;
            _lastFour = (_lastFour << 8) | static_cast<unsigned char>(bytes[i]);
            if (_lastFour == 0x0d0a0d0a) _inBody = true;
        }
    }

    int _fd;
    ConnectionLimits _limits;
    Clock::time_point _deadline;
    char _buffer[4096];
    size_t _next = 0;
    size_t _filled = 0;
    size_t _headRead = 0;
    size_t _bodyRead = 0;
    bool _inBody = false;
    uint32_t _lastFour = 0;
};

}  // namespace

BoundedServer::BoundedServer(const ConnectionLimits& limits) : _limits(limits) {
    const size_t threads = limits.threads;
    new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    set_payload_max_length(limits.bodyBytes);
    set_keep_alive_max_count(1);
    const size_t headerCount = limits.headerCount;
    set_pre_routing_handler([headerCount](const httplib::Request& request, httplib::Response& response) {
        if (request.headers.size() <= headerCount) return HandlerResponse::Unhandled;
        response.status = 431;
        return HandlerResponse::Handled;
    });
}

bool BoundedServer::readBody(const httplib::ContentReader& reader, httplib::Response& response, std::string& body) const {
    bool tooLong = false;
    const bool read = reader([&](const char* data, size_t length) {
        if (body.size() + length > _limits.bodyBytes) {
            tooLong = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    if (tooLong) response.status = 413;
    return read && !tooLong;
}

// One request per connection, read and answered through the bounded stream; a connection that
// keeps its socket open after its reply cannot hold a thread or stop().
bool BoundedServer::process_and_close_socket(socket_t sock) {
    BoundedStream stream(sock, _limits);
    bool closed = false;
    const bool answered = process_request(stream, true, closed, nullptr);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return answered;
}

}  // namespace publisher
