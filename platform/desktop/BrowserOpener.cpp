#include "platform/desktop/BrowserOpener.h"

#include <spawn.h>

#include <cstdio>

extern char** environ;

namespace desktop {

// The address goes to the opener as one argument, never through a shell.
void openWebAddress(const std::string& url) {
    if (!isWebAddress(url)) return;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        std::fprintf(stderr, "sandbox: cannot start xdg-open\n");
}

}  // namespace desktop
