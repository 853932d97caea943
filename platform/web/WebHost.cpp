#include "platform/web/WebHost.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/render/SdlWindowRenderer.h"
#include "platform/desktop/ScenarioRunner.h"
#include "platform/web/WebStorage.h"

namespace web {

namespace {

// The page scales the canvas to the browser window, keeping its shape (index.html).
EM_JS(void, fitCanvasToWindow, (), { Module.fitCanvas(); });

}  // namespace

WebHost::WebHost(const desktop::CommandLine& commandLine)
    : _host(commandLine),
      _width(commandLine.width),
      _height(commandLine.height),
      _drawEveryFrame(commandLine.drawEveryFrame) {}

WebHost::~WebHost() = default;

bool WebHost::start() {
    if (std::optional<int> status = _host.prepare()) return false;
    _host.configure();
    engine::SdlWindowRenderer::Options options;
    options.title = "Blackjack";
    options.width = _width;
    options.height = _height;
    _window = engine::SdlWindowRenderer::create(options);
    if (!_window) {
        std::fprintf(stderr, "blackjack: cannot draw on the page: %s\n", SDL_GetError());
        _host.finish();
        return false;
    }
    fitCanvasToWindow();
    _input.setPixelSizeQuery([this](const engine::Size&) { return _window->getOutputSize(); });
    const engine::Size points = _window->getWindowSize();
    _input.setWindowSize(static_cast<int>(points.width), static_cast<int>(points.height));
    WebStorage::mirrorWrites();
    if (_host.launch(*_window) != 0) {
        _host.finish();
        return false;
    }
    // A screen that does not change is not drawn again: the canvas keeps showing it (unless every
    // frame is to be drawn, to measure the worst case).
    engine::Director::getInstance()->setSkipsUnchangedFrames(!_drawEveryFrame);
    _lastFrameMilliseconds = emscripten_get_now();
    // The browser calls a frame each time it draws the page (0: at its own rate, 60 a second on
    // most screens); the run goes on after main() returns.
    emscripten_set_main_loop_arg(frameCallback, this, 0, 0);
    return true;
}

void WebHost::frameCallback(void* host) { static_cast<WebHost*>(host)->frame(); }

void WebHost::frame() {
    for (SDL_Event event; SDL_PollEvent(&event);) _input.handleEvent(event);
    const double now = emscripten_get_now();
    const float delta = static_cast<float>((now - _lastFrameMilliseconds) / 1000.0);
    _lastFrameMilliseconds = now;
    if (!_host.frame(delta)) {
        end();
        return;
    }
    if (!engine::Director::getInstance()->wasFrameDrawn()) return;
    _window->present();
    if (!_firstFrameShown) {
        _firstFrameShown = true;
        // Milliseconds since the page's navigation began.
        std::printf("blackjack: first frame at %.0f ms\n", emscripten_get_now());
        std::fflush(stdout);
    }
}

void WebHost::end() {
    emscripten_cancel_main_loop();
    const desktop::ScenarioRunner* scenario = _host.scenario();
    const bool played = scenario != nullptr;
    const std::string failure = played ? scenario->getFailure() : std::string();
    _host.finish();
    // After the save, so that whoever reads this line finds the files written.
    if (played) std::printf("scenario: %s\n", failure.empty() ? "passed" : failure.c_str());
    std::printf("blackjack: the run ended\n");
    std::fflush(stdout);
}

}  // namespace web
