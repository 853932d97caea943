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

// The size a PNG or JPEG header gives, read without decoding a pixel, so a texture can be laid
// out (sprite rectangles, sizes) long before, or without ever, decoding its picture. Nothing for
// other formats and for bytes that do not begin with a well-formed header of either.
std::optional<ImageHeader> readImageHeader(const uint8_t* data, size_t length);

}  // namespace engine
