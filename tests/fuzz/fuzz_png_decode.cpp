// The picture decoder: any bytes decode or are refused without reading or writing outside the
// rows given, and a picture the short way takes decodes to exactly the bytes libpng gives.
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "engine/platform/PngDecode.h"
#include "engine/platform/PngRows.h"

namespace {
uint32_t bigEndian32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 | static_cast<uint32_t>(at[2]) << 8 |
           at[3];
}

// The input with every whole chunk's checksum made right, so that changed image data gets past
// the checksums to the inflating and the filters.
std::vector<uint8_t> withChecksumsMended(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = bigEndian32(&file[at]);
        if (length > file.size() - at - 12) break;
        const uint32_t checksum = static_cast<uint32_t>(crc32(0, &file[at + 4], length + 4));
        for (int i = 0; i < 4; ++i) file[at + 8 + length + i] = static_cast<uint8_t>(checksum >> (24 - 8 * i));
        at += 12 + length;
    }
    return file;
}

// The size the header states, kept small so that every input decodes quickly.
bool statedSize(const uint8_t* data, size_t size, int& width, int& height) {
    if (size < 24) return false;
    const uint32_t w = bigEndian32(data + 16), h = bigEndian32(data + 20);
    if (w == 0 || h == 0 || w > 512 || h > 512) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    // Odd inputs keep their checksums as they are, so that damaged files are tried as well.
    const std::vector<uint8_t> file = size % 2 ? std::vector<uint8_t>(input, input + size)
                                               : withChecksumsMended(input, size);
    const uint8_t* data = file.data();
    int width = 0, height = 0;
    if (!statedSize(data, size, width, height)) {
        uint8_t pixel[4];
        engine::decodePngAsBgra(data, size, 1, 1, pixel, 4);
        return 0;
    }
    const int pitch = width * 4;
    std::vector<uint8_t> rows(static_cast<size_t>(pitch) * height);
    if (!engine::decodePlainPng(data, size, width, height, rows.data(), pitch)) {
        engine::decodePngAsBgra(data, size, width, height, rows.data(), pitch);
        return 0;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    std::vector<uint8_t> expected(rows.size());
    bool libpngDecodes = png_image_begin_read_from_memory(&image, data, size) != 0;
    if (libpngDecodes) {
        image.format = PNG_FORMAT_BGRA;
        libpngDecodes = png_image_finish_read(&image, nullptr, expected.data(), pitch, nullptr) != 0;
    }
    fuzz::check(libpngDecodes, "what the short way decodes, libpng decodes too");
    fuzz::check(rows == expected, "the short way gives libpng's bytes");
    return 0;
}
