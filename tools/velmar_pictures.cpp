// Writes the publisher library's packaged pictures and font into a resource folder:
//   velmar_pictures OUTPUT_FOLDER     (the project keeps them in Resources/velmar/)
// The pictures are drawn from code, so running the tool again gives the same files.
//   9patch.png       the exit dialog's board: a white panel with rounded corners and a grey rim
//   intersBoard.png  the frame around a promotion picture: a pale panel with a blue rim
//   img_more_border.png  the gold rim laid around a promotion icon
//   img_more_new.png     the red "NEW" badge at the foot of a promotion icon
// The first two are nine-slice pictures cut into thirds, so each corner fits in its third.
// The font is DejaVu Sans from Debian's fonts-dejavu-core, under the name the library loads.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "engine/platform/Image.h"

namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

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

    // One line of text centred on the canvas, in a TrueType font.
    bool centredText(const char* text, const char* fontFile, int size, const Rgb& colour) {
        TTF_Font* font = TTF_OpenFont(fontFile, size);
        if (!font) return false;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
        TTF_CloseFont(font);
        if (!glyphs) return false;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        if (!argb) return false;
        const int left = (width - argb->w) / 2, top = (height - argb->h) / 2;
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
        return image->initWithRawData(std::move(bytes), width, height) && image->saveToFile(path);
    }
};

bool writeBoard(const std::string& path) {
    Canvas canvas(96, 96);
    canvas.roundedRect(0.f, 24.f, Rgb{196, 204, 212});
    canvas.roundedRect(3.f, 21.f, Rgb{255, 255, 255});
    return canvas.save(path);
}

bool writePictureFrame(const std::string& path) {
    Canvas canvas(48, 48);
    canvas.roundedRect(0.f, 12.f, Rgb{48, 180, 228});
    canvas.roundedRect(3.f, 9.f, Rgb{240, 244, 247});
    return canvas.save(path);
}

bool writeIconRim(const std::string& path) {
    Canvas canvas(140, 140);
    canvas.roundedRing(0.f, 24.f, 7.f, Rgb{176, 122, 18});
    canvas.roundedRing(1.f, 23.f, 5.f, Rgb{250, 200, 64});
    return canvas.save(path);
}

bool writeNewBadge(const std::string& path) {
    Canvas canvas(76, 32);
    canvas.roundedRect(0.f, 16.f, Rgb{255, 255, 255});
    canvas.roundedRect(2.f, 14.f, Rgb{214, 36, 44});
    const std::string font = std::string(kFontFolder) + "DejaVuSans-Bold.ttf";
    return canvas.centredText("NEW", font.c_str(), 17, Rgb{255, 255, 255}) && canvas.save(path);
}

bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) std::fprintf(stderr, "cannot copy %s: %s\n", from.c_str(), error.message().c_str());
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    bool ok = writeBoard((folder / "9patch.png").string());
    ok = writePictureFrame((folder / "intersBoard.png").string()) && ok;
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "no font rasteriser: %s\n", TTF_GetError());
        return 1;
    }
    ok = writeIconRim((folder / "img_more_border.png").string()) && ok;
    ok = writeNewBadge((folder / "img_more_new.png").string()) && ok;
    TTF_Quit();
    ok = copyFile(std::string(kFontFolder) + "DejaVuSans.ttf", folder / "cambria.ttf") && ok;
    ok = copyFile("/usr/share/doc/fonts-dejavu-core/copyright", folder / "cambria.ttf.LICENSE") && ok;
    if (!ok) std::fprintf(stderr, "some files were not written\n");
    return ok ? 0 : 1;
}
