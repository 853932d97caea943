#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "platform/desktop/ScenarioParser.h"
#include "platform/desktop/SingleTouch.h"

namespace desktop {

// Plays a scenario against the running game, the way a person would: touches and keys go to the
// event dispatcher in design coordinates, and time passes only as the host runs frames. The host
// calls beforeFrame() ahead of every frame; it runs every step that is due and returns when a step
// needs frames to pass (wait, until, a swipe under way) or the scenario has ended.
class ScenarioRunner {
public:
    // Draws the current state of the game and writes it as a PNG to a full path.
    using ScreenshotWriter = std::function<bool(const std::string& path)>;

    ScenarioRunner(std::vector<ScenarioStep> steps, ScreenshotWriter writeScreenshot);
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // False once the scenario has ended: all steps done, quit, or a step failed.
    bool beforeFrame();
    // The run stopped on its own (window closed, the game ended, frames spent): the step under
    // way, or the next one, fails for `reason`; with nothing left the scenario simply ends.
    void runEnded(const std::string& reason);

    bool isFinished() const { return _finished; }
    bool hasFailed() const { return !_failure.empty(); }
    // "line N: reason" of the failed step, empty when none failed.
    const std::string& getFailure() const { return _failure; }

private:
    // Starts the step; true when it is done, false when it goes on in later frames.
    bool start(const ScenarioStep& step);
    // One frame's worth of the step under way; true when it is done.
    bool proceed(const ScenarioStep& step);
    void fail(const ScenarioStep& step, const std::string& reason);
    void finish();

    // Where the step's named node is tapped; false (and the step fails) when it is not shown.
    bool locate(const ScenarioStep& step, engine::Vec2& where);
    int framesFor(double seconds) const;
    void writeFile(const ScenarioStep& step, const std::string& contents);

    std::vector<ScenarioStep> _steps;
    ScreenshotWriter _writeScreenshot;
    size_t _next = 0;
    const ScenarioStep* _current = nullptr;           // the step going on over frames
    int _frame = 0;                                   // frames the current step has run
    int _frames = 0;                                  // frames it lasts (wait, swipe) or may wait (until)
    std::chrono::steady_clock::time_point _deadline;  // until-answered: wall-clock limit
    SingleTouch _touch;
    bool _finished = false;
    std::string _failure;
};

}  // namespace desktop
