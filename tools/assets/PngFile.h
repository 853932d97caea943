#pragma once

#include <vector>

namespace assets {

// Encodes cairo ARGB32 pixels (premultiplied, native-endian words, `stride` bytes a row) as the
// PNG cairo's own encoder would describe them (straight alpha, RGB when every pixel is opaque),
// for the game to decode quickly: each row takes the best of the None, Sub and Up filters (none
// predicts from three neighbours as Average and Paeth do, whose undoing is the slow part of a
// decode) and the stream is compressed hardest. The same pixels always give the same bytes.
std::vector<unsigned char> encodePng(const unsigned char* pixels, int width, int height, int stride);

}  // namespace assets
