#pragma once

#include <memory>

#include "engine/render/SdlRenderer.h"

namespace engine {

// Draws into a memory surface with SDL's software renderer: no display, no window system, so it
// runs under SDL_VIDEODRIVER=dummy, in tests and in headless runs that take screenshots.
class OffscreenRenderer : public SdlRenderer {
public:
    // Null (and SDL_GetError says why) when the surface or its renderer cannot be made.
    static std::unique_ptr<OffscreenRenderer> create(int width, int height);
    ~OffscreenRenderer() override;

    SDL_Surface* getSurface() const { return _surface; }

private:
    OffscreenRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Surface* _surface;
};

}  // namespace engine
