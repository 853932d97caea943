/*
 * Brings up SDL video, a window and a renderer as one unit that exists completely or not at all.
 * The factory acquires them in that order and undoes what it got when a later step fails; the
 * destructor gives them back in reverse. The window size is asked from SDL on each call, so a
 * resize needs no bookkeeping here.
 */
#include "engine/render/SdlWindowRenderer.h"

namespace engine {

std::unique_ptr<SdlWindowRenderer> SdlWindowRenderer::create(const Options& options) {
    if (options.software) {
        // Hints of normal priority: the environment's SDL_RENDER_DRIVER wins over them.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    SDL_Renderer* renderer = nullptr;
    if (window) {
        Uint32 rendererFlags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer = SDL_CreateRenderer(window, -1, rendererFlags);
        // A renderer chosen in the environment that cannot start still leaves a picture.
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    // Also reached when the window failed, as the renderer is then still null. SDL counts
    // subsystem starts, so the quit here pairs with the init above; no object exists yet whose
    // destructor would do it.
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindowRenderer>(new SdlWindowRenderer(renderer, window));
}

SdlWindowRenderer::SdlWindowRenderer(SDL_Renderer* renderer, SDL_Window* window) : SdlRenderer(renderer), _window(window) {}

SdlWindowRenderer::~SdlWindowRenderer() {
    // The base destructor runs only after this body, when the window is already gone, so the
    // renderer must go first.
    destroyRenderer();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowRenderer::present() { SDL_RenderPresent(getSdlRenderer()); }

Size SdlWindowRenderer::getWindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

Vec2 SdlWindowRenderer::windowToPixels(const Vec2& windowPoint) const {
    Size points = getWindowSize();
    Size pixels = getOutputSize();
    // Avoids a division by zero. With 1280x720 points and 2560x1440 pixels, (100, 50) becomes
    // (200, 100).
    if (points.width <= 0.f || points.height <= 0.f) return windowPoint;
    return Vec2(windowPoint.x * pixels.width / points.width, windowPoint.y * pixels.height / points.height);
}

}  // namespace engine
