/*
 * Plays parsed steps against the running game, in order, driven by beforeFrame(), which returns
 * true while the run needs another frame and false once it is over. start() carries out a step or
 * begins it; one that takes time becomes `_current`, and later calls pass it to proceed() until it
 * is done. Steps that are done at once follow each other within one call, so a check right after a
 * tap sees the game before its next frame. The first failure stores its line and reason and ends
 * the run.
 */
#include "platform/desktop/ScenarioRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include <jansson.h>

#include "bridge/BridgeJson.h"
#include "bridge/NativeBridge.h"
#include "engine/core/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/KeyNames.h"
#include "platform/desktop/NodeDump.h"
#include "platform/desktop/NodeFinder.h"

namespace desktop {

namespace {

// Checked when the scenario was read.
engine::Value jsonValue(const std::string& text) {
    // json_loads() hands over a reference, which is released once the value has been converted.
    json_t* json = json_loads(text.c_str(), 0, nullptr);
    engine::Value value = BridgeJson::toValue(json);
    json_decref(json);
    return value;
}

using Kind = ScenarioStep::Kind;
using engine::Vec2;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string absolute(const std::string& path) { return std::filesystem::absolute(path).string(); }

}  // namespace

ScenarioRunner::ScenarioRunner(std::vector<ScenarioStep> steps, ScreenshotWriter writeScreenshot)
    : _steps(std::move(steps)), _writeScreenshot(std::move(writeScreenshot)) {}

bool ScenarioRunner::beforeFrame() {
    while (!_finished) {
        // A step that ended the game (a key that quits, say) leaves the rest nothing to act on.
        if (engine::Director::getInstance()->isEnding()) {
            runEnded("the game ended");
            break;
        }
        if (_current) {
            // True asks for one more frame. When the step is done, the loop goes straight on to
            // the next one in this same call.
            if (!proceed(*_current)) return true;
            _current = nullptr;
            continue;
        }
        if (_next >= _steps.size()) {
            finish();
            break;
        }
        // `_next` already points past the step being started, which is why runEnded() looks at
        // `_current` first. `_current` points into `_steps`, so that vector must not change during
        // a run.
        const ScenarioStep& step = _steps[_next++];
        _frame = 0;
        _frames = 0;
        // A step may end the run and still return false, as `until` does with no frames to wait;
        // it must not become current after finish() has cleared it.
        if (!start(step) && !_finished) {
            _current = &step;
            return true;
        }
    }
    return false;
}

void ScenarioRunner::runEnded(const std::string& reason) {
    if (_finished) return;
    // Without a current step, the next one is blamed for not having run. If none is left, the
    // scenario had done all it asked for, and the end of the game is no failure.
    if (_current) fail(*_current, reason + " while this step was under way");
    else if (_next < _steps.size()) fail(_steps[_next], reason + " before this step");
    else finish();
}

bool ScenarioRunner::start(const ScenarioStep& step) {
    const bool touching = step.kind == Kind::TAP || step.kind == Kind::PRESS || step.kind == Kind::TOUCH ||
                          step.kind == Kind::SWIPE;
    // `release` is left out of this group: it is the one touch step that needs a finger down.
    if (touching && _touch.isDown()) {
        fail(step, "a touch is already down (press without release)");
        return true;
    }
    Vec2 where;
    switch (step.kind) {
        // At 60 frames a second, 0.5 seconds gives 30 frames, and the step ends on the 30th
        // proceed(). A wait that rounds to 0 is done at once.
        case Kind::WAIT: _frames = framesFor(step.seconds); return _frames == 0;
        case Kind::TAP:
            if (locate(step, where)) {
                _touch.down(where);
                _touch.up(where);
            }
            return true;
        case Kind::PRESS:
            if (locate(step, where)) _touch.down(where);
            return true;
        case Kind::RELEASE:
            if (!_touch.isDown()) fail(step, "nothing is pressed");
            else if (locate(step, where)) _touch.up(where);
            return true;
        case Kind::TOUCH:
            _touch.down(step.from);
            _touch.up(step.from);
            return true;
        case Kind::SWIPE:
            _touch.down(step.from);
            // At least one frame, so that even a swipe of 0 seconds goes down here and up in a
            // later call.
            _frames = std::max(1, framesFor(step.seconds));
            return false;
        case Kind::KEY:
            sendKey(step.key, true);
            sendKey(step.key, false);
            return true;
        case Kind::UNTIL_ANSWERED:
            if (!engine::network::HttpClient::getInstance()->hasRequestsOut()) return true;
            // Measured on the real clock, unlike the other timed steps, which count frames.
            _deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long>(step.seconds * 1000.0));
            return false;
        case Kind::UNTIL:
            if (findVisibleNode(step.path)) return true;
            _frames = framesFor(step.seconds);
            // With no frames to wait, the look just taken was the only one, so the step fails here
            // rather than in proceed().
            if (_frames == 0) fail(step, quoted(joinPath(step.path)) + " is not shown");
            return false;
        case Kind::EXPECT_TEXT: {
            engine::Node* node = findVisibleNode(step.path);
            auto* label = dynamic_cast<engine::LabelProtocol*>(node);
            const std::string name = quoted(joinPath(step.path));
            // The missing node is tested first: the cast of a null pointer is null as well, and
            // the next branch calls the node for its type name.
            if (!node) fail(step, "no visible node " + name);
            else if (!label) fail(step, name + " is a " + node->getTypeName() + ", which shows no text");
            else if (label->getString() != step.text)
                fail(step, name + " shows " + quoted(label->getString()) + ", not " + quoted(step.text));
            return true;
        }
        case Kind::SCREENSHOT:
            // An empty writer fails the step just as a failed write does.
            if (!_writeScreenshot || !_writeScreenshot(absolute(step.text)))
                fail(step, "cannot write the screenshot " + step.text);
            return true;
        // What a screenshot costs but the writing of its file: a run that times drawing ends with it.
        case Kind::DRAW: engine::Director::getInstance()->drawScene(); return true;
        case Kind::DUMP: writeFile(step, dumpNodeTree(engine::Director::getInstance()->getRunningScene())); return true;
        case Kind::SEND:
            // What the game itself never asks for (the banner, an alert) can still be seen.
            NativeBridge::send(step.text, step.path.empty() ? engine::Value() : jsonValue(step.path.front()));
            return true;
        case Kind::QUIT: finish(); return true;
    }
    return true;
}

bool ScenarioRunner::proceed(const ScenarioStep& step) {
    ++_frame;
    switch (step.kind) {
        case Kind::SWIPE: {
            // The last frame lifts the finger at the exact end point. With 30 frames, frame 15
            // moves it to t = 0.5, halfway, and frame 29 makes the last move.
            if (_frame >= _frames) {
                _touch.up(step.to);
                return true;
            }
            const float t = static_cast<float>(_frame) / static_cast<float>(_frames);
            _touch.moveTo(step.from + (step.to - step.from) * t);
            return false;
        }
        case Kind::UNTIL:
            // Looked for before the limit is tested, so a node that appears on the last frame
            // still counts.
            if (findVisibleNode(step.path)) return true;
            if (_frame < _frames) return false;
            fail(step, quoted(joinPath(step.path)) + " was not shown within " + std::to_string(_frames) + " frames");
            return true;
        case Kind::UNTIL_ANSWERED:
            if (!engine::network::HttpClient::getInstance()->hasRequestsOut()) return true;
            // The server answers in its own time, not in the game's: frames go on, but slowly
            // enough that a headless run does not race far ahead of it.
            if (std::chrono::steady_clock::now() < _deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return false;
            }
            fail(step, "HTTP requests were still out after " + std::to_string(static_cast<int>(step.seconds)) + " s");
            return true;
        // Reached by `wait`, which just lets its frames pass.
        default: return _frame >= _frames;
    }
}

void ScenarioRunner::fail(const ScenarioStep& step, const std::string& reason) {
    _failure = "line " + std::to_string(step.line) + ": " + reason;
    // Ends the run at once, so callers have to return without touching the game further.
    finish();
}

void ScenarioRunner::finish() {
    // A finger left down by the scenario must not stay pressed in the game.
    _touch.cancel();
    _current = nullptr;
    _finished = true;
}

bool ScenarioRunner::locate(const ScenarioStep& step, Vec2& where) {
    engine::Node* node = findVisibleNode(step.path);
    if (!node) {
        fail(step, "no visible node " + quoted(joinPath(step.path)));
        return false;
    }
    where = centreInWorld(node);
    return true;
}

int ScenarioRunner::framesFor(double seconds) const {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    // Rounds to the nearest frame: at 60 a second, 0.01 seconds is 0.6 frames and becomes 1, while
    // 0.008 is 0.48 and becomes 0. The parser's limit of 86400 seconds makes 5184000 frames at
    // that rate, well within an int.
    return static_cast<int>(std::lround(seconds / interval));
}

void ScenarioRunner::writeFile(const ScenarioStep& step, const std::string& contents) {
    // A relative name is resolved against the working directory of the process.
    if (!engine::FileUtils::getInstance()->writeStringToFile(contents, absolute(step.text)))
        fail(step, "cannot write " + step.text);
}

}  // namespace desktop
