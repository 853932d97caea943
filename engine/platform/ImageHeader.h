#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

// A picture's size in texels as its file's header states it.
struct ImageHeader {
    int width = 0;
    int height = 0;
};

// The largest picture decoded: MAX_PICTURE_SIDE texels each way, its RGBA pixels within
// MAX_DECODED_BYTES. A picture whose header declares more is refused before a pixel is decoded:
// a promotion picture declaring 100000 x 100000 would otherwise ask for a 40 GB block.
constexpr int MAX_PICTURE_SIDE = 4096;
constexpr size_t MAX_DECODED_BYTES = size_t{MAX_PICTURE_SIDE} * MAX_PICTURE_SIDE * 4;

// Whether a picture of the declared size may be decoded.
bool isDecodable(const ImageHeader& header);

// The size a PNG or JPEG header gives, read without decoding a pixel, so a texture can be laid
// out (sprite rectangles, sizes) long before, or without ever, decoding its picture. Nothing for
// other formats and for bytes that do not begin with a well-formed header of either.
std::optional<ImageHeader> readImageHeader(const uint8_t* data, size_t length);

}  // namespace engine
