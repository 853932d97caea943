#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"

#ifndef BLACKJACK_SOURCE_RESOURCES
#define BLACKJACK_SOURCE_RESOURCES "Resources"
#endif

namespace desktop {

namespace {
constexpr const char* kWindowTitle = "Blackjack";
}

DesktopHost::DesktopHost(const CommandLine& commandLine) : _commandLine(commandLine) {}

void DesktopHost::configureEngine() {
    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(_commandLine.resourcePath.empty() ? BLACKJACK_SOURCE_RESOURCES
                                                                        : _commandLine.resourcePath);
    if (!_commandLine.writablePath.empty()) files->setWritablePath(_commandLine.writablePath);
    if (_commandLine.seed) engine::seedRandom(*_commandLine.seed);

    auto* director = engine::Director::getInstance();
    engine::View* view = engine::View::create(kWindowTitle);
    view->setFrameSize(static_cast<float>(_commandLine.width), static_cast<float>(_commandLine.height));
    view->setDesignResolutionSize(1280.f, 720.f, engine::ResolutionPolicy::NO_BORDER);
    director->setOpenGLView(view);
    director->runWithScene(engine::Scene::create());
}

int DesktopHost::run() {
    configureEngine();
    if (_commandLine.headless) return runHeadless();
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        std::printf("No display found. To run without a window:\n"
                    "  ./blackjack --headless --frames 600\n"
                    "or start one with: xvfb-run ./blackjack\n");
        return 0;
    }
    return runWindow();
}

int DesktopHost::runHeadless() {
    auto* director = engine::Director::getInstance();
    engine::NullRenderer renderer;
    director->setRenderer(&renderer);
    director->setFixedStep(true);
    for (long frame = 0; !director->isEnding() && (!_commandLine.frames || frame < *_commandLine.frames); ++frame)
        director->mainLoop();
    director->setRenderer(nullptr);
    return 0;
}

int DesktopHost::runWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "blackjack: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          _commandLine.width, _commandLine.height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* sdlRenderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!sdlRenderer) {
        std::fprintf(stderr, "blackjack: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    auto* director = engine::Director::getInstance();
    director->setFixedStep(false);
    Uint64 last = SDL_GetPerformanceCounter();
    while (!director->isEnding()) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) director->end();
        Uint64 now = SDL_GetPerformanceCounter();
        float delta = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        director->mainLoop(delta);
        SDL_SetRenderDrawColor(sdlRenderer, 16, 90, 48, 255);
        SDL_RenderClear(sdlRenderer);
        SDL_RenderPresent(sdlRenderer);
        SDL_Delay(static_cast<Uint32>(director->getAnimationInterval() * 1000.0));
    }
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace desktop
