#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Image.h"

namespace tools {

struct Rgb {
    uint8_t r, g, b;
};

struct Canvas {
    int width, height;
    std::vector<float> rgba;  // straight alpha, 0..1

    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0.f) {}

    // Lays a colour over the pixel with the given coverage ("over" compositing).
    void blend(int x, int y, const Rgb& colour, float coverage) {
        float* pixel = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        float below = pixel[3] * (1.f - coverage);
        float alpha = coverage + below;
        if (alpha <= 0.f) return;
        const float channels[3] = {colour.r / 255.f, colour.g / 255.f, colour.b / 255.f};
        for (int c = 0; c < 3; ++c) pixel[c] = (channels[c] * coverage + pixel[c] * below) / alpha;
        pixel[3] = alpha;
    }

    // How much of the pixel a rounded rectangle `inset` pixels inside the canvas edges covers,
    // its edge smoothed over one pixel.
    float roundedRectCoverage(int x, int y, float inset, float radius) const {
        const float halfWidth = width / 2.f - inset, halfHeight = height / 2.f - inset;
        float qx = std::fabs(x + 0.5f - width / 2.f) - (halfWidth - radius);
        float qy = std::fabs(y + 0.5f - height / 2.f) - (halfHeight - radius);
        float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
        float distance = outside + std::min(std::max(qx, qy), 0.f) - radius;
        return std::clamp(0.5f - distance, 0.f, 1.f);
    }

    void roundedRect(float inset, float radius, const Rgb& colour) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) blend(x, y, colour, roundedRectCoverage(x, y, inset, radius));
    }

    // The band between a rounded rectangle and another `thickness` pixels inside it, left open.
    void roundedRing(float inset, float radius, float thickness, const Rgb& colour) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                float outer = roundedRectCoverage(x, y, inset, radius);
                float inner = roundedRectCoverage(x, y, inset + thickness, std::max(radius - thickness, 0.f));
                blend(x, y, colour, std::max(outer - inner, 0.f));
            }
        }
    }

    // One line of text centred on the canvas (moved down by `dy` pixels), in a TrueType font.
    bool centredText(const char* text, const char* fontFile, int size, const Rgb& colour, int dy = 0) {
        TTF_Font* font = TTF_OpenFont(fontFile, size);
        if (!font) return false;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
        TTF_CloseFont(font);
        if (!glyphs) return false;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        if (!argb) return false;
        const int left = (width - argb->w) / 2, top = (height - argb->h) / 2 + dy;
        for (int y = 0; y < argb->h; ++y) {
            const uint8_t* bytes = static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch;
            const auto* row = reinterpret_cast<const uint32_t*>(bytes);
            for (int x = 0; x < argb->w; ++x) {
                if (left + x < 0 || left + x >= width || top + y < 0 || top + y >= height) continue;
                blend(left + x, top + y, colour, (row[x] >> 24) / 255.f);
            }
        }
        SDL_FreeSurface(argb);
        return true;
    }

    bool save(const std::string& path) const {
        std::vector<uint8_t> bytes(rgba.size());
        for (size_t i = 0; i < rgba.size(); ++i) bytes[i] = static_cast<uint8_t>(std::lround(rgba[i] * 255.f));
        engine::Image* image = engine::Image::create();
        const bool saved = image->initWithRawData(std::move(bytes), width, height) && image->saveToFile(path);
        // A tool runs no frames, so nothing else would drain the pool the picture was handed to.
        engine::AutoreleasePool::getInstance()->clear();
        return saved;
    }
};

// The start of a picture tool's main(): its one argument names the output folder, which is made,
// and the font rasteriser starts. False, after saying why, when the tool cannot go on.
inline bool startPictureTool(int argc, char** argv, std::filesystem::path& folder) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return false;
    }
    folder = argv[1];
    std::filesystem::create_directories(folder);
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "no font rasteriser: %s\n", TTF_GetError());
        return false;
    }
    return true;
}

}  // namespace tools
