#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Decodes PNG bytes into rows the caller owns, `pitch` bytes apart, in byte order B, G, R, A
// (straight alpha): a software renderer's texture memory. Only the rows' own bytes are written
// (an RGB picture is decoded within rows that lie back to back; an RGBA one needs its inflated
// rows beside them for a moment). False, with the rows in an unknown state, when the bytes are
// not a PNG of exactly `width` x `height` or cannot be decoded.
bool decodePngAsBgra(const uint8_t* data, size_t length, int width, int height, uint8_t* rows, int pitch);
// The same rows, width x 4 bytes each, in memory of their own; empty when the bytes are not a PNG
// of that size or cannot be decoded. A packaged picture is decoded in that memory alone.
std::vector<uint8_t> decodePngToBgra(const uint8_t* data, size_t length, int width, int height);

}  // namespace engine
