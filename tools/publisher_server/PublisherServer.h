#pragma once

#include <memory>
#include <string>
#include <thread>

#include "BoundedServer.h"
#include "RecordStore.h"

namespace publisher {

struct ServerOptions {
    std::string databasePath;       // the user-data records; created when missing
    std::string configurationFile;  // the remote configuration reply, served as it is
    std::string picturesFolder;     // promotion pictures, KEY.png for the key KEY
    std::string apiKey;             // what the user-data endpoints require; empty refuses them all
    bool logRequests = false;       // one line per request on stdout: method, path, status
    ConnectionLimits limits;        // what one connection may take of the server
    std::string pageFolder;         // when set, the game's web build, served below /play/
};

// A local stand-in for the publisher's services, for development and tests:
//   GET  /                                  "ok" (a connectivity check)
//   GET  /appData?appId=ID                  the remote configuration document
//   GET  /image?blob-key=KEY                a promotion picture
//   GET|POST /getapi/member/?api_key=K&type=get|append|update&fbid=ID (or fbid[]=ID...)
//   GET|POST /getapi/complete/?api_key=K&type=get|append&fbid=ID ... (extra query pairs filter a get)
//   GET  /play/FILE                         the game's web page and its files, when a page folder is set
// Writes take their fields from the form body. Replies to a get are JSON arrays of objects with
// "fbid" (and "id" for game records) and the stored fields. A wrong API key gets 403. Every
// connection is bounded (ServerOptions::limits): one request each, a capped head and body, and a
// deadline, so no client can grow the server's memory or hold the others up.
class PublisherServer {
public:
    explicit PublisherServer(ServerOptions options);
    ~PublisherServer();
    PublisherServer(const PublisherServer&) = delete;
    PublisherServer& operator=(const PublisherServer&) = delete;

    // Opens the record store and binds `host`:`port` (0: a free port). False with `error` set.
    bool bind(const std::string& host, int port, std::string& error);
    int port() const { return _port; }
    // "http://HOST:PORT/", the base address the game takes with --server.
    std::string baseUrl() const;

    // Serves on this thread until stop().
    void listen();
    // Serves on a thread of its own; returns once requests are answered.
    void start();
    void stop();

private:
    void route();
    void userData(const httplib::Request& request, const std::string& body, httplib::Response& response, bool games);

    ServerOptions _options;
    RecordStore _store;
    std::unique_ptr<BoundedServer> _server;
    std::string _host;
    int _port = -1;
    std::thread _thread;
};

}  // namespace publisher
