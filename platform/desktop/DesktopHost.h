#pragma once

#include "platform/desktop/CommandLine.h"

namespace desktop {

// Wires a desktop run together: folders, seed, view, render backend, and the frame loop.
class DesktopHost {
public:
    explicit DesktopHost(const CommandLine& commandLine);
    // Runs until the game ends (or the frame budget of a headless run is spent); the exit status.
    int run();

private:
    void configureEngine();
    int runHeadless();
    int runWindow();

    CommandLine _commandLine;
};

}  // namespace desktop
