#pragma once

#include <functional>
#include <string>

namespace engine {

// The platform's own log (the device log on a phone, the standard error stream on a desktop),
// one tagged line per entry. Debug lines are off unless a run asks for them, so chatty traces
// such as every bridge message cost nothing in normal runs and tests.
class PlatformLog {
public:
    enum class Level { Debug, Info, Warning, Error };
    // Where enabled lines go; tests capture them, a host may forward them elsewhere.
    using Sink = std::function<void(Level level, const std::string& tag, const std::string& text)>;

    static void setMinimumLevel(Level level);
    static bool isEnabled(Level level);
    // Replaces where lines go; an empty sink restores the standard error stream.
    static void setSink(Sink sink);
    // Hands the line to the sink when the level is enabled; the standard error stream shows it
    // as "D/tag: text" (I, W, E for the other levels).
    static void write(Level level, const std::string& tag, const std::string& text);
    // The level's letter in a written line: D, I, W or E.
    static char letterOf(Level level);
};

}  // namespace engine
