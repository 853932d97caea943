#pragma once

#include <string>

namespace engine {

// The platform's own log (the device log on a phone, the standard error stream on a desktop),
// one tagged line per entry. Debug lines are off unless a run asks for them, so chatty traces
// such as every bridge message cost nothing in normal runs and tests.
class PlatformLog {
public:
    enum class Level { Debug, Info, Warning, Error };

    static void setMinimumLevel(Level level);
    static bool isEnabled(Level level);
    // Writes "D/tag: text" (I, W, E for the other levels) when the level is enabled.
    static void write(Level level, const std::string& tag, const std::string& text);
};

}  // namespace engine
