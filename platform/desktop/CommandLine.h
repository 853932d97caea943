#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// The flags of a desktop run. Every flag is optional.
struct CommandLine {
    bool headless = false;
    bool drawEveryFrame = false;  // headless: draw every frame, not only those captured
    std::optional<long> frames;   // headless: run this many frames, then exit
    int width = 1280;
    int height = 720;
    std::string writablePath;
    std::string resourcePath;
    std::optional<uint32_t> seed;
    std::string scriptPath;
    std::string bridgeLogPath;
    std::string frameTimesPath;        // each frame's CPU time in milliseconds, one a line
    std::string serverUrl;             // empty: the deployment setting
    bool offline = false;              // --server none: no publisher server, and the phone is offline
    std::vector<std::string> sandbox;  // KEY=VALUE settings of the sandbox host
    std::optional<int> table;          // start at this casino's table (0 is the first)
    std::optional<bool> navigation;    // KEY_NAVIGATION for the run, over settings.cfg and the default
    bool help = false;
};

// Parses argv; on a bad flag returns nothing and sets `error`.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string usageText();

}  // namespace desktop
