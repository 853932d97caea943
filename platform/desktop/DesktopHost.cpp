#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SdlWindowRenderer.h"
#include "lobby/CasinoManager.h"
#include "platform/desktop/DeploymentSettings.h"
#include "platform/desktop/DesktopKeys.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/RunFolders.h"
#include "platform/desktop/SandboxHost.h"
#include "platform/desktop/SandboxSettings.h"
#include "platform/desktop/SandboxStore.h"
#include "platform/desktop/ScenarioRunner.h"
#include "platform/desktop/StopSignals.h"
#include "profile/UserData.h"
#include "shell/AppDelegate.h"
#include "shell/LayerGamePlay.h"

#ifndef BLACKJACK_SOURCE_RESOURCES
#define BLACKJACK_SOURCE_RESOURCES "Resources"
#endif

namespace desktop {

namespace {
constexpr const char* kWindowTitle = "Blackjack";

void toggleFullScreen(engine::SdlWindowRenderer& window) {
    const bool full = SDL_GetWindowFlags(window.getWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window.getWindow(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// A variable that is set but empty counts as no display, the same as one that is missing.
bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
}  // namespace

DesktopHost::DesktopHost(const CommandLine& commandLine) : _commandLine(commandLine) {}

// Defined here, where ScenarioRunner is a complete type; the header just declares it, and a
// unique_ptr cannot delete an incomplete type.
DesktopHost::~DesktopHost() = default;

void DesktopHost::configureEngine() {
    // The flags were checked when the command line was read.
    SandboxSettings sandbox;
    // A run without a publisher server is a phone without network, unless a flag says otherwise.
    if (_commandLine.offline) sandbox.set("network", "off");
    std::string unused;
    sandbox.parse(_commandLine.sandbox, unused);
    SandboxSettings::setCurrent(sandbox);

    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(_commandLine.resourcePath.empty() ? BLACKJACK_SOURCE_RESOURCES
                                                                        : _commandLine.resourcePath);
    if (!_commandLine.writablePath.empty()) files->setWritablePath(_commandLine.writablePath);
    if (_commandLine.seed) engine::seedRandom(*_commandLine.seed);
    applyDeploymentSettings(files->getDefaultResourceRootPath(), files->getWritablePath(), _commandLine.serverUrl,
                            !_commandLine.headless, _commandLine.navigation);

    // The launch sets the design resolution on the view the platform made for the window.
    engine::View* view = engine::View::create(kWindowTitle);
    view->setFrameSize(static_cast<float>(_commandLine.width), static_cast<float>(_commandLine.height));
    engine::Director::getInstance()->setOpenGLView(view);

    // A headless run must not make noise, but still exercises the mixer; an explicit choice of
    // driver in the environment wins.
    if (_commandLine.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (auto mixer = engine::SdlMixerAudioBackend::create()) engine::AudioEngine::setBackend(std::move(mixer));
}

bool DesktopHost::loadScenario() {
    if (_commandLine.scriptPath.empty()) return true;
    std::ifstream in(_commandLine.scriptPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "blackjack: cannot read the scenario %s\n", _commandLine.scriptPath.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ScenarioParseResult parsed = parseScenario(text.str());
    // Every parse error is printed before the run is refused, so a scenario's mistakes can be
    // corrected in one go.
    for (const std::string& error : parsed.errors) std::fprintf(stderr, "%s\n", error.c_str());
    _steps = std::move(parsed.steps);
    return parsed.errors.empty();
}

int DesktopHost::launch(engine::SdlRenderer& renderer) {
    auto* director = engine::Director::getInstance();
    director->setRenderer(&renderer);
    // A scenario's time is counted in whole frames, in a window as much as headless.
    director->setFixedStep(_commandLine.headless || !_commandLine.scriptPath.empty());
    if (!_commandLine.scriptPath.empty()) {
        _scenario = std::make_unique<ScenarioRunner>(std::move(_steps), [&renderer](const std::string& path) {
            engine::Director::getInstance()->drawScene();
            return renderer.saveFrame(path);
        });
    }
    _sandbox = std::make_unique<SandboxHost>(SandboxSettings::current(), _commandLine.headless, _commandLine.bridgeLogPath);
    _store = std::make_unique<SandboxStore>(
        SandboxStore::optionsFromSettings(SandboxSettings::current(), _commandLine.headless));
    engine::plugin::PurchaseService::install(_store.get());
    _store->answerBridge(*_sandbox);
    if (!_application->applicationDidFinishLaunching()) {
        const std::string& problem = _application->getLaunchProblem();
        std::fprintf(stderr, "blackjack: %s\n", problem.empty() ? "the game did not start" : problem.c_str());
        return problem.empty() ? 1 : 2;
    }
    DesktopKeys::install();
    return !_commandLine.table || openTable(*_commandLine.table) ? 0 : 1;
}

bool DesktopHost::openTable(int index) {
    const std::vector<CasinoData*> casinos = CasinoManager::share()->getData();
    if (index >= static_cast<int>(casinos.size())) {
        std::fprintf(stderr, "blackjack: --table %d: the catalogue has %zu casinos, numbered from 0\n", index,
                     casinos.size());
        return false;
    }
    // The lobby's own way in, without its cover.
    LayerGamePlay* game = LayerGamePlay::create();
    if (!game || !game->newGame(casinos[index])) return false;
    game->replaceScene();
    return true;
}

std::optional<int> DesktopHost::prepare() {
    std::string problem;
    if (!_commandLine.resourcePath.empty()) problem = checkResourceFolder(_commandLine.resourcePath);
    if (problem.empty() && !_commandLine.writablePath.empty()) problem = prepareWritableFolder(_commandLine.writablePath);
    if (!problem.empty()) {
        std::fprintf(stderr, "blackjack: %s\n", problem.c_str());
        return 2;
    }
    if (!loadScenario()) return 1;
    if (!_commandLine.frameTimesPath.empty() && !_frameTimes.open(_commandLine.frameTimesPath)) {
        std::fprintf(stderr, "blackjack: cannot write the frame times to %s: %s\n", _commandLine.frameTimesPath.c_str(),
                     std::strerror(errno));
        return 2;
    }
    return std::nullopt;
}

void DesktopHost::configure() {
    configureEngine();
    _application = std::make_unique<AppDelegate>();
    _application->initGLContextAttrs();
}

int DesktopHost::run() {
    if (std::optional<int> status = prepare()) return *status;
    // A game that never started is a failure to whoever started it, a script above all.
    if (!_commandLine.headless && !hasDisplay()) {
        std::fprintf(stderr,
                     "No display found. To run without a window:\n"
                     "  ./blackjack --headless --frames 600\n"
                     "or start one with: xvfb-run ./blackjack\n");
        return 1;
    }
    StopSignals::install();
    configure();
    const int status = _commandLine.headless ? runHeadless() : runWindow();
    SDL_Quit();
    return status;
}

bool DesktopHost::frame(float measuredDelta) {
    if (StopSignals::requested()) {
        if (_scenario) _scenario->runEnded("a stop signal arrived");
        return false;
    }
    if (_scenario && !_scenario->beforeFrame()) return false;
    auto* director = engine::Director::getInstance();
    director->mainLoop(measuredDelta);
    if (_frameObserver) _frameObserver(*director->getRenderer());
    if (!director->isEnding()) return true;
    if (_scenario) _scenario->runEnded("the game ended");
    return false;
}

int DesktopHost::runHeadless() {
    auto renderer = engine::OffscreenRenderer::create(_commandLine.width, _commandLine.height);
    if (!renderer) {
        std::fprintf(stderr, "blackjack: cannot draw offscreen: %s\n", SDL_GetError());
        finish();
        return 1;
    }
    // Nobody sees a headless frame unless it is captured, so only captured frames are drawn.
    // Whether unchanged frames are skipped is left to whoever runs the host (off by default).
    engine::Director::getInstance()->setDrawsEveryFrame(_commandLine.drawEveryFrame);
    if (const int status = launch(*renderer)) {
        finish();
        return status;
    }
    for (long frames = 0; !_commandLine.frames || frames < *_commandLine.frames; ++frames) {
        _frameTimes.frameStarts();
        const bool goesOn = frame(0.f);
        _frameTimes.frameEnds();
        if (!goesOn) break;
    }
    if (_scenario) _scenario->runEnded("the frame limit of --frames was reached");
    return finish();
}

int DesktopHost::runWindow() {
    engine::SdlWindowRenderer::Options options;
    options.title = kWindowTitle;
    options.width = _commandLine.width;
    options.height = _commandLine.height;
    // The table's frames are small 2D work, and a GPU driver would be most of the window's memory.
    options.software = true;
    auto window = engine::SdlWindowRenderer::create(options);
    if (!window) {
        std::fprintf(stderr, "blackjack: cannot open a window: %s\n", SDL_GetError());
        finish();
        return 1;
    }
    // The view is sized in drawable pixels, which a high-DPI screen has more of than points.
    // Gamepads plugged in before the start are reported as added once the subsystem is up.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "blackjack: gamepads are not available: %s\n", SDL_GetError());
    InputMapper input;
    input.setPixelSizeQuery([&window](const engine::Size&) { return window->getOutputSize(); });
    const engine::Size points = window->getWindowSize();
    input.setWindowSize(static_cast<int>(points.width), static_cast<int>(points.height));
    if (const int status = launch(*window)) {
        finish();
        return status;
    }

    auto* director = engine::Director::getInstance();
    // A screen that does not change is not drawn again: the window keeps showing it.
    director->setSkipsUnchangedFrames(true);
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    const auto handle = [&](const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggleFullScreen(*window);
        else input.handleEvent(event);
    };
    const auto secondsSince = [ticksPerSecond](Uint64 then) {
        return static_cast<double>(SDL_GetPerformanceCounter() - then) / static_cast<double>(ticksPerSecond);
    };
    for (long frames = 0; !_commandLine.frames || frames < *_commandLine.frames; ++frames) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        const Uint64 start = SDL_GetPerformanceCounter();
        _frameTimes.frameStarts();
        if (!frame(static_cast<float>(start - last) / static_cast<float>(ticksPerSecond))) break;
        last = start;
        if (director->wasFrameDrawn()) window->present();
        _frameTimes.frameEnds();
        // Vsync paces most displays; this keeps to the frame interval where it does not, asleep
        // until an event arrives (handled at once) or the next frame is due.
        for (double left = director->getAnimationInterval() - secondsSince(start); left > 0.0;
             left = director->getAnimationInterval() - secondsSince(start)) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, static_cast<int>(left * 1000.0) + 1) == 1) handle(event);
            else break;
        }
    }
    if (_scenario) _scenario->runEnded("the frame limit of --frames was reached");
    return finish();
}

int DesktopHost::finish() {
    int status = 0;
    if (_scenario && _scenario->hasFailed()) {
        std::fprintf(stderr, "%s\n", _scenario->getFailure().c_str());
        status = 1;
    }
    // Closing the window, quitting or a scenario's end: what the profile still holds reaches the
    // save file, as a phone's app saves when it goes away.
    if (_application) UserData::share()->save();
    // The scene and its textures go before the renderer that holds their device copies.
    auto* director = engine::Director::getInstance();
    director->reset();
    _scenario.reset();
    _application.reset();
    _sandbox.reset();
    engine::plugin::PurchaseService::install(nullptr);
    _store.reset();
    engine::AudioEngine::end();
    return status;
}

}  // namespace desktop
