/*
 * Pairs a 32-bit memory surface with a software renderer that draws into it, and owns both; if the
 * renderer cannot be made, the surface is freed at once.
 */
#include "engine/render/OffscreenRenderer.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(renderer, surface));
}

OffscreenRenderer::OffscreenRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : SdlRenderer(renderer), _surface(surface) {}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer draws into the surface, so it must go first; the base destructor then finds it
    // already gone.
    destroyRenderer();
    SDL_FreeSurface(_surface);
}

}  // namespace engine
