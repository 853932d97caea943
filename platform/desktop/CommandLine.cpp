/*
 * Walks the argument list once, left to right, and fills a CommandLine as it goes. Plain switches
 * are matched by name first; any other argument is looked up in a table whose functions check the
 * value that follows and store it. The first unknown flag, missing value or refused value ends the
 * parse with an error text and no result. When a flag is repeated the last value stays, except
 * that --sandbox values add up in order.
 */
#include "platform/desktop/CommandLine.h"

#include <cstdlib>
#include <functional>
#include <map>

#include "platform/desktop/SandboxSettings.h"

namespace desktop {

namespace {

bool parseNumber(const std::string& text, long& out) {
    // strtol would leave `end` on the terminator of an empty text, which would then pass as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be used up: "12x" stops at the x and is refused. A minus sign is
    // accepted here, so callers check the range themselves.
    return *end == '\0';
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is not a number. The outputs are written only once both halves have passed.
bool parseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
    // Checked while the values are still long, so the casts below cannot change them.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// A flag whose value is a path or text kept as given; an empty one is malformed.
std::function<bool(const std::string&)> textInto(std::string& field) {
    return [&field](const std::string& v) {
        field = v;
        return !v.empty();
    };
}

}  // namespace

// `args` must not include the program name, which would be refused as an unknown flag. `error` is
// left alone on success.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    std::string detail;  // why a value is refused, when the flag can say more than "bad value"
    // Flags that take a value, and what to do with it; false means the value is malformed.
    const std::map<std::string, std::function<bool(const std::string&)>> valued = {
        {"--frames",
         [&](const std::string& v) {
             long n;
             // The comma expression stores the number only after the checks and then yields true.
             // Zero is valid and differs from an absent flag: it runs no frames, while an absent
             // one sets no limit.
             return parseNumber(v, n) && n >= 0 && (cl.frames = n, true);
         }},
        {"--size", [&](const std::string& v) { return parseSize(v, cl.width, cl.height); }},
        {"--writable", textInto(cl.writablePath)},
        {"--resources", textInto(cl.resourcePath)},
        {"--seed",
         [&](const std::string& v) {
             long n;
             // The upper bound is the largest uint32_t, so the cast keeps the value.
             return parseNumber(v, n) && n >= 0 && n <= 0xffffffffL && (cl.seed = static_cast<uint32_t>(n), true);
         }},
        {"--script", textInto(cl.scriptPath)},
        {"--bridge-log", textInto(cl.bridgeLogPath)},
        {"--frame-times", textInto(cl.frameTimesPath)},
        {"--server",
         [&](const std::string& v) {
             // Both fields are set every time, so a later address also undoes an earlier "none".
             cl.offline = v == "none";
             cl.serverUrl = cl.offline ? std::string() : v;
             return !v.empty();
         }},
        {"--table",
         [&](const std::string& v) {
             long n;
             return parseNumber(v, n) && n >= 0 && n <= 1000000 && (cl.table = static_cast<int>(n), true);
         }},
        {"--navigation",
         [&](const std::string& v) {
             if (v != "on" && v != "off") return false;
             cl.navigation = v == "on";
             return true;
         }},
        {"--sandbox",
         [&](const std::string& v) {
             // Stored before it is checked, which is harmless because a refused value discards the
             // whole result.
             cl.sandbox.push_back(v);
             return SandboxSettings::check(v, detail);
         }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--draw-every-frame") {
            cl.drawEveryFrame = true;
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (auto it = valued.find(arg); it != valued.end()) {
            // The next argument is taken as the value whatever it looks like: "--script
            // --headless" names a script called "--headless".
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            const std::string& value = args[++i];
            if (!it->second(value)) {
                error = detail.empty() ? "bad value for " + arg + ": " + value : detail;
                return std::nullopt;
            }
        } else {
            error = "unknown flag: " + arg;
            return std::nullopt;
        }
    }
    return cl;
}

// Written by hand, so a change to the flag table or to the defaults in CommandLine has to be
// repeated here.
std::string usageText() {
    return "usage: blackjack [flags]\n"
           "  --headless            no window; fixed 1/60 s frames as fast as possible\n"
           "  --frames N            run N frames, then exit (in a window too)\n"
           "  --draw-every-frame    with --headless: draw every frame (to measure drawing)\n"
           "  --size WxH            frame size (default 1280x720)\n"
           "  --writable DIR        folder for the save file and settings (only its last level is created)\n"
           "  --resources DIR       packaged resources folder (must hold the game's data/ files)\n"
           "  --seed N              seed every random source\n"
           "  --script FILE         run a scenario, then exit with its status\n"
           "  --bridge-log FILE     write every bridge message and reply, platform query, opened link and\n"
           "                        HTTP request as one JSON line each\n"
           "  --frame-times FILE    write each frame's CPU time in milliseconds, one a line\n"
           "  --server URL          publisher server base address; none: no server, the run is offline\n"
           "  --table N             start at casino N's table (0 is the first), skipping the lobby\n"
           "  --navigation on|off   play by keys, gamepad or remote: a focus ring, back and shortcuts\n"
           "                        (default on in a window, off headless; over KEY_NAVIGATION)\n"
           "  --sandbox KEY=VALUE   sandbox host behaviour (keys below)\n"
           "  --help                this text\n" +
           SandboxSettings::helpText();
}

}  // namespace desktop
