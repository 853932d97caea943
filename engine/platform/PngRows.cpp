#include "engine/platform/PngRows.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__EMSCRIPTEN__)
// The web page's libraries have zlib but not libdeflate.
#include <zlib.h>
#else
#include <libdeflate.h>
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/platform/PngChunks.h"

namespace engine {

namespace {

#if defined(__EMSCRIPTEN__)
bool inflateWhole(const std::vector<uint8_t>& stream, uint8_t* out, size_t size) {
    uLongf inflated = size;
    return uncompress(out, &inflated, stream.data(), stream.size()) == Z_OK && inflated == size;
}
#else
bool inflateWhole(const std::vector<uint8_t>& stream, uint8_t* out, size_t size) {
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(libdeflate_alloc_decompressor(),
                                                                                          libdeflate_free_decompressor);
    // Without a place for the actual size, anything but exactly the rows' size is a failure.
    return inflater && libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), out, size, nullptr) ==
                           LIBDEFLATE_SUCCESS;
}
#endif

// Chunks that leave the decoded colours as they are; any other one sends the file to libpng.
bool changesNoColour(const uint8_t* type) {
    static const char* const kHarmless[] = {"IDAT", "IEND", "bKGD", "pHYs", "tIME", "tEXt", "zTXt", "iTXt"};
    for (const char* harmless : kHarmless)
        if (std::memcmp(type, harmless, 4) == 0) return true;
    return false;
}

// The row filters, for pixels of kPixelBytes (3 or 4) bytes, known when compiled so that each
// pixel is moved as one word.
template <size_t kPixelBytes>
struct Filters {
#if defined(__SSE2__)
    static __m128i load(const uint8_t* at) {
        uint32_t word = 0;
        std::memcpy(&word, at, kPixelBytes);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(word)), _mm_setzero_si128());
    }

    static __m128i magnitude(__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value)); }

    static __m128i select(__m128i mask, __m128i yes, __m128i no) {
        return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    }

    // A whole pixel at a time, its channels in 16-bit lanes.
    static void undoPaeth(uint8_t* row, const uint8_t* above, size_t bytes) {
        const __m128i zero = _mm_setzero_si128(), lowByte = _mm_set1_epi16(0xff);
        __m128i left = zero, upLeft = zero;
        for (size_t at = 0; at < bytes; at += kPixelBytes) {
            const __m128i up = load(above + at);
            const __m128i fromUpLeftToUp = _mm_sub_epi16(up, upLeft), fromUpLeftToLeft = _mm_sub_epi16(left, upLeft);
            const __m128i toLeft = magnitude(fromUpLeftToUp), toUp = magnitude(fromUpLeftToLeft);
            const __m128i toUpLeft = magnitude(_mm_add_epi16(fromUpLeftToUp, fromUpLeftToLeft));
            const __m128i nearest = _mm_min_epi16(toLeft, _mm_min_epi16(toUp, toUpLeft));
            const __m128i predicted = select(_mm_cmpeq_epi16(toLeft, nearest), left,
                                             select(_mm_cmpeq_epi16(toUp, nearest), up, upLeft));
            const __m128i value = _mm_and_si128(_mm_add_epi16(load(row + at), predicted), lowByte);
            const uint32_t word = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(value, zero)));
            std::memcpy(row + at, &word, kPixelBytes);
            left = value;
            upLeft = up;
        }
    }
#else
    // The PNG predictor: of the left, upper and upper-left bytes, the one nearest left + up - upper-left.
    static uint8_t paethPredictor(int left, int up, int upLeft) {
        const int toLeft = std::abs(up - upLeft), toUp = std::abs(left - upLeft);
        const int toUpLeft = std::abs(left + up - 2 * upLeft);
        if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
        return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
    }

    static void undoPaeth(uint8_t* row, const uint8_t* above, size_t bytes) {
        for (size_t i = 0; i < kPixelBytes; ++i) row[i] = static_cast<uint8_t>(row[i] + paethPredictor(0, above[i], 0));
        for (size_t i = kPixelBytes; i < bytes; ++i)
            row[i] = static_cast<uint8_t>(row[i] + paethPredictor(row[i - kPixelBytes], above[i], above[i - kPixelBytes]));
    }
#endif

    // Undoes one row's filter in place, given the row above as already decoded (zeros for the first).
    static bool undo(uint8_t filter, uint8_t* row, const uint8_t* above, size_t bytes) {
        switch (filter) {
            case 0: return true;
            case 1:
                for (size_t i = kPixelBytes; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - kPixelBytes]);
                return true;
            case 2:
                for (size_t i = 0; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
                return true;
            case 3:
                for (size_t i = 0; i < kPixelBytes; ++i) row[i] = static_cast<uint8_t>(row[i] + (above[i] >> 1));
                for (size_t i = kPixelBytes; i < bytes; ++i)
                    row[i] = static_cast<uint8_t>(row[i] + ((row[i - kPixelBytes] + above[i]) >> 1));
                return true;
            case 4: undoPaeth(row, above, bytes); return true;
            default: return false;
        }
    }

    // Undoes every row's filter where it lies: each row is its filter's byte, then its pixels.
    static bool undoFilters(uint8_t* filtered, int width, int height) {
        const size_t rowBytes = static_cast<size_t>(width) * kPixelBytes;
        const std::vector<uint8_t> zeros(rowBytes, 0);
        const uint8_t* above = zeros.data();
        for (int y = 0; y < height; ++y) {
            uint8_t* row = filtered + static_cast<size_t>(y) * (rowBytes + 1);
            if (!undo(row[0], row + 1, above, rowBytes)) return false;
            above = row + 1;
        }
        return true;
    }

    // The pixel at `from` (R G B or R G B A) written at `to` as B G R A; read whole first, so the
    // two may overlap.
    static void moveAsBgra(const uint8_t* from, uint8_t* to) {
        uint8_t pixel[4] = {from[0], from[1], from[2], kPixelBytes == 4 ? from[3] : uint8_t{255}};
        to[0] = pixel[2];
        to[1] = pixel[1];
        to[2] = pixel[0];
        to[3] = pixel[3];
    }

    // The unfiltered rows, still behind their filter bytes, rewritten in the same memory as B G R A
    // rows `pitch` bytes apart from its start. Four-byte pixels move towards the start, so they go
    // first to last (which needs pitch <= width x 4 + 1); three-byte ones grow, so last to first.
    static void rewriteAsBgra(uint8_t* buffer, int width, int height, size_t pitch) {
        const size_t stride = static_cast<size_t>(width) * kPixelBytes + 1;
        if (kPixelBytes == 4) {
            for (size_t y = 0; y < static_cast<size_t>(height); ++y)
                for (size_t x = 0; x < static_cast<size_t>(width); ++x)
                    moveAsBgra(buffer + y * stride + 1 + x * 4, buffer + y * pitch + x * 4);
            return;
        }
        for (size_t y = static_cast<size_t>(height); y-- > 0;)
            for (size_t x = static_cast<size_t>(width); x-- > 0;)
                moveAsBgra(buffer + y * stride + 1 + x * 3, buffer + y * pitch + x * 4);
    }
};

// A plain picture's image data, gathered from its chunks, and its bytes a pixel (3 or 4).
struct PlainStream {
    std::vector<uint8_t> bytes;
    size_t pixelBytes = 0;
};

// The header, then the chunks up to the end, each with its checksum: the image data gathered
// into one stream, any chunk that could change a colour refused (pixelBytes stays 0).
PlainStream readPlainStream(const uint8_t* data, size_t length, int width, int height) {
    PngChunks chunks(data, length);
    PngChunk chunk;
    if (!chunks.next(chunk) || !chunk.is("IHDR") || chunk.size != 13 || !chunk.checksumHolds()) return {};
    // Width, height, depth 8, colour type 2 (RGB) or 6 (RGBA), deflate, filters, no interlace.
    const uint8_t* header = chunk.body;
    if (readBigEndian32(header) != static_cast<uint32_t>(width) ||
        readBigEndian32(header + 4) != static_cast<uint32_t>(height))
        return {};
    if (header[8] != 8 || (header[9] != 2 && header[9] != 6) || header[10] != 0 || header[11] != 0 || header[12] != 0)
        return {};
    PlainStream stream;
    // The image data is one run of chunks: libpng refuses a file whose run is broken.
    bool streamClosed = false;
    while (chunks.next(chunk)) {
        if (!changesNoColour(chunk.type) || !chunk.checksumHolds()) return {};
        if (chunk.is("IDAT")) {
            if (streamClosed) return {};
            stream.bytes.insert(stream.bytes.end(), chunk.body, chunk.body + chunk.size);
        } else {
            streamClosed = !stream.bytes.empty();
        }
    }
    if (!chunks.ended() || stream.bytes.empty()) return {};
    stream.pixelBytes = header[9] == 6 ? 4 : 3;
    return stream;
}

// The inflated rows with their filter bytes.
size_t filteredSize(const PlainStream& stream, int width, int height) {
    return (static_cast<size_t>(width) * stream.pixelBytes + 1) * static_cast<size_t>(height);
}

// Inflates, unfilters and rewrites the picture as B G R A rows `pitch` bytes apart, all within
// `buffer`, which holds the filtered rows as well as the final ones.
bool decodeWithin(const PlainStream& stream, int width, int height, uint8_t* buffer, size_t pitch) {
    if (!inflateWhole(stream.bytes, buffer, filteredSize(stream, width, height))) return false;
    if (stream.pixelBytes == 4) {
        if (!Filters<4>::undoFilters(buffer, width, height)) return false;
        Filters<4>::rewriteAsBgra(buffer, width, height, pitch);
    } else {
        if (!Filters<3>::undoFilters(buffer, width, height)) return false;
        Filters<3>::rewriteAsBgra(buffer, width, height, pitch);
    }
    return true;
}

// The picture as B G R A rows of width x 4 bytes in a buffer of its own, sized for the filtered
// rows too; empty when the decode fails.
std::vector<uint8_t> decodeToOwnBuffer(const PlainStream& stream, int width, int height) {
    const size_t texelBytes = static_cast<size_t>(width) * height * 4;
    std::vector<uint8_t> texels(std::max(texelBytes, filteredSize(stream, width, height)));
    if (!decodeWithin(stream, width, height, texels.data(), static_cast<size_t>(width) * 4)) return {};
    // Shorter by the filter bytes at most: the memory stays where it is.
    texels.resize(texelBytes);
    return texels;
}

}  // namespace

bool decodePlainPng(const uint8_t* data, size_t length, int width, int height, uint8_t* rows, int pitch) {
    const PlainStream stream = readPlainStream(data, length, width, height);
    if (stream.pixelBytes == 0) return false;
    // Three-byte pixels fill less than the caller's rows once inflated, so the rows take the whole
    // decode themselves when nothing lies between them (bytes between rows stay untouched); other
    // pictures are decoded apart and copied.
    const bool within = stream.pixelBytes == 3 && pitch == width * 4;
    if (within) return decodeWithin(stream, width, height, rows, static_cast<size_t>(pitch));
    const std::vector<uint8_t> texels = decodeToOwnBuffer(stream, width, height);
    if (texels.empty()) return false;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(rows + static_cast<size_t>(y) * pitch, texels.data() + y * rowBytes, rowBytes);
    return true;
}

std::vector<uint8_t> decodePlainPngToBgra(const uint8_t* data, size_t length, int width, int height) {
    const PlainStream stream = readPlainStream(data, length, width, height);
    return stream.pixelBytes == 0 ? std::vector<uint8_t>() : decodeToOwnBuffer(stream, width, height);
}

}  // namespace engine
