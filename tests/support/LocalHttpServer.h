#pragma once

#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace testing_support {

// A real HTTP server on 127.0.0.1, on a port the system picks, serving from its own thread for
// the life of the object. Add handlers through server() before the client asks. With `secure`
// it speaks HTTPS with a fresh self-signed certificate for 127.0.0.1, whose PEM file
// (certificateFile()) a client can be told to trust.
class LocalHttpServer {
public:
    explicit LocalHttpServer(bool secure = false);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return *_server; }
    // "http://127.0.0.1:PORT/" (or https), ending in "/" like the publisher's base address.
    std::string baseUrl() const;
    int port() const { return _port; }
    const std::string& certificateFile() const { return _certificateFile; }

private:
    std::string _folder;
    std::string _certificateFile;
    std::unique_ptr<httplib::Server> _server;
    bool _secure;
    int _port = -1;
    std::thread _thread;
};

// An address on 127.0.0.1 where nothing listens: a port that was free a moment ago.
std::string unreachableUrl();

}  // namespace testing_support
