#include "engine/platform/PngDecode.h"

#include <png.h>

#include <cstring>

#include "engine/platform/PngChunks.h"
#include "engine/platform/PngRows.h"

namespace engine {

namespace {

// libpng makes room for a chunk as large as the chunk says before it reads it, so a damaged file
// that claims gigabytes would get them; such a file cannot decode and is refused first.
bool chunksFitInBytes(const uint8_t* data, size_t length) {
    PngChunks chunks(data, length);
    PngChunk chunk;
    while (chunks.next(chunk)) {}
    return !chunks.overran();
}

// Any PNG libpng reads, in any of its colour types, depths and chunks.
bool decodeWithLibpng(const uint8_t* data, size_t length, int width, int height, uint8_t* rows, int pitch) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) return false;
    if (image.width != static_cast<png_uint_32>(width) || image.height != static_cast<png_uint_32>(height)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGRA;
    // Finishing frees what the read holds, whether it succeeds or not.
    return png_image_finish_read(&image, nullptr, rows, pitch, nullptr) != 0;
}

}  // namespace

bool decodePngAsBgra(const uint8_t* data, size_t length, int width, int height, uint8_t* rows, int pitch) {
    if (!data || !rows || width <= 0 || height <= 0 || pitch < width * 4) return false;
    // The packaged pictures take the short way; whatever it does not take (other formats, colour
    // chunks, damage), libpng reads, and says what a damaged file is worth.
    return decodePlainPng(data, length, width, height, rows, pitch) ||
           (chunksFitInBytes(data, length) && decodeWithLibpng(data, length, width, height, rows, pitch));
}

std::vector<uint8_t> decodePngToBgra(const uint8_t* data, size_t length, int width, int height) {
    if (!data || width <= 0 || height <= 0) return {};
    std::vector<uint8_t> texels = decodePlainPngToBgra(data, length, width, height);
    if (!texels.empty()) return texels;
    texels.resize(static_cast<size_t>(width) * height * 4);
    if (!chunksFitInBytes(data, length) || !decodeWithLibpng(data, length, width, height, texels.data(), width * 4))
        texels.clear();
    return texels;
}

}  // namespace engine
