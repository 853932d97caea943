#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Event.h"

namespace desktop {

// One line of a scenario file, ready to run.
struct ScenarioStep {
    enum class Kind {
        WAIT,
        TAP,
        PRESS,
        RELEASE,
        TOUCH,
        SWIPE,
        KEY,
        UNTIL,
        UNTIL_ANSWERED,
        EXPECT_TEXT,
        SCREENSHOT,
        DRAW,
        DUMP,
        SEND,
        QUIT
    };

    Kind kind = Kind::WAIT;
    int line = 0;                   // 1-based, for failure reports
    std::vector<std::string> path;  // a node name, or the segments of "a/b"; send: its JSON parameters
    engine::Vec2 from;              // touch: the point; swipe: its start
    engine::Vec2 to;                // swipe: its end
    double seconds = 0.0;           // wait, swipe, until
    engine::EventKeyboard::KeyCode key = engine::EventKeyboard::KeyCode::KEY_NONE;
    std::string text;  // expect-text: the text; screenshot and dump: the file; send: the message
};

struct ScenarioParseResult {
    std::vector<ScenarioStep> steps;
    std::vector<std::string> errors;  // "line N: reason", one per line that cannot run
};

// Reads a whole scenario: one command a line, blank lines and lines starting with "#" skipped.
// Every line is checked, so a script with several mistakes reports them all before anything runs.
ScenarioParseResult parseScenario(const std::string& text);

// The default limit of `until` when a line gives none.
constexpr double kDefaultUntilSeconds = 10.0;
// The longest wait, swipe or timeout a step may ask for: a day, whose frames an int counts.
constexpr double kMaxStepSeconds = 86400.0;

}  // namespace desktop
