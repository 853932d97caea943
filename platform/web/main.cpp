// The game in a browser page. The page turns its address's parameters into these arguments
// (index.html): ?seed=N&size=WxH&sandbox=KEY=VALUE&script=FILE&navigation=on are the desktop's
// flags, and the page adds where the resources, the writable folder and the publisher server are.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop/CommandLine.h"
#include "platform/web/WebHost.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto commandLine = desktop::parseCommandLine(args, error);
    if (!commandLine) {
        std::fprintf(stderr, "blackjack: %s\n", error.c_str());
        return 2;
    }
    // The host lives on after main() returns: the browser calls its frames.
    auto* host = new web::WebHost(*commandLine);
    if (!host->start()) {
        std::printf("blackjack: the game did not start\n");
        return 1;
    }
    return 0;
}
