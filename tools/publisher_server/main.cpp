// The local publisher server for development:
//   publisher_server [--host 127.0.0.1] [--port 8080] [--db FILE] [--config FILE] [--pictures DIR]
//                    [--page DIR] [--log]
// The user-data API key comes from the environment (PUBLISHER_API_KEY), so it shows in no
// process list; without one the user-data endpoints refuse every request.
// Point the game at it with: blackjack --server http://127.0.0.1:8080/

#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "PublisherServer.h"

#ifndef PUBLISHER_CONFIGURATION
#define PUBLISHER_CONFIGURATION "appData.json"
#endif
#ifndef PUBLISHER_PICTURES
#define PUBLISHER_PICTURES "pictures"
#endif

namespace {

const char* const kUsage =
    "usage: publisher_server [--host ADDRESS] [--port N] [--db FILE] [--config FILE] [--pictures DIR] [--page DIR] [--log]\n"
    "  --page DIR serves the game's web build (./blackjack web) at /play/\n"
    "  the user-data API key is read from the environment variable PUBLISHER_API_KEY\n";

}  // namespace

int main(int argc, char** argv) {
    publisher::ServerOptions options;
    options.databasePath = "publisher.sqlite";
    options.configurationFile = PUBLISHER_CONFIGURATION;
    options.picturesFolder = PUBLISHER_PICTURES;
    std::string host = "127.0.0.1";
    int port = 8080;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--log") options.logRequests = true;
        else if (flag == "--host" && hasValue) host = argv[++i];
        else if (flag == "--port" && hasValue) port = std::atoi(argv[++i]);
        else if (flag == "--db" && hasValue) options.databasePath = argv[++i];
        else if (flag == "--config" && hasValue) options.configurationFile = argv[++i];
        else if (flag == "--pictures" && hasValue) options.picturesFolder = argv[++i];
        else if (flag == "--page" && hasValue) options.pageFolder = argv[++i];
        else {
            std::fprintf(stderr, "%s", kUsage);
            return flag == "--help" ? 0 : 2;
        }
    }
    if (const char* key = std::getenv("PUBLISHER_API_KEY")) options.apiKey = key;
    if (options.apiKey.empty())
        std::fprintf(stderr, "publisher_server: PUBLISHER_API_KEY is not set: user-data requests will be refused\n");

    // SIGINT and SIGTERM end the server cleanly, its record store closed: they are blocked here,
    // before any thread exists, and taken by one thread that stops the listening loop.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    publisher::PublisherServer server(options);
    std::string error;
    if (!server.bind(host, port, error)) {
        std::fprintf(stderr, "publisher_server: %s\n", error.c_str());
        return 1;
    }
    std::printf("publisher_server: serving %s\n", server.baseUrl().c_str());
    std::fflush(stdout);
    std::atomic<bool> listening{true};
    std::thread stopper([&server, &stopSignals, &listening] {
        int received = 0;
        sigwait(&stopSignals, &received);
        // A stop that comes before the loop has started is ignored: it is asked again until the loop is over.
        while (listening) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    server.listen();
    listening = false;
    // The loop can also end by itself (the socket failing): the waiting thread is woken to go.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}
