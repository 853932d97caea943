// Writes the publisher library's packaged pictures and font into a resource folder:
//   velmar_pictures OUTPUT_FOLDER     (the project keeps them in Resources/velmar/)
// The pictures are drawn from code, so running the tool again gives the same files.
//   9patch.png       the exit dialog's board: a white panel with rounded corners and a grey rim
//   intersBoard.png  the frame around a promotion picture: a pale panel with a blue rim
// Both are nine-slice pictures cut into thirds, so each corner fits in its third.
// The font is DejaVu Sans from Debian's fonts-dejavu-core, under the name the library loads.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Image.h"

namespace {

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

    // A rounded rectangle `inset` pixels inside the canvas edges, its edge smoothed over one pixel.
    void roundedRect(float inset, float radius, const Rgb& colour) {
        const float halfWidth = width / 2.f - inset, halfHeight = height / 2.f - inset;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                float qx = std::fabs(x + 0.5f - width / 2.f) - (halfWidth - radius);
                float qy = std::fabs(y + 0.5f - height / 2.f) - (halfHeight - radius);
                float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
                float distance = outside + std::min(std::max(qx, qy), 0.f) - radius;
                float coverage = std::clamp(0.5f - distance, 0.f, 1.f);
                if (coverage > 0.f) blend(x, y, colour, coverage);
            }
        }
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
    ok = copyFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder / "cambria.ttf") && ok;
    ok = copyFile("/usr/share/doc/fonts-dejavu-core/copyright", folder / "cambria.ttf.LICENSE") && ok;
    if (!ok) std::fprintf(stderr, "some files were not written\n");
    return ok ? 0 : 1;
}
