#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Decodes the kind of PNG the game packages (8 bits a channel, RGB or RGBA, not interlaced, no
// chunk that changes colours: no gamma, colour profile, transparent colour or palette) in one
// pass: the whole compressed stream inflated at once, each row's filter undone and the row
// written as B, G, R, A (straight alpha; 255 for RGB), the bytes libpng gives for such a file.
// False, with the rows in an unknown state, for any other PNG, a damaged one (a bad checksum, a
// short stream) or one that is not `width` x `height`: those are for libpng to read.
bool decodePlainPng(const uint8_t* data, size_t length, int width, int height, uint8_t* rows, int pitch);
// The same, into rows of width x 4 bytes in memory of their own, which the decode works in too (no
// second buffer); empty where decodePlainPng gives false.
std::vector<uint8_t> decodePlainPngToBgra(const uint8_t* data, size_t length, int width, int height);

}  // namespace engine
