#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/CommandLine.h"
#include "platform/desktop/FrameTimes.h"
#include "platform/desktop/ScenarioParser.h"

class AppDelegate;

namespace engine {
class Renderer;
class SdlRenderer;
}  // namespace engine

namespace desktop {

class ScenarioRunner;
class SandboxHost;
class SandboxStore;

// Wires a desktop run together: folders, seed, deployment settings, view, audio, the render
// backend (a window, or offscreen with --headless), the application, a scenario when one is
// given, and the frame loop.
class DesktopHost {
public:
    explicit DesktopHost(const CommandLine& commandLine);
    ~DesktopHost();
    // Runs until the game ends, the scenario is over or a headless run's frames are spent; the
    // exit status (non-zero when the run could not start or its scenario failed).
    int run();

    // Called after every frame with the renderer whose picture the screen shows: drawn by that
    // frame, or kept from the last one drawn when the frame was unchanged.
    using FrameObserver = std::function<void(engine::Renderer& screen)>;
    void setFrameObserver(FrameObserver observer) { _frameObserver = std::move(observer); }

    // The steps of run(), for a host whose frames are called by someone else (a browser):
    // checks the folders and reads the scenario: nothing when the run can go on, else its exit status.
    std::optional<int> prepare();
    // Sets up the engine and makes the application.
    void configure();
    // Starts the game on the renderer; 0, or the exit status of a start that failed: 2 for a
    // packaged file that is missing or does not load (as for bad folders), else 1.
    int launch(engine::SdlRenderer& renderer);
    // The scenario's steps that are due, then one frame; false when the run is over.
    bool frame(float measuredDelta);
    // Saves, lets go of the game and gives the exit status.
    int finish();
    // The scenario being played, or null.
    const ScenarioRunner* scenario() const { return _scenario.get(); }

private:
    void configureEngine();
    bool loadScenario();
    // Replaces the first scene by casino `index`'s table; false when there is no such casino.
    bool openTable(int index);
    int runHeadless();
    int runWindow();

    CommandLine _commandLine;
    std::unique_ptr<AppDelegate> _application;
    std::vector<ScenarioStep> _steps;
    std::unique_ptr<ScenarioRunner> _scenario;
    std::unique_ptr<SandboxHost> _sandbox;
    std::unique_ptr<SandboxStore> _store;
    FrameObserver _frameObserver;
    FrameTimes _frameTimes;
};

}  // namespace desktop
