#include "platform/desktop/StopSignals.h"

#include <csignal>

namespace desktop {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void requestStop(int) { stopRequested = 1; }

}  // namespace

namespace StopSignals {

void install() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    // A second signal while the run is stopping ends it at once, as a user pressing Ctrl+C twice expects.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool requested() { return stopRequested != 0; }

}  // namespace StopSignals

}  // namespace desktop
