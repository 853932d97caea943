// Scaled and turned copies made once and drawn again from the cache, on SDL's software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/render/TransformedCopyCache.h"

using namespace engine;

namespace {

TEST(TransformedCopyCacheTest, UprightCopiesOfOneWholePixelSizeShareOnePictureAndDrawAlike) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* tile = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    std::vector<Uint32> texels(64);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = 0xff000000u | static_cast<Uint32>(i * 0x030507);
    SDL_UpdateTexture(tile, nullptr, texels.data(), 8 * 4);
    const Color4B white{255, 255, 255, 255};
    const SDL_Rect source{0, 0, 8, 8};
    {
        TransformedCopyCache cache(renderer);
        // A scaled cloth's tiles: the same size but for rounding noise, each placed elsewhere.
        const float sizes[] = {10.6666641f, 10.6666679f, 10.6666660f};
        std::vector<std::vector<Uint32>> drawn;
        for (float size : sizes) {
            SDL_RenderClear(renderer);
            const SDL_FRect target{3.f, 2.f, size, size};
            ASSERT_TRUE(cache.draw(tile, 1, source, target, 0.0, SDL_FLIP_NONE, white, true));
            const auto* pixels = static_cast<const Uint32*>(surface->pixels);
            drawn.emplace_back(pixels, pixels + 64 * 32);
        }
        EXPECT_EQ(cache.size(), 1u) << "one picture of 11 x 11 pixels";
        EXPECT_TRUE(drawn[1] == drawn[0] && drawn[2] == drawn[0]);

        // Turned, the exact size still tells pictures apart: it places the texels in the picture.
        for (float size : sizes)
            ASSERT_TRUE(cache.draw(tile, 1, source, SDL_FRect{3.f, 2.f, size, size}, 30.0, SDL_FLIP_NONE, white, true));
        EXPECT_EQ(cache.size(), 4u);
    }
    SDL_DestroyTexture(tile);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
