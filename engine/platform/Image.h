#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A decoded picture: tightly packed RGBA rows, top row first, straight (not premultiplied) alpha.
// Decodes PNG and JPEG bytes; saves PNG (with alpha) or, on request, without the alpha channel.
class Image : public Ref {
public:
    static Image* create();

    // False (and the image stays empty) when the bytes are not a picture we can decode.
    bool initWithImageData(const uint8_t* data, size_t length);
    // Reads the file through FileUtils, so a relative name is looked up under the search paths.
    bool initWithImageFile(const std::string& path);
    // Takes `width` x `height` RGBA pixels as they are.
    bool initWithRawData(std::vector<uint8_t> rgba, int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _width == 0 || _height == 0; }
    const std::vector<uint8_t>& getData() const { return _rgba; }
    // True when some pixel is not fully opaque.
    bool hasTransparency() const;

    // The pixel at column x, row y (row 0 is the top); transparent black outside the picture.
    struct Pixel {
        uint8_t r, g, b, a;
    };
    Pixel getPixel(int x, int y) const;

    // Writes a PNG (a relative path is in the writable folder), atomically: a crash leaves the old
    // file or the new one, never a cut-off picture. `keepAlpha` false drops the alpha channel.
    bool saveToFile(const std::string& path, bool keepAlpha = true) const;

    // Whether compressed (PVR) textures hold premultiplied alpha; the game says so at launch.
    static void setPVRImagesHavePremultipliedAlpha(bool premultiplied) { _pvrPremultiplied = premultiplied; }
    static bool isPVRImagesHavePremultipliedAlpha() { return _pvrPremultiplied; }

private:
    Image() = default;

    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _rgba;
    static inline bool _pvrPremultiplied = false;
    friend struct Create;
};

}  // namespace engine
