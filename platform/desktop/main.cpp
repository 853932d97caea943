/*
 * Runs the desktop game from its command line. A line that cannot be parsed prints the error and
 * usage to stderr and exits with 2, help exits with 0, and otherwise DesktopHost::run supplies the
 * exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto commandLine = desktop::parseCommandLine(args, error);
    if (!commandLine) {
        std::fprintf(stderr, "blackjack: %s\n%s", error.c_str(), desktop::usageText().c_str());
        return 2;
    }
    if (commandLine->help) {
        std::printf("%s", desktop::usageText().c_str());
        return 0;
    }
    return desktop::DesktopHost(*commandLine).run();
}
