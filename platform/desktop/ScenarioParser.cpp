/*
 * Turns the text of a scenario into steps, or into one error for each line that does not fit.
 * parseScenario() cuts a line into its command and the rest, looks the command up in `kCommands`,
 * and lets readArguments() fill the step for that kind. The small parse helpers return false on
 * bad input, and readArguments() turns that into a phrase saying what was expected. Arguments are
 * checked here so that the runner can use them without testing them again.
 */
#include "platform/desktop/ScenarioParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <sstream>

#include <jansson.h>

#include "platform/desktop/KeyNames.h"

namespace desktop {

namespace {

using Kind = ScenarioStep::Kind;

// std::getline() removes the "\n" alone; with "\r" counted as a space, files with Windows line
// ends read the same.
const char* const kSpaces = " \t\r";

std::string trimmed(const std::string& text) {
    auto first = text.find_first_not_of(kSpaces);
    if (first == std::string::npos) return std::string();
    // For "  tap a " the first kept character is at 2 and the last at 6, so 6 - 2 + 1 = 5
    // characters remain: "tap a".
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// Splits off the first word; `rest` keeps what follows it, trimmed.
std::string firstWord(const std::string& text, std::string& rest) {
    // Expects text without leading spaces, otherwise the first word comes out empty. A text of a
    // single word is returned whole, with `rest` empty.
    auto end = text.find_first_of(kSpaces);
    rest = end == std::string::npos ? std::string() : trimmed(text.substr(end));
    return text.substr(0, end);
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

bool parseNumber(const std::string& text, double& out) {
    // strtod() reads nothing from an empty text and stops at its end, which the test below would
    // take for a valid 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The number must reach the end of the text: "3s" stops at the "s" and is refused. strtod()
    // also reads "inf" and "nan", which isfinite() turns away. `out` is written even when the
    // result is false.
    return *end == '\0' && std::isfinite(out);
}

// A coordinate is held as a float: a number beyond its range would become infinite.
bool parseCoordinate(const std::string& text, double& out) {
    // 1e39, for example, is finite as a double but above the largest float, about 3.4e38.
    return parseNumber(text, out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

// More seconds than kMaxStepSeconds would overflow the frame counter and end the step at once.
bool parseSeconds(const std::string& text, double& out) {
    return parseNumber(text, out) && out >= 0.0 && out <= kMaxStepSeconds;
}

bool parsePath(const std::string& text, std::vector<std::string>& out) {
    out.clear();
    std::string::size_type start = 0;
    while (true) {
        auto slash = text.find('/', start);
        out.push_back(text.substr(start, slash - start));
        // Refuses "/a", "a//b" and "a/", since an empty segment names no node. "menu/play" gives
        // "menu", then goes on at index 5 and gives "play". On failure `out` keeps the segments
        // read so far.
        if (out.back().empty()) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The text must be longer than the suffix, so a bare ".png" is no file name. Case counts:
    // "a.PNG" does not end with ".png".
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Quotes are optional; they let a text start or end with spaces, or be empty.
std::string unquoted(const std::string& text) {
    // The length test keeps a single quote mark from serving as both the opening and the closing
    // one. Quotes inside the text stay as they are.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// The `name` is matched against the line and `usage` appears in error messages. A new command
// needs a row here, a case in readArguments() and one in ScenarioRunner::start().
const struct {
    const char* name;
    Kind kind;
    const char* usage;
} kCommands[] = {
    {"wait", Kind::WAIT, "wait SECONDS"},
    {"tap", Kind::TAP, "tap NAME"},
    {"press", Kind::PRESS, "press NAME"},
    {"release", Kind::RELEASE, "release NAME"},
    {"touch", Kind::TOUCH, "touch X Y"},
    {"swipe", Kind::SWIPE, "swipe X1 Y1 X2 Y2 SECONDS"},
    {"key", Kind::KEY, "key NAME"},
    {"until", Kind::UNTIL, "until NAME [SECONDS]"},
    {"until-answered", Kind::UNTIL_ANSWERED, "until-answered [SECONDS]"},
    {"expect-text", Kind::EXPECT_TEXT, "expect-text NAME TEXT"},
    {"screenshot", Kind::SCREENSHOT, "screenshot FILE.png"},
    {"draw", Kind::DRAW, "draw"},
    {"dump", Kind::DUMP, "dump FILE.json"},
    {"send", Kind::SEND, "send MESSAGE [JSON]"},
    {"quit", Kind::QUIT, "quit"},
};

// Fills `step` from the words after the command; an error text when they do not fit.
std::string readArguments(ScenarioStep& step, const std::string& rest) {
    // Commands with a fixed number of arguments use `args`; those taking a text, a file name or
    // JSON read `rest`, because these may contain spaces.
    const std::vector<std::string> args = words(rest);
    switch (step.kind) {
        case Kind::WAIT:
            if (args.size() != 1 || !parseSeconds(args[0], step.seconds)) return "a number of seconds";
            return {};
        case Kind::TAP:
        case Kind::PRESS:
        case Kind::RELEASE:
            if (args.size() != 1 || !parsePath(args[0], step.path)) return "one node name or path";
            return {};
        case Kind::TOUCH: {
            double x, y;
            if (args.size() != 2 || !parseCoordinate(args[0], x) || !parseCoordinate(args[1], y)) return "two coordinates";
            step.from = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
            return {};
        }
        case Kind::SWIPE: {
            double v[4];
            if (args.size() != 5) return "four coordinates and a number of seconds";
            for (int i = 0; i < 4; ++i)
                if (!parseCoordinate(args[i], v[i])) return "four coordinates and a number of seconds";
            if (!parseSeconds(args[4], step.seconds)) return "four coordinates and a number of seconds";
            step.from = engine::Vec2(static_cast<float>(v[0]), static_cast<float>(v[1]));
            step.to = engine::Vec2(static_cast<float>(v[2]), static_cast<float>(v[3]));
            return {};
        }
        case Kind::KEY: {
            if (args.size() != 1) return "one key name";
            auto code = keyCodeFromName(args[0]);
            if (!code) return "a known key, not \"" + args[0] + "\"";
            step.key = *code;
            return {};
        }
        case Kind::UNTIL:
            // Set before the arguments are read, so that a limit given on the line replaces it.
            step.seconds = kDefaultUntilSeconds;
            if (args.empty() || args.size() > 2 || !parsePath(args[0], step.path)) return "a node name and optional seconds";
            if (args.size() == 2 && !parseSeconds(args[1], step.seconds)) return "a node name and optional seconds";
            return {};
        case Kind::UNTIL_ANSWERED:
            step.seconds = kDefaultUntilSeconds;
            if (args.size() > 1 || (args.size() == 1 && !parseSeconds(args[0], step.seconds))) return "optional seconds";
            return {};
        case Kind::EXPECT_TEXT: {
            std::string text;
            std::string name = firstWord(rest, text);
            if (name.empty() || !parsePath(name, step.path)) return "a node name and a text";
            // With no text after the name this is empty, just as with "" written out: the step
            // then expects a label that shows nothing.
            step.text = unquoted(text);
            return {};
        }
        case Kind::SCREENSHOT:
            if (!endsWith(rest, ".png")) return "a file name ending in .png";
            step.text = rest;
            return {};
        case Kind::DUMP:
            if (!endsWith(rest, ".json")) return "a file name ending in .json";
            step.text = rest;
            return {};
        case Kind::SEND: {
            // The parameters, when given, are one JSON object after the name.
            std::string params;
            step.text = firstWord(rest, params);
            if (step.text.empty()) return "a message name and optional JSON parameters";
            if (!params.empty()) {
                json_error_t error;
                json_t* json = json_loads(params.c_str(), 0, &error);
                // json_loads() returns null for malformed text and also accepts an array, so this
                // one test refuses both. It must come before json_decref(), which may free the
                // value and ignores null.
                const bool object = json_is_object(json);
                json_decref(json);
                if (!object) return "a message name and optional JSON parameters (an object)";
                // The JSON is kept as text, in the otherwise unused path, and parsed again when
                // the step runs; an empty path means no parameters.
                step.path = {params};
            }
            return {};
        }
        case Kind::DRAW:
        case Kind::QUIT:
            if (!args.empty()) return "nothing after it";
            return {};
    }
    return {};
}

}  // namespace

// Lines that are right still give steps when others fail, so `errors` has to be looked at before
// `steps` is run.
ScenarioParseResult parseScenario(const std::string& text) {
    ScenarioParseResult result;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Blank lines and comments count too, so the number matches the line in the file.
        ++number;
        const std::string line = trimmed(raw);
        // Tested after trimming, so an indented "#" also starts a comment. A "#" later in a line
        // does not: it is read as part of the arguments.
        if (line.empty() || line[0] == '#') continue;
        std::string rest;
        const std::string command = firstWord(line, rest);
        const auto* known = std::find_if(std::begin(kCommands), std::end(kCommands),
                                         [&](const auto& c) { return command == c.name; });
        const std::string where = "line " + std::to_string(number) + ": ";
        if (known == std::end(kCommands)) {
            result.errors.push_back(where + "unknown command \"" + command + "\"");
            continue;
        }
        ScenarioStep step;
        step.kind = known->kind;
        step.line = number;
        const std::string wanted = readArguments(step, rest);
        if (!wanted.empty()) {
            result.errors.push_back(where + command + " takes " + wanted + " (" + known->usage + ")");
            continue;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

}  // namespace desktop
